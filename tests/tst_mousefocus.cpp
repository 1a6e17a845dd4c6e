// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "navigation/nextpuzzle.h"
#include "platform/focusring.h"
#include "platform/graphicalbutton.h"
#include "platform/intervaltimer.h"
#include "platform/picturebox.h"
#include "platform/twipslabel.h"
#include "screen/boardfocus.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "support/gametestcase.h"
#include "support/playing.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

bool activate(PuzzleScreen* screen)
{
    screen->activateWindow();
    return QTest::qWaitForWindowActive(screen);
}

// True when the grab shows the focus ring's two edges, white outside and black
// inside, above and below the area (in the window's pixels).
bool ringPainted(const QImage& image, const QRect& area)
{
    const QRect ring =
        area.adjusted(-FocusRing::kReach, -FocusRing::kReach, FocusRing::kReach, FocusRing::kReach);
    auto edgeMatches = [&](int whiteRow, int blackRow) {
        int total = 0;
        int matching = 0;
        for (int x = ring.left() + 4; x <= ring.right() - 4; ++x) {
            if (x < 0 || x >= image.width() || whiteRow < 0 || blackRow < 0 ||
                whiteRow >= image.height() || blackRow >= image.height())
                continue;
            ++total;
            const QRgb white = image.pixel(x, whiteRow);
            const QRgb black = image.pixel(x, blackRow);
            if (qGray(white) >= 240 && qGray(black) <= 15)
                ++matching;
        }
        return total > 0 && matching * 10 >= total * 9;
    };
    return edgeMatches(ring.top(), ring.top() + 2) && edgeMatches(ring.bottom(), ring.bottom() - 2);
}

// What on the window a ring could stand round: the dots, and every control that
// takes the focus, shown or not.
QStringList ringsOnGrab(PuzzleScreen* screen)
{
    QApplication::processEvents();
    const QImage image = screen->grab().toImage();
    std::vector<QWidget*> candidates = screen->focusOrder();
    for (TwipsLabel* label : screen->controls().lbl)
        candidates.push_back(label);
    QStringList found;
    for (QWidget* widget : candidates)
        if (widget->isVisibleTo(screen) &&
            ringPainted(image, QRect(widget->mapTo(screen, QPoint(0, 0)), widget->size())))
            found << widget->objectName();
    return found;
}

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("nothing");
}

// Scripts the next-puzzle draw so that it picks catalogue index k (or, with
// NextPuzzle::kDrawRange - 1, no other puzzle at all).
double drawOf(int k)
{
    return (k + 0.5) / NextPuzzle::kDrawRange;
}

} // namespace

// The focus and the focus ring for a player who plays with the mouse: who types
// the answer, and on some paths pressed one key before taking the mouse.
class TestMouseFocus : public GameTestCase {
    Q_OBJECT
private slots:
    void mouseOnlyPlayShowsNoRingAndKeepsTheFocusOnTheControls_data();
    void mouseOnlyPlayShowsNoRingAndKeepsTheFocusOnTheControls();

private:
    PuzzleScreen* screen = nullptr;
    // Another window of the desktop, which the player may be using meanwhile.
    std::unique_ptr<QWidget> elsewhere;
    // Runs one step of a path; false with a message in failure if it did not do
    // what it is for.
    bool play(const QString& step, QString& failure);
};

bool TestMouseFocus::play(const QString& step, QString& failure)
{
    const PuzzleControls& ui = screen->controls();
    const int last = screen->dotGame().lastIndex();
    if (step == QLatin1String("Command3")) {
        click(ui.Command3);
    } else if (step == QLatin1String("Label3")) {
        click(ui.Label3[1]);
    } else if (step == QLatin1String("dot")) {
        const int due = screen->dotGame().nextIndex();
        click(ui.lbl[std::size_t(due)]);
        if (screen->dotGame().nextIndex() != due + 1)
            failure = QStringLiteral("the dot due was not joined");
    } else if (step == QLatin1String("wrong")) {
        const int due = screen->dotGame().nextIndex();
        click(ui.lbl[std::size_t(due == last ? 2 : last)]);
        if (screen->dotGame().nextIndex() != 2 || !ui.Frame2->isHidden())
            failure = QStringLiteral("the wrong click did not start the board again");
    } else if (step == QLatin1String("figure")) {
        playWholeFigure(screen);
        if (!screen->dotGame().isComplete())
            failure = QStringLiteral("the figure is not complete");
    } else if (step == QLatin1String("answer")) {
        QTest::keyClicks(ui.Text1, screen->definition().answerWord);
        emit ui.Timer1->tick();
        if (!ui.Command2->isVisible())
            failure = QStringLiteral("no next-puzzle button after the answer");
    } else if (step == QLatin1String("ANSWER")) {
        // In capitals, with Shift held, and Enter after it, as a child may.
        QTest::keyClicks(ui.Text1, screen->definition().answerWord.toUpper(), Qt::ShiftModifier);
        QTest::keyClick(ui.Text1, Qt::Key_Return);
        emit ui.Timer1->tick();
        if (!ui.Command2->isVisible())
            failure = QStringLiteral("no next-puzzle button after the answer");
    } else if (step == QLatin1String("key:Space")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    } else if (step == QLatin1String("key:Left")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    } else if (step == QLatin1String("away")) {
        elsewhere = std::make_unique<QWidget>();
        elsewhere->resize(100, 100);
        elsewhere->show();
        elsewhere->activateWindow();
        if (!QTest::qWaitForWindowActive(elsewhere.get()))
            failure = QStringLiteral("the other window is not active");
    } else if (step == QLatin1String("back")) {
        elsewhere.reset();
        if (!activate(screen))
            failure = QStringLiteral("the game's window is not active again");
    } else if (step == QLatin1String("peek")) {
        click(ui.Picture1);
    } else if (step == QLatin1String("stay")) {
        // The extra value of the draw: the button stays, with the focus.
        doubles->random.script = {drawOf(NextPuzzle::kDrawRange - 1)};
        click(ui.Command2);
        if (screen->isClosed())
            failure = QStringLiteral("the next-puzzle button moved on");
    } else if (step.startsWith(QLatin1String("next:"))) {
        const int target = step.mid(5).toInt();
        doubles->random.script = {drawOf(target)};
        const QPointer<PuzzleScreen> before(screen);
        click(ui.Command2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (before && !before->isClosed()) {
            failure = QStringLiteral("the next-puzzle button did not move on");
            return false;
        }
        const QList<PuzzleScreen*> open = Screens::openScreens();
        if (open.size() != 1 || open.first()->catalogueIndex() != target) {
            failure = QStringLiteral("not the one screen of index %1 open").arg(target);
            return false;
        }
        screen = open.first();
        if (!QTest::qWaitForWindowExposed(screen) || !activate(screen))
            failure = QStringLiteral("the next puzzle's window is not shown and active");
    } else {
        failure = QStringLiteral("no such step");
    }
    return failure.isEmpty();
}

void TestMouseFocus::mouseOnlyPlayShowsNoRingAndKeepsTheFocusOnTheControls_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("focus");
    const auto steps = [](const char* path) { return QString::fromLatin1(path).split(' '); };
    // A control hidden with the focus (the answer box at a restart, the
    // next-puzzle button) hands it on through the controls in the screen's
    // order, to the next one shown, round to the start: Command3, Command1,
    // Command2, Text1, Picture1 on Form1; Text1, Command2, Command1, Command3,
    // Picture1 on Form5. A step "key:" is the one key the player pressed; the
    // answer typed is writing, not moving about.
    QTest::newRow("Form1 panel by Command3, wrong click")
        << 0 << steps("Command3 dot wrong") << "Command3";
    QTest::newRow("Form1 panel by Label3, wrong click")
        << 0 << steps("Label3 dot dot wrong") << "Command3";
    QTest::newRow("Form1 Space on the bulb, then the mouse, wrong click")
        << 0 << steps("key:Space dot wrong") << "Command3";
    QTest::newRow("Form1 panel by Command3, wrong click while another window is active")
        << 0 << steps("Command3 dot away wrong back") << "Command3";
    QTest::newRow("Form1 panel by Label3, answer in capitals and Enter")
        << 0 << steps("Label3 ANSWER") << "Text1";
    QTest::newRow("Form1 completion, wrong click in a new figure")
        << 0 << steps("figure wrong dot dot wrong") << "Picture1";
    QTest::newRow("Form1 answered, next button stays, wrong click")
        << 0 << steps("figure answer stay wrong") << "Picture1";
    QTest::newRow("Form1 answered before the figure, next button stays, wrong click")
        << 0 << steps("Command3 answer stay wrong") << "Command3";
    QTest::newRow("Form1 next puzzle Form5 by the mouse, panel by Command3, wrong click")
        << 0 << steps("figure answer next:4 Command3 dot wrong") << "Command1";
    QTest::newRow("Form5 panel by Command3, wrong click")
        << 4 << steps("Command3 dot wrong") << "Command1";
    QTest::newRow("Form5 panel by Label3, wrong click")
        << 4 << steps("Label3 dot dot wrong") << "Command1";
    QTest::newRow("Form5 Left on the restart button, then the mouse, wrong click")
        << 4 << steps("key:Left dot wrong") << "Command3";
    QTest::newRow("Form5 panel by Label3, wrong click while another window is active")
        << 4 << steps("Label3 dot away wrong back") << "Command1";
    QTest::newRow("Form5 completion, answer in capitals and Enter, wrong click")
        << 4 << steps("figure ANSWER wrong") << "Command1";
    QTest::newRow("Form5 completion, wrong click in a new figure")
        << 4 << steps("figure wrong dot dot wrong") << "Command1";
    QTest::newRow("Form5 answered, peek, next button stays, wrong click")
        << 4 << steps("figure answer peek stay wrong") << "Command1";
    QTest::newRow("Form5 next puzzle Form1 by the mouse, panel by Label3, wrong click")
        << 4 << steps("figure answer next:0 Label3 wrong") << "Command3";
}

// Catches a focus ring that a player sees after a click (on the board or
// anywhere else), and a focus that a hidden control or an arrow key hands to
// the board instead of to the next control shown in the screen's order.
void TestMouseFocus::mouseOnlyPlayShowsNoRingAndKeepsTheFocusOnTheControls()
{
    QFETCH(int, index);
    QFETCH(QStringList, path);
    QFETCH(QString, focus);
    screen = openGameScreen(index);
    QVERIFY(activate(screen));
    // Whatever the keys of earlier tests did, this player's first move is a
    // click on the board's empty corner.
    QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(ringsOnGrab(screen), QStringList());

    QString done;
    bool clickedSinceKey = true;
    for (const QString& step : path) {
        done += done.isEmpty() ? step : QLatin1Char(' ') + step;
        QString failure;
        QVERIFY2(play(step, failure), qPrintable(done + QStringLiteral(": ") + failure));
        // The window's own focus, which it keeps while another window is active.
        QVERIFY2(screen->focusWidget() != screen->boardFocus(),
                 qPrintable(done + QStringLiteral(": the board has the focus")));
        if (step.startsWith(QLatin1String("key:")))
            clickedSinceKey = false;
        else if (step != QLatin1String("answer") && step != QLatin1String("away") &&
                 step != QLatin1String("back"))
            clickedSinceKey = true;
        if (!clickedSinceKey)
            continue;
        const QStringList rings = ringsOnGrab(screen);
        QVERIFY2(rings.isEmpty(), qPrintable(done + QStringLiteral(": a ring round ") +
                                             rings.join(QStringLiteral(", "))));
    }
    QCOMPARE(focusName(), focus);

    // The same grab shows the ring as soon as the keyboard is used.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    QVERIFY(now);
    if (now == screen->boardFocus())
        now = screen->boardFocus()->currentLabel();
    QCOMPARE(ringsOnGrab(screen), QStringList{now->objectName()});
}

QTEST_MAIN(TestMouseFocus)
#include "tst_mousefocus.moc"
