// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer/answerpanel.h"
#include "catalogue/puzzlecatalogue.h"
#include "platform/drawingsurface.h"
#include "platform/focusring.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/intervaltimer.h"
#include "platform/picturebox.h"
#include "platform/twipslabel.h"
#include "screen/boardfocus.h"
#include "screen/dotnavigation.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "support/gametestcase.h"
#include "support/playing.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <cmath>
#include <deque>
#include <map>

namespace {

void press(PuzzleScreen* screen, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : screen, Qt::Key(key), modifiers);
}

bool activate(PuzzleScreen* screen)
{
    screen->activateWindow();
    return QTest::qWaitForWindowActive(screen);
}

std::vector<QPointF> centres(const PuzzleScreen* screen)
{
    std::vector<QPointF> points;
    for (const TwipsLabel* label : screen->controls().lbl)
        points.push_back(QRectF(label->geometry()).center());
    return points;
}

using DotNavigation::Direction;
const std::map<Direction, int> kArrowKeys{{Direction::Left, Qt::Key_Left},
                                          {Direction::Right, Qt::Key_Right},
                                          {Direction::Up, Qt::Key_Up},
                                          {Direction::Down, Qt::Key_Down}};

// The arrow keys that lead from one dot to another, shortest first; empty if
// there is no way.
std::vector<int> route(const std::vector<QPointF>& points, int from, int to)
{
    std::map<int, std::pair<int, int>> cameFrom{{from, {from, 0}}};
    std::deque<int> queue{from};
    while (!queue.empty() && !cameFrom.count(to)) {
        const int at = queue.front();
        queue.pop_front();
        for (const auto& [direction, key] : kArrowKeys) {
            const int next = DotNavigation::nearestDot(points, at, direction);
            if (cameFrom.emplace(next, std::pair{at, key}).second)
                queue.push_back(next);
        }
    }
    std::vector<int> keys;
    if (!cameFrom.count(to))
        return keys;
    for (int at = to; at != from; at = cameFrom[at].first)
        keys.insert(keys.begin(), cameFrom[at].second);
    return keys;
}

// Tabs until the board has the focus; false if it never does.
bool tabToBoard(PuzzleScreen* screen)
{
    for (int i = 0; i < 8 && !screen->boardFocus()->hasFocus(); ++i)
        press(screen, Qt::Key_Tab);
    return screen->boardFocus()->hasFocus();
}

// True when the ring stands round the widget, on the widget's own window.
bool ringAround(const PuzzleScreen* screen, const QWidget* widget)
{
    const FocusRing* ring = screen->focusRing();
    const QRect area(widget->mapTo(screen, QPoint(0, 0)), widget->size());
    const bool onIt = ring->target() == widget || (ring->target() == screen->boardFocus() &&
                                                   screen->boardFocus()->currentLabel() == widget);
    return ring->isVisible() && onIt &&
           ring->geometry() == area.adjusted(-FocusRing::kReach, -FocusRing::kReach,
                                             FocusRing::kReach, FocusRing::kReach);
}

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

} // namespace

// Play without a mouse: the board as a Tab stop, its roving focus, the focus
// ring, Space and Enter.
class TestKeyboard : public GameTestCase {
    Q_OBJECT
private slots:
    void boardIsTheTabStopAfterTheControls_data();
    void boardIsTheTabStopAfterTheControls();
    void arrowsOnTheButtonsNeverLeadToTheBoard_data();
    void arrowsOnTheButtonsNeverLeadToTheBoard();
    void focusStartsOnTheDotJoinedLast();
    void spaceAndEnterDoWhatAClickDoes_data();
    void spaceAndEnterDoWhatAClickDoes();
    void everyPuzzlePlaysWithTheKeyboardAlone_data();
    void everyPuzzlePlaysWithTheKeyboardAlone();
    void ringNeverShowsToAPlayerWhoOnlyClicks();
    void nextPuzzleShowsItsRingAfterAKey_data();
    void nextPuzzleShowsItsRingAfterAKey();
    void ringStandsOutFromWhatSurroundsIt_data();
    void ringStandsOutFromWhatSurroundsIt();
    void peekButtonTakesSpaceAndEnter_data();
    void peekButtonTakesSpaceAndEnter();
};

void TestKeyboard::boardIsTheTabStopAfterTheControls_data()
{
    addRowPerPuzzle();
}

// Catches a board left out of the Tab chain, put among the five controls, or a
// chain that no longer comes round to the first control.
void TestKeyboard::boardIsTheTabStopAfterTheControls()
{
    QFETCH(int, index);
    PuzzleScreen* screen = openGameScreen(index);
    QVERIFY(activate(screen));
    screen->controls().Frame2->show();
    screen->controls().Command2->show();
    screen->controls().Picture1->show();
    screen->focusFirstControl();

    QList<QWidget*> expected;
    for (QWidget* widget : screen->focusOrder())
        expected << widget;
    expected << screen->boardFocus() << expected.first();
    QList<QWidget*> walked{QApplication::focusWidget()};
    for (int i = 1; i < expected.size(); ++i) {
        press(screen, Qt::Key_Tab);
        walked << QApplication::focusWidget();
    }
    QCOMPARE(walked, expected);
    press(screen, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), screen->boardFocus());
    // A click on a dot never gives the board the focus.
    screen->focusFirstControl();
    click(screen->controls().lbl[2]);
    QVERIFY(!screen->boardFocus()->hasFocus());
}

void TestKeyboard::arrowsOnTheButtonsNeverLeadToTheBoard_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("key");
    const std::map<int, const char*> names{{Qt::Key_Left, "Left"},
                                           {Qt::Key_Right, "Right"},
                                           {Qt::Key_Up, "Up"},
                                           {Qt::Key_Down, "Down"}};
    for (int index : {0, 4})
        for (const auto& [key, name] : names)
            QTest::newRow(qPrintable(QStringLiteral("Form%1 %2").arg(index + 1).arg(name)))
                << index << key;
}

// Catches an arrow key on a button that hands the focus to the board, which
// only Tab and Shift+Tab reach, and arrows that no longer move it among the
// buttons.
void TestKeyboard::arrowsOnTheButtonsNeverLeadToTheBoard()
{
    QFETCH(int, index);
    QFETCH(int, key);
    PuzzleScreen* screen = openGameScreen(index);
    QVERIFY(activate(screen));
    screen->controls().Command2->show();
    screen->focusFirstControl();
    QSet<QWidget*> visited{QApplication::focusWidget()};
    for (int i = 0; i < 8; ++i) {
        press(screen, key);
        QVERIFY2(!screen->boardFocus()->hasFocus(),
                 qPrintable(QStringLiteral("the board has the focus after %1 presses").arg(i + 1)));
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited.size(), 3);
}

// Catches a ring that starts anywhere but on the dot joined last, or that
// stays where it was after a restart.
void TestKeyboard::focusStartsOnTheDotJoinedLast()
{
    PuzzleScreen* screen = openGameScreen(0);
    QVERIFY(activate(screen));
    BoardFocus* board = screen->boardFocus();
    QVERIFY(tabToBoard(screen));
    QCOMPARE(board->current(), 1);
    QVERIFY(ringAround(screen, screen->controls().lbl[1]));

    click(screen->controls().lbl[2]);
    click(screen->controls().lbl[3]);
    screen->focusFirstControl();
    QVERIFY(!screen->focusRing()->isVisible() || screen->focusRing()->target() != board);
    QVERIFY(tabToBoard(screen));
    QCOMPARE(board->current(), 3);
    QVERIFY(ringAround(screen, screen->controls().lbl[3]));

    press(screen, Qt::Key_Left);
    QVERIFY(board->current() != 3);
    screen->RestartBoard();
    QCOMPARE(board->current(), 1);
    QVERIFY(ringAround(screen, screen->controls().lbl[1]));
}

void TestKeyboard::spaceAndEnterDoWhatAClickDoes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// Catches a key that does more or less than a click: a step not joined or
// joined twice, a key on dot 0 or 1 that counts, a wrong dot that does not
// start again, or a key held down that clicks again and again.
void TestKeyboard::spaceAndEnterDoWhatAClickDoes()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    PuzzleScreen* screen = openGameScreen(0);
    QVERIFY(activate(screen));
    QVERIFY(tabToBoard(screen));
    BoardFocus* board = screen->boardFocus();

    board->moveTo(0);
    press(screen, key, modifiers);
    board->moveTo(1);
    press(screen, key, modifiers);
    QCOMPARE(screen->dotGame().nextIndex(), 2);
    QVERIFY(doubles->sound.requests.isEmpty());

    board->moveTo(2);
    press(screen, key, modifiers);
    QCOMPARE(screen->dotGame().nextIndex(), 3);
    QCOMPARE(doubles->sound.fileNames(), QStringList{QStringLiteral("harpup.wav")});
    QCOMPARE(screen->controls().surface->segments().size(), std::size_t(2));

    // Held down, the key repeats: only its first press counts.
    board->moveTo(3);
    QTest::keyPress(board, Qt::Key(key), modifiers);
    QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
    QCoreApplication::sendEvent(board, &repeat);
    QTest::keyRelease(board, Qt::Key(key), modifiers);
    QCOMPARE(screen->dotGame().nextIndex(), 4);

    board->moveTo(7);
    press(screen, key, modifiers);
    QCOMPARE(screen->dotGame().nextIndex(), 2);
    QVERIFY(doubles->sound.fileNames().last().startsWith(QLatin1String("sbaglio")));
    QCOMPARE(board->current(), 1);
    QVERIFY(board->hasFocus());
}

void TestKeyboard::everyPuzzlePlaysWithTheKeyboardAlone_data()
{
    addRowPerPuzzle();
}

// Catches a puzzle with a dot the arrows can never reach, and any step of the
// road (dots, completion, answer, next puzzle) that needs the mouse.
void TestKeyboard::everyPuzzlePlaysWithTheKeyboardAlone()
{
    QFETCH(int, index);
    PuzzleScreen* screen = openGameScreen(index);
    QVERIFY(activate(screen));
    const std::vector<QPointF> points = centres(screen);
    // Every dot can be reached from every other one.
    for (int from = 0; from < int(points.size()); ++from)
        for (int to = 0; to < int(points.size()); ++to)
            QVERIFY2(from == to || !route(points, from, to).empty(),
                     qPrintable(QStringLiteral("no way from dot %1 to dot %2").arg(from).arg(to)));

    QVERIFY(tabToBoard(screen));
    const int last = screen->dotGame().lastIndex();
    for (int dot = 2; dot <= last; ++dot) {
        for (int key : route(points, screen->boardFocus()->current(), dot))
            press(screen, key);
        QCOMPARE(screen->boardFocus()->current(), dot);
        QVERIFY(ringAround(screen, screen->controls().lbl[std::size_t(dot)]));
        press(screen, Qt::Key_Space);
    }
    QVERIFY(screen->dotGame().isComplete());
    QCOMPARE(QApplication::focusWidget(), screen->controls().Text1);
    QVERIFY(ringAround(screen, screen->controls().Text1));

    QTest::keyClicks(screen->controls().Text1, screen->definition().answerWord);
    emit screen->controls().Timer1->tick();
    QVERIFY(screen->controls().Command2->isVisible());
    for (int i = 0; i < 8 && QApplication::focusWidget() != screen->controls().Command2; ++i)
        press(screen, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), screen->controls().Command2);
    QVERIFY(ringAround(screen, screen->controls().Command2));
    // One press in eleven draws nothing; the seeded generator ends the loop.
    const QPointer<PuzzleScreen> first(screen);
    for (int i = 0; i < 20 && first && !first->isClosed(); ++i)
        press(screen, Qt::Key_Return);
    QVERIFY(!first || first->isClosed());
    QCOMPARE(Screens::openScreens().size(), 1);
    QVERIFY(Screens::openScreens().first()->catalogueIndex() != index);
}

// Catches a ring that a player who only clicks and types the answer would
// ever see, and one that stays once the mouse is back.
void TestKeyboard::ringNeverShowsToAPlayerWhoOnlyClicks()
{
    PuzzleScreen* screen = openGameScreen(0);
    QVERIFY(activate(screen));
    const FocusRing* ring = screen->focusRing();
    // The earlier tests played with keys; this player's last move is a click on
    // the board's empty corner.
    QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(!ring->isVisible());
    for (int i = 2; i <= screen->dotGame().lastIndex(); ++i) {
        click(screen->controls().lbl[std::size_t(i)]);
        QVERIFY(!ring->isVisible());
    }
    click(screen->controls().Text1);
    QTest::keyClicks(screen->controls().Text1, QStringLiteral("casa"));
    emit screen->controls().Timer1->tick();
    QVERIFY(screen->controls().Command2->isVisible());
    QVERIFY(!ring->isVisible());

    press(screen, Qt::Key_Tab);
    QVERIFY(ring->isVisible());
    QVERIFY(ringAround(screen, QApplication::focusWidget()));
    click(screen->controls().Command1);
    QVERIFY(!ring->isVisible());

    // On the board as well the ring goes with a click, the focus stays, and the
    // next key brings the ring back.
    QVERIFY(tabToBoard(screen));
    QVERIFY(ringAround(screen, screen->boardFocus()));
    click(screen->controls().lbl[2]);
    QVERIFY(screen->boardFocus()->hasFocus());
    QVERIFY(!ring->isVisible());
    press(screen, Qt::Key_Right);
    QVERIFY(ringAround(screen, screen->boardFocus()));
    press(screen, Qt::Key_Tab);
    QVERIFY(ring->target() != screen->boardFocus());
}

void TestKeyboard::nextPuzzleShowsItsRingAfterAKey_data()
{
    QTest::addColumn<bool>("withKeyboard");
    QTest::newRow("asked for with Enter") << true;
    QTest::newRow("asked for with a click") << false;
}

// Catches a player who moves on with the keyboard and then cannot see where
// the focus is in the next puzzle's window, and a ring that a player who clicks
// the next-puzzle button would see there.
void TestKeyboard::nextPuzzleShowsItsRingAfterAKey()
{
    QFETCH(bool, withKeyboard);
    PuzzleScreen* screen = openGameScreen(0);
    QVERIFY(activate(screen));
    playWholeFigure(screen);
    QTest::keyClicks(screen->controls().Text1, screen->definition().answerWord);
    emit screen->controls().Timer1->tick();
    QVERIFY(screen->controls().Command2->isVisible());
    if (withKeyboard) {
        for (int i = 0; i < 8 && QApplication::focusWidget() != screen->controls().Command2; ++i)
            press(screen, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), screen->controls().Command2);
    }
    // One press in eleven draws nothing; the seeded generator ends the loop.
    const QPointer<PuzzleScreen> first(screen);
    for (int i = 0; i < 20 && first && !first->isClosed(); ++i) {
        if (withKeyboard)
            press(screen, Qt::Key_Return);
        else
            click(screen->controls().Command2);
    }
    QVERIFY(!first || first->isClosed());
    QCOMPARE(Screens::openScreens().size(), 1);
    PuzzleScreen* next = Screens::openScreens().first();
    QVERIFY(activate(next));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == next);
    QCOMPARE(next->focusRing()->isVisible(), withKeyboard);
    if (withKeyboard)
        QVERIFY(ringAround(next, focus));
}

void TestKeyboard::ringStandsOutFromWhatSurroundsIt_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("control");
    for (int index : {0, 4})
        for (const char* name : {"Command3", "Command1", "Command2", "Text1", "Picture1", "board"})
            QTest::newRow(qPrintable(QStringLiteral("Form%1 %2").arg(index + 1).arg(name)))
                << index << QString::fromLatin1(name);
}

// Catches a ring that is not painted, painted beneath the controls, or in
// colours that fade into the board, the panels or the buttons.
void TestKeyboard::ringStandsOutFromWhatSurroundsIt()
{
    QFETCH(int, index);
    QFETCH(QString, control);
    PuzzleScreen* screen = openGameScreen(index);
    QVERIFY(activate(screen));
    screen->controls().Frame2->show();
    screen->controls().Command2->show();
    screen->controls().Picture1->show();
    auto* target = screen->findChild<QWidget*>(control);
    QVERIFY(target);
    // The ring comes with the keyboard: at least one Tab.
    press(screen, Qt::Key_Tab);
    for (int i = 0; i < 8 && QApplication::focusWidget() != target; ++i)
        press(screen, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);
    if (target == screen->boardFocus())
        target = screen->controls().lbl[1];
    QVERIFY(ringAround(screen, target));

    const QImage image = screen->grab().toImage();
    const QRect ring =
        screen->focusRing()->geometry().intersected(screen->rect().adjusted(1, 1, -1, -1));
    // Along the top and the left edge: the pixel just outside the ring, its
    // outer and inner tones, and the pixel between the ring and the control.
    int checked = 0;
    for (int x = ring.left() + 6; x < ring.right() - 6; x += 3) {
        const QRgb outside = image.pixel(x, ring.top() - 1);
        const QRgb outer = image.pixel(x, ring.top());
        const QRgb inner = image.pixel(x, ring.top() + 2);
        const QRgb between = image.pixel(x, ring.top() + 4);
        QVERIFY2(std::max(contrast(outer, outside), contrast(inner, outside)) >= 3.0,
                 qPrintable(QStringLiteral("ring against what is outside it at x %1").arg(x)));
        QVERIFY2(std::max(contrast(inner, between), contrast(outer, between)) >= 3.0,
                 qPrintable(QStringLiteral("ring against what is inside it at x %1").arg(x)));
        QVERIFY(contrast(outer, inner) >= 3.0);
        ++checked;
    }
    QVERIFY(checked >= 3);
}

void TestKeyboard::peekButtonTakesSpaceAndEnter_data()
{
    spaceAndEnterDoWhatAClickDoes_data();
}

// Catches a peek button that the keyboard reaches but cannot press, or that
// peeks again for every repeat of a key held down.
void TestKeyboard::peekButtonTakesSpaceAndEnter()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    PuzzleScreen* screen = openGameScreen(0);
    QVERIFY(activate(screen));
    playWholeFigure(screen);
    bool shownDuringWait = false;
    doubles->onPause = [&] { shownDuringWait = screen->controls().Image1->isVisible(); };
    screen->controls().Picture1->setFocus(Qt::TabFocusReason);
    press(screen, key, modifiers);
    QCOMPARE(doubles->pauses, QList<double>{100});
    QVERIFY(shownDuringWait);
    QVERIFY(!screen->controls().Image1->isVisible());
    QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
    QCoreApplication::sendEvent(screen->controls().Picture1, &repeat);
    QCOMPARE(doubles->pauses.size(), 1);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
