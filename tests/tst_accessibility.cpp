// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/drawingsurface.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/intervaltimer.h"
#include "platform/picturebox.h"
#include "platform/twipslabel.h"
#include "screen/boardfocus.h"
#include "screen/puzzlescreen.h"
#include "support/gametestcase.h"
#include "support/playing.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QTest>

namespace {

QAccessibleInterface* face(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Every piece of text an assistive technology can read off an object.
QStringList readable(QAccessibleInterface* iface)
{
    QStringList texts;
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                QAccessible::Help, QAccessible::Accelerator})
        texts << iface->text(t);
    if (QAccessibleTextInterface* text = iface->textInterface())
        texts << text->text(0, text->characterCount());
    if (QAccessibleActionInterface* actions = iface->actionInterface())
        texts << actions->actionNames();
    return texts;
}

// Everything readable in the window, by walking its accessibility tree.
QStringList readableTree(QAccessibleInterface* iface)
{
    QStringList texts = readable(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        texts << readableTree(iface->child(i));
    return texts;
}

QList<QAccessibleInterface*> treeOf(QAccessibleInterface* iface)
{
    QList<QAccessibleInterface*> all{iface};
    for (int i = 0; i < iface->childCount(); ++i)
        all << treeOf(iface->child(i));
    return all;
}

} // namespace

// What a screen reader learns of the game through Qt's accessibility: names,
// roles, actions and states, what the hidden picture gives away, and how the
// moments of the game are made heard.
class TestAccessibility : public GameTestCase {
    Q_OBJECT
private slots:
    void controlsHaveTheirNamesAndRoles_data();
    void controlsHaveTheirNamesAndRoles();
    void dotsArePushButtonsThatPressAsAClick();
    void hiddenPictureGivesNothingAway();
    void completionAndRightAnswerAreHeard();
    void boardFocusIsToldOnTheDot();
};

void TestAccessibility::controlsHaveTheirNamesAndRoles_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    for (int index : {0, 10}) {
        const QString caption =
            index == 0 ? QStringLiteral("crescendo") : QStringLiteral("decrescendo");
        const QList<std::tuple<QString, QAccessible::Role, QString>> rows{
            {QString(), QAccessible::Window, caption},
            {QStringLiteral("Frame1"), QAccessible::Pane, QString()},
            {QStringLiteral("Frame2"), QAccessible::Pane, QString()},
            {QStringLiteral("Command3"), QAccessible::Button, QStringLiteral("Do la soluzione")},
            {QStringLiteral("Command1"), QAccessible::Button, QStringLiteral("Cancella")},
            {QStringLiteral("Command2"), QAccessible::Button, QStringLiteral("Un'altra figura")},
            {QStringLiteral("Picture1"), QAccessible::Button, QStringLiteral("Sbircia il disegno")},
            {QStringLiteral("Text1"), QAccessible::EditableText,
             QStringLiteral("Il nome dell'oggetto è ...")},
            {QStringLiteral("Label2"), QAccessible::StaticText,
             QStringLiteral("Il nome dell'oggetto è ...")},
            {QStringLiteral("Label3_0"), QAccessible::StaticText,
             QStringLiteral("Do la soluzione")},
            {QStringLiteral("Image1"), QAccessible::Graphic, QString()},
            {QStringLiteral("lbl_2"), QAccessible::Button,
             index == 0 ? QStringLiteral("2") : QStringLiteral("6")},
        };
        for (const auto& [control, role, name] : rows)
            QTest::newRow(qPrintable(QStringLiteral("Form%1 %2").arg(index + 1).arg(control)))
                << index << control << int(role) << name;
    }
}

// Catches a window Orca cannot take for the window, a panel that passes for
// one, a control without its name, or a name that changes a tooltip.
void TestAccessibility::controlsHaveTheirNamesAndRoles()
{
    QFETCH(int, index);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    PuzzleScreen* screen = openGameScreen(index);
    // The answer panel's prompt and box are made just after the first frame.
    QObject* object = nullptr;
    QTRY_VERIFY((object = control.isEmpty() ? screen : screen->findChild<QObject*>(control)));
    QAccessibleInterface* iface = face(object);
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    if (iface->role() == QAccessible::Window) {
        // Only the window is a frame.
        for (QAccessibleInterface* inner : treeOf(iface).mid(1))
            QVERIFY2(inner->role() != QAccessible::Window && inner->role() != QAccessible::Border,
                     qPrintable(inner->object()->objectName()));
    }
    if (control == QLatin1String("Text1")) {
        const auto labels = iface->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), screen->controls().Label2);
    }
    // Adding names added no tooltip: the restart button keeps the only one.
    for (QWidget* widget : screen->findChildren<QWidget*>())
        QCOMPARE(widget->toolTip(),
                 widget == screen->controls().Command1 ? QStringLiteral("CANCELLA") : QString());
}

// Catches a dot without its press action, a press that does more or less than
// a click, and a joined state that does not follow the game.
void TestAccessibility::dotsArePushButtonsThatPressAsAClick()
{
    PuzzleScreen* screen = openGameScreen(0);
    auto dot = [&](int i) { return face(screen->controls().lbl[std::size_t(i)]); };
    auto pressDot = [&](int i) {
        QAccessibleActionInterface* actions = dot(i)->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
    };
    for (int i = 0; i <= 12; ++i) {
        QCOMPARE(dot(i)->role(), QAccessible::Button);
        QCOMPARE(dot(i)->state().checked, i < 2);
        QCOMPARE(dot(i)->state().disabled, i < 2);
    }
    pressDot(0);
    pressDot(1);
    QCOMPARE(screen->dotGame().nextIndex(), 2);
    QVERIFY(doubles->sound.requests.isEmpty());
    pressDot(2);
    pressDot(3);
    QCOMPARE(screen->dotGame().nextIndex(), 4);
    QVERIFY(dot(2)->state().checked && dot(3)->state().checked && !dot(4)->state().checked);
    pressDot(9);
    QCOMPARE(screen->dotGame().nextIndex(), 2);
    QVERIFY(!dot(2)->state().checked && !dot(3)->state().checked);
    QVERIFY(doubles->sound.fileNames().last().startsWith(QLatin1String("sbaglio")));
    for (int i = 2; i <= 12; ++i)
        pressDot(i);
    QVERIFY(screen->dotGame().isComplete());
    for (int i = 0; i <= 12; ++i)
        QVERIFY(dot(i)->state().checked);
    // The peek button is pressed as it is clicked.
    QAccessibleActionInterface* peek = face(screen->controls().Picture1)->actionInterface();
    QVERIFY(peek);
    peek->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(doubles->pauses.size(), 1);
}

// Catches a reveal picture, or anything else, that lets a screen reader read
// the answer before it is given, also during a peek, and a picture that says
// it is there while it is hidden.
void TestAccessibility::hiddenPictureGivesNothingAway()
{
    PuzzleScreen* screen = openGameScreen(0);
    QAccessibleInterface* window = face(screen);
    QAccessibleInterface* picture = face(screen->controls().Image1);
    auto nothingGivesAway = [&](const char* moment) {
        for (const QString& text : readableTree(window))
            QVERIFY2(!text.contains(QLatin1String("casa"), Qt::CaseInsensitive),
                     qPrintable(QStringLiteral("%1: \"%2\"").arg(QLatin1String(moment), text)));
    };
    nothingGivesAway("at the start");
    QVERIFY(picture->state().invisible);
    playWholeFigure(screen);
    nothingGivesAway("after the figure");
    QStringList duringPeek;
    doubles->onPause = [&] { duringPeek = readableTree(window); };
    click(screen->controls().Picture1);
    QVERIFY(!duringPeek.isEmpty());
    QVERIFY(!duringPeek.join(QLatin1Char(' ')).contains(QLatin1String("casa")));
    QTest::keyClicks(screen->controls().Text1, QStringLiteral("cas"));
    emit screen->controls().Timer1->tick();
    nothingGivesAway("with a wrong answer");

    QTest::keyClicks(screen->controls().Text1, QStringLiteral("a"));
    emit screen->controls().Timer1->tick();
    QVERIFY(!picture->state().invisible);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("casa"));
    screen->RestartBoard();
    QVERIFY(picture->state().invisible);
    QCOMPARE(picture->text(QAccessible::Name), QString());
    click(screen->controls().Command3);
    nothingGivesAway("after a restart");
}

// Catches a completion or a right answer that a screen reader user would not
// hear of before Qt can announce, a message that shows anything on the screen,
// and one that outlives the restart. (Where Qt announces, the message goes out
// as an announcement event, which only a running accessibility bridge receives.)
void TestAccessibility::completionAndRightAnswerAreHeard()
{
    PuzzleScreen* screen = openGameScreen(0);
    auto heard = [&]() -> QString {
        auto* announcer = screen->findChild<QWidget*>(QStringLiteral("announcer"));
        if (!announcer || !announcer->isVisible())
            return {};
        QAccessibleInterface* iface = face(announcer);
        if (iface->role() != QAccessible::Notification || iface->state().invisible ||
            announcer->width() > 0 || announcer->height() > 0)
            return QStringLiteral("(not a notification of no size)");
        return iface->text(QAccessible::Name);
    };
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QString complete;
    const QString right;
#else
    const QString complete = QStringLiteral("Figura completa");
    const QString right = QStringLiteral("Risposta giusta: casa");
#endif
    QCOMPARE(heard(), QString());
    click(screen->controls().Command3);
    QCOMPARE(heard(), QString());
    playWholeFigure(screen);
    QCOMPARE(screen->focusWidget(), screen->controls().Text1);
    QCOMPARE(heard(), complete);
    QTest::keyClicks(screen->controls().Text1, QStringLiteral("casa"));
    emit screen->controls().Timer1->tick();
    QCOMPARE(heard(), right);
    screen->RestartBoard();
    QCOMPARE(heard(), QString());
    // Nothing of it is seen: no tooltip, no description on the answer box.
    QCOMPARE(screen->controls().Text1->toolTip(), QString());
    QCOMPARE(face(screen->controls().Text1)->text(QAccessible::Description), QString());
}

// Catches a board whose focus a screen reader cannot follow from dot to dot:
// the dot the focus stands on says it is focused, and no other does.
void TestAccessibility::boardFocusIsToldOnTheDot()
{
    PuzzleScreen* screen = openGameScreen(0);
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    BoardFocus* board = screen->boardFocus();
    auto focusedDots = [&] {
        QList<int> dots;
        for (int i = 0; i <= screen->dotGame().lastIndex(); ++i) {
            const QAccessible::State state = face(screen->controls().lbl[std::size_t(i)])->state();
            if (state.focused)
                dots << i;
            if (!state.focusable && i >= 2)
                dots << -i;
        }
        return dots;
    };
    QCOMPARE(focusedDots(), QList<int>{});
    board->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(focusedDots(), QList<int>{1});
    QTest::keyClick(board, Qt::Key_Right);
    const int now = board->current();
    QVERIFY(now != 1);
    QCOMPARE(focusedDots(), QList<int>{now});
    screen->controls().Command3->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusedDots(), QList<int>{});
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
