// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer/answerpanel.h"
#include "answer/answerpictures.h"
#include "answer/answervoice.h"
#include "app/game.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/intervaltimer.h"
#include "platform/picturebutton.h"
#include "platform/pointingwatch.h"
#include "platform/twipslabel.h"
#include "screen/boardfocus.h"
#include "screen/dotguide.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "speech/speech.h"
#include "speech/systemspeechservice.h"
#include "support/gametestcase.h"
#include "support/playing.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointingDevice>
#include <QSet>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

enum class Input { Mouse, Touch, Keyboard };

double luminance(QRgb rgb)
{
    auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QList<DotGuide*> guidesOf(PuzzleScreen* screen)
{
    return screen->findChildren<DotGuide*>();
}

// The labels marked as the next one for assistive technology.
QList<int> markedDots(PuzzleScreen* screen)
{
    QList<int> marked;
    const std::vector<TwipsLabel*>& labels = screen->dotLabels();
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i]->isMarkedNext())
            marked << int(i);
    return marked;
}

QString descriptionOf(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Description) : QString();
}

} // namespace

Q_DECLARE_METATYPE(Input)

// The helps for the youngest: the halo on the next dot, the answer chosen among
// pictures, the numbers and the name spoken, alone and together, by mouse,
// touch and keyboard, and the game without them exactly as it was.
class TestHelps : public GameTestCase {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        finger.reset(QTest::createTouchDevice());
        // Taps apart by more than this are taps of their own: kept short, so
        // that a figure played by touch does not take seconds.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(100);
    }
    void cleanupTestCase() { finger.reset(); }
    void helpsFollowTheGame_data();
    void helpsFollowTheGame();
    void noHelpIsThereUnlessAskedFor();
    void guideStandsOutAndChangesNothingElse_data();
    void guideStandsOutAndChangesNothingElse();
    void picturesAreThreeFingerSizedNamedChoices_data();
    void picturesAreThreeFingerSizedNamedChoices();
    void pointingSaysTheNumber_data();
    void pointingSaysTheNumber();
    void screenReaderSpeaksAlone();
    void speechWithoutItsModulePlaysOnSilently();

private:
    // A click, a tap or Space on widget, as the input of the row makes it.
    void press(PuzzleScreen* screen, QWidget* widget, Input input);
    std::unique_ptr<QPointingDevice> finger;
};

void TestHelps::press(PuzzleScreen* screen, QWidget* widget, Input input)
{
    switch (input) {
    case Input::Mouse:
        click(widget);
        break;
    case Input::Touch: {
        const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
        QTest::touchEvent(widget->window()->windowHandle(), finger.get()).press(0, at);
        QTest::touchEvent(widget->window()->windowHandle(), finger.get()).release(0, at);
        QCoreApplication::processEvents();
        // Past the double-click interval, so that the next tap is a tap of its own.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        break;
    }
    case Input::Keyboard: {
        const auto& dots = screen->dotLabels();
        const auto dot = std::find(dots.begin(), dots.end(), widget);
        if (dot != dots.end()) {
            if (!screen->boardFocus()->hasFocus())
                screen->boardFocus()->setFocus(Qt::TabFocusReason);
            screen->boardFocus()->moveTo(int(dot - dots.begin()));
            QTest::keyClick(screen->boardFocus(), Qt::Key_Space);
        } else {
            widget->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(widget, Qt::Key_Space);
        }
        break;
    }
    }
}

void TestHelps::helpsFollowTheGame_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("guide");
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<bool>("voice");
    QTest::addColumn<Input>("input");
    // Form1, and Form2 with the other focus order and the numbers counting down.
    QTest::newRow("Form1 guide, mouse") << 0 << true << false << false << Input::Mouse;
    QTest::newRow("Form1 pictures, mouse") << 0 << false << true << false << Input::Mouse;
    QTest::newRow("Form1 voice, mouse") << 0 << false << false << true << Input::Mouse;
    QTest::newRow("Form1 all, keyboard") << 0 << true << true << true << Input::Keyboard;
    QTest::newRow("Form2 all, touch") << 1 << true << true << true << Input::Touch;
    QTest::newRow("Form2 all, keyboard") << 1 << true << true << true << Input::Keyboard;
    QTest::newRow("Form2 guide and voice, typed") << 1 << true << false << true << Input::Mouse;
}

// Catches a help that loses the game: a halo on a dot that is not due (after a
// step, a wrong click, the completion, on the next puzzle), a number not said
// or said at the wrong moment, pictures that do not answer as the word does.
void TestHelps::helpsFollowTheGame()
{
    QFETCH(int, index);
    QFETCH(bool, guide);
    QFETCH(bool, pictures);
    QFETCH(bool, voice);
    QFETCH(Input, input);
    GameHelps helps;
    helps.guide = guide;
    helps.answerPictures = pictures;
    helps.voice = voice;
    PuzzleScreen* screen = openGameScreen(index, helps);
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    const auto text = [&](int dot) { return screen->dotLabels()[std::size_t(dot)]->text(); };
    QStringList said;
    // A press on a dot; the keyboard's focus coming to it says its number first,
    // and a step says it.
    const auto pressDot = [&](int dot, bool step) {
        if (input == Input::Keyboard && voice && screen->boardFocus()->current() != dot)
            said << text(dot);
        press(screen, screen->dotLabels()[std::size_t(dot)], input);
        if (step && voice)
            said << text(dot);
    };
    const auto guideOn = [&](int dot) {
        if (!guide) {
            QVERIFY(guidesOf(screen).isEmpty());
            QVERIFY(markedDots(screen).isEmpty());
            return;
        }
        QCOMPARE(guidesOf(screen).size(), 1);
        DotGuide* halo = guidesOf(screen).front();
        const auto& dots = screen->dotLabels();
        if (dot < 0) {
            QVERIFY(!halo->isVisible());
            QCOMPARE(halo->target(), nullptr);
            QVERIFY(markedDots(screen).isEmpty());
            return;
        }
        QVERIFY(halo->isVisible());
        QCOMPARE(halo->target(), dots[std::size_t(dot)]);
        QVERIFY((halo->geometry().center() - dots[std::size_t(dot)]->geometry().center())
                    .manhattanLength() <= 1);
        QCOMPARE(markedDots(screen), QList<int>{dot});
        QCOMPARE(descriptionOf(dots[std::size_t(dot)]), QStringLiteral("il prossimo"));
    };

    // A failure inside the lambda ends the test here.
#define GUIDE_ON(dot)                                                                              \
    do {                                                                                           \
        guideOn(dot);                                                                              \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)
    GUIDE_ON(2);
    QVERIFY(doubles->speech.said.isEmpty());
    pressDot(2, true);
    pressDot(3, true);
    GUIDE_ON(4);
    // Said as the click is handled, not later.
    QCOMPARE(doubles->speech.said, said);

    // A wrong click: the error cue, the halo back on the first dot due, nothing said.
    pressDot(5, false);
    QVERIFY(doubles->sound.fileNames().last().startsWith("sbaglio"));
    GUIDE_ON(2);
    if (voice && input == Input::Keyboard)
        said << text(1); // the keyboard's focus goes back to the dot joined last
    QCOMPARE(doubles->speech.said, said);

    // The whole figure: the halo goes, the panel opens as the help says.
    for (int dot = 2; dot <= screen->dotGame().lastIndex(); ++dot) {
        pressDot(dot, true);
        if (dot < screen->dotGame().lastIndex())
            GUIDE_ON(dot + 1);
    }
    QVERIFY(screen->dotGame().isComplete());
    GUIDE_ON(-1);
    QCOMPARE(doubles->speech.said, said);
    const PuzzleControls& ui = screen->controls();
    auto* panel = screen->findChild<AnswerPanel*>();
    QVERIFY(panel);
    const QString word = screen->definition().answerWord;
    QElapsedTimer answeredAt;
    if (pictures) {
        QVERIFY(panel->pictures() && panel->pictures()->isVisible());
        QVERIFY(!ui.Text1->isVisible());
        const QStringList words = panel->pictures()->words();
        QCOMPARE(words.size(), AnswerPanel::kPictureCount);
        const auto buttons = panel->pictures()->buttons();
        QCOMPARE(QApplication::focusWidget(), buttons.front());
        const int right = int(words.indexOf(word));
        const int wrong = right == 0 ? 1 : 0;
        // From picture to picture with the arrow keys, round the row, each name said.
        int focused = 0;
        const auto goTo = [&](int target) {
            while (input == Input::Keyboard && focused != target) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
                focused = (focused + 1) % int(words.size());
                QCOMPARE(QApplication::focusWidget(), buttons[std::size_t(focused)]);
                if (voice)
                    said << words[focused];
            }
        };
        goTo(wrong);
        press(screen, buttons[std::size_t(wrong)], input);
        QVERIFY(doubles->sound.fileNames().last().startsWith("sbaglio"));
        QVERIFY(panel->pictures()->isVisible());
        QVERIFY(!ui.Image1->isVisible());
        goTo(right);
        QCOMPARE(doubles->speech.said, said);
        answeredAt.start();
        press(screen, buttons[std::size_t(right)], input);
        // The reveal follows at once, as after a typed word.
        QCOMPARE(doubles->sound.fileNames().last(), QStringLiteral("good2.wav"));
    } else {
        QVERIFY(ui.Text1->isVisible());
        QCOMPARE(QApplication::focusWidget(), ui.Text1);
        QTest::keyClicks(ui.Text1, word);
        QTRY_COMPARE(doubles->sound.fileNames().last(), QStringLiteral("good2.wav"));
        answeredAt.start();
    }
    QVERIFY(ui.Image1->isVisible());
    QVERIFY(ui.Command2->isVisible());
    QCOMPARE(answerTimerState(screen->answerTimer()), AnswerTimerState::Stopped);
    // The name once the fanfare has played, not over it.
    QCOMPARE(doubles->speech.said, said);
    if (voice) {
        said << word;
        QTest::qWait(int(AnswerVoice::kAfterCueMilliseconds - 200 - answeredAt.elapsed()));
        QCOMPARE(doubles->speech.said, said.mid(0, said.size() - 1));
        QTRY_COMPARE(doubles->speech.said, said);
    }

    // The next puzzle brings its own halo back on its first dot due.
    press(screen, ui.Command2, input == Input::Keyboard ? Input::Mouse : input);
    QTRY_COMPARE(Screens::openScreens().size(), 1);
    PuzzleScreen* next = Screens::openScreens().front();
    QVERIFY(next != screen);
    screen = next;
    GUIDE_ON(2);
    QCOMPARE(doubles->speech.said, said);
}

// Catches a help that creeps into the game of a classroom that did not ask for
// it: no halo, no mark for assistive technology, the answer box, nothing said.
void TestHelps::noHelpIsThereUnlessAskedFor()
{
    PuzzleScreen* screen = openGameScreen(0);
    playWholeFigure(screen);
    QVERIFY(guidesOf(screen).isEmpty());
    QVERIFY(markedDots(screen).isEmpty());
    QVERIFY(screen->findChildren<AnswerPictures*>().isEmpty());
    QVERIFY(screen->findChildren<AnswerVoice*>().isEmpty());
    QVERIFY(screen->controls().Text1->isVisible());
    QVERIFY(doubles->speech.said.isEmpty());
}

void TestHelps::guideStandsOutAndChangesNothingElse_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("overPicture");
    QTest::newRow("Form1 on the board") << 0 << false;
    // Form1's numbers stand in front of its picture, where it is shown.
    QTest::newRow("Form1 over its picture") << 0 << true;
    QTest::newRow("Form2 on the board") << 1 << false;
}

// Catches a halo that is not drawn, drawn over the number, drawn anywhere but
// around the dot due, or in colours that fade into the board or the picture.
void TestHelps::guideStandsOutAndChangesNothingElse()
{
    QFETCH(int, index);
    QFETCH(bool, overPicture);
    GameHelps helps;
    helps.guide = true;
    PuzzleScreen* screen = openGameScreen(index, helps);
    // The dot due: the fourth, or over the picture the first that lies on it.
    int dueIndex = 3;
    if (overPicture) {
        screen->setRevealVisible(true);
        const QRect picture = screen->controls().Image1->geometry();
        dueIndex = 2;
        while (dueIndex < screen->dotGame().lastIndex() &&
               !picture.contains(screen->dotLabels()[std::size_t(dueIndex)]->geometry()))
            ++dueIndex;
        QVERIFY(picture.contains(screen->dotLabels()[std::size_t(dueIndex)]->geometry()));
    }
    for (int dot = 2; dot < dueIndex; ++dot)
        click(screen->dotLabels()[std::size_t(dot)]);
    DotGuide* halo = guidesOf(screen).value(0);
    QVERIFY(halo && halo->isVisible());
    TwipsLabel* due = screen->dotLabels()[std::size_t(dueIndex)];
    QCOMPARE(halo->target(), due);

    const QImage with = screen->grab().toImage();
    halo->hide();
    const QImage without = screen->grab().toImage();
    halo->show();
    QCOMPARE(with.size(), without.size());
    const qreal ratio = with.devicePixelRatio();
    const QRect area(QPointF(halo->geometry().topLeft() * ratio).toPoint(),
                     QPointF(halo->geometry().bottomRight() * ratio).toPoint());
    // Nothing changes outside the halo.
    int changed = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                QVERIFY2(area.adjusted(-1, -1, 1, 1).contains(x, y),
                         qPrintable(QStringLiteral("changed at %1,%2").arg(x).arg(y)));
                ++changed;
            }
    QVERIFY(changed > 50);
    // The number stays in front, and on the board its dark pixels stay dark.
    QVERIFY(screen->children().indexOf(halo) < screen->children().indexOf(due));
    const QRect number(QPointF(due->geometry().topLeft() * ratio).toPoint(),
                       QPointF(due->geometry().bottomRight() * ratio).toPoint());
    int dark = 0;
    for (int y = number.top(); y <= number.bottom() && !overPicture; ++y)
        for (int x = number.left(); x <= number.right(); ++x)
            if (qGray(without.pixel(x, y)) < 60) {
                QVERIFY(qGray(with.pixel(x, y)) < 90);
                ++dark;
            }
    QVERIFY(overPicture || dark > 10);
    // Round it, the violet or the white stands out from what lies beneath
    // and around it by 3:1 at least.
    const QPointF centre = QRectF(area).center();
    const qreal radius = area.width() / 2.0;
    const auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b));
    };
    int checked = 0;
    for (int step = 0; step < 16; ++step) {
        const double angle = step * M_PI / 8;
        const QPointF way(std::cos(angle), std::sin(angle));
        const auto at = [&](qreal r) { return (centre + way * r).toPoint(); };
        // Inwards from the rim: the violet ring, and the white edge outside it.
        QPoint ring = at(radius);
        QPoint edge = at(radius);
        for (qreal r = radius; r > radius - 10 * ratio; r -= 0.5) {
            const QPoint p = at(r);
            if (distance(with.pixel(p), DotGuide::kRing.rgb()) <
                distance(with.pixel(ring), DotGuide::kRing.rgb()))
                ring = p;
        }
        for (qreal r = radius; r > (radius + QLineF(centre, ring).length()) / 2 - 1; r -= 0.5)
            if (luminance(with.pixel(at(r))) > luminance(with.pixel(edge)))
                edge = at(r);
        QVERIFY(distance(with.pixel(ring), DotGuide::kRing.rgb()) < 30);
        for (const QPoint& beneath : {at(radius + 2), ring}) {
            if (!with.rect().contains(beneath))
                continue;
            const QRgb background = without.pixel(beneath);
            QVERIFY2(std::max(contrast(with.pixel(ring), background),
                              contrast(with.pixel(edge), background)) >= 3.0,
                     qPrintable(QStringLiteral("at angle %1").arg(step)));
            ++checked;
        }
    }
    QVERIFY(checked >= 16);
}

void TestHelps::picturesAreThreeFingerSizedNamedChoices_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("Form1") << 0;
    QTest::newRow("Form6") << 5;
}

// Catches pictures that are too small for a finger, too few, the same twice,
// without a name, or such that the right one cannot be told from a wrong one.
void TestHelps::picturesAreThreeFingerSizedNamedChoices()
{
    QFETCH(int, index);
    GameHelps helps;
    helps.answerPictures = true;
    PuzzleScreen* screen = openGameScreen(index, helps);
    // The panel opened before the figure is complete shows the pictures too.
    click(screen->controls().Command3);
    auto* panel = screen->findChild<AnswerPanel*>();
    QVERIFY(panel && panel->pictures() && panel->pictures()->isVisible());
    const QStringList words = panel->pictures()->words();
    QCOMPARE(words.size(), 3);
    QCOMPARE(QSet<QString>(words.begin(), words.end()).size(), 3);
    QVERIFY(words.contains(screen->definition().answerWord));
    const auto buttons = panel->pictures()->buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        PictureButton* button = buttons[i];
        QVERIFY(button->isVisible());
        QVERIFY(button->width() >= AnswerPictures::kMinSide);
        QVERIFY(button->height() >= AnswerPictures::kMinSide);
        QVERIFY(screen->rect().contains(button->mapTo(screen, button->rect().bottomRight())));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), words[int(i)]);
        // Each picture is drawn: far more than the card's white.
        const QImage image = button->grab().toImage();
        int inked = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                inked += qGray(image.pixel(x, y)) < 200;
        QVERIFY2(inked > 20, qPrintable(words[int(i)]));
    }
    // Open again: the same three stay; a restart hides them, and the next
    // opening draws anew.
    click(screen->controls().Command3);
    QCOMPARE(panel->pictures()->words(), words);
    click(screen->controls().Command1);
    QVERIFY(!panel->pictures()->isVisible());
    QVERIFY(screen->controls().Text1->isHidden());
    click(screen->controls().Command3);
    QVERIFY(panel->pictures()->isVisible());
}

void TestHelps::pointingSaysTheNumber_data()
{
    QTest::addColumn<QString>("counting");
    QTest::addColumn<QStringList>("said"); // for dots 6 and 7 of Form2, counting down
    QTest::newRow("numbers") << "1" << QStringList{"5", "4"};
    QTest::newRow("by 5") << "5" << QStringList{"25", "20"};
    QTest::newRow("letters, by their Italian names") << "letters" << QStringList{"effe", "e"};
}

// Catches a number not said, or said for a click, when the player points at a
// dot: the mouse resting on it, a finger held on it; and a label said otherwise
// than it shows (a letter read as a lone capital instead of by its name).
void TestHelps::pointingSaysTheNumber()
{
    QFETCH(QString, counting);
    QFETCH(QStringList, said);
    GameHelps helps;
    helps.voice = true;
    Screens::setCounting(*DotCounting::fromText(counting));
    PuzzleScreen* screen = openGameScreen(1, helps);
    Screens::setCounting({});
    TwipsLabel* dot = screen->dotLabels()[6];
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(dot, &enter);
    QTest::qWait(PointingWatch::kRestMilliseconds / 2);
    QVERIFY(doubles->speech.said.isEmpty());
    QTRY_COMPARE(doubles->speech.said, said.mid(0, 1));
    // Left before the half second: nothing.
    QEvent leave(QEvent::Leave);
    TwipsLabel* other = screen->dotLabels()[7];
    QCoreApplication::sendEvent(other, &enter);
    QCoreApplication::sendEvent(other, &leave);
    QTest::qWait(PointingWatch::kRestMilliseconds + 100);
    QCOMPARE(doubles->speech.said.size(), 1);
    // A finger held on a dot.
    const QPoint at = other->mapTo(screen, other->rect().center());
    QTest::touchEvent(screen->windowHandle(), finger.get()).press(0, at);
    QTRY_COMPARE(doubles->speech.said, said);
    QTest::touchEvent(screen->windowHandle(), finger.get()).release(0, at);
    closeAllScreens();
}

// Catches the game talking over a screen reader, which already speaks the dot
// under the focus and the game's announcements.
void TestHelps::screenReaderSpeaksAlone()
{
    GameHelps helps;
    helps.voice = true;
    PuzzleScreen* screen = openGameScreen(0, helps);
    Speech::setScreenReaderCheck([] { return true; });
    click(screen->dotLabels()[2]);
    QCOMPARE(screen->dotGame().nextIndex(), 3);
    QVERIFY(doubles->speech.said.isEmpty());
    Speech::setScreenReaderCheck([] { return false; });
    click(screen->dotLabels()[3]);
    QCOMPARE(doubles->speech.said, QStringList{QStringLiteral("3")});
}

// Catches a voice that holds the game or fills its log when it cannot speak:
// without the speech module every request returns at once, and the reason is
// one line under the speech category, however often the game asks.
void TestHelps::speechWithoutItsModulePlaysOnSilently()
{
    static QStringList lines;
    lines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("plimbora.speech.warning=true"));
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext& context, const QString& message) {
            if (QLatin1String(context.category) == QLatin1String("plimbora.speech"))
                lines << message;
        });
    {
        QTemporaryDir empty;
        SystemSpeechService service(empty.path(), QLocale(QLocale::Italian, QLocale::Italy));
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 20; ++i)
            service.say(QString::number(i));
        QVERIFY(clock.elapsed() < 50);
        QTRY_COMPARE(lines.size(), 1);
        service.say(QStringLiteral("venti"));
        QTest::qWait(100);
    }
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.front().startsWith(QLatin1String("no speech module")),
             qPrintable(lines.front()));
}

QTEST_MAIN(TestHelps)
#include "tst_helps.moc"
