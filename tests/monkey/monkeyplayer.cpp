// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkeyplayer.h"

#include "answer/answerpanel.h"
#include "app/game.h"
#include "platform/drawingsurface.h"
#include "platform/focusring.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/intervaltimer.h"
#include "platform/picturebox.h"
#include "platform/shapemarker.h"
#include "platform/twipslabel.h"
#include "screen/boardfocus.h"
#include "screen/dotnavigation.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "sound/modulo1.h"
#include "support/playing.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointingDevice>
#include <QTest>
#include <QWindow>

namespace {

// What the monkey knows about a screen beyond what it can read off it, kept on
// the screen object so that it goes with it when the screen is closed.
constexpr char kCompleted[] = "monkeyCompleted"; // a figure was completed since the screen opened
// Both properties live on the screen object, so a freshly opened screen reads them as false.
// checkScreen requires Picture1 to match kCompleted, and Image1 to match kRevealed in the Stopped
// state.
constexpr char kRevealed[] = "monkeyRevealed";   // right answer shown, no peek since

// The rows a reopen may pick from; perform reduces arg modulo this, as describe does with 11.
constexpr int kCatalogueSize = 11;

// Names used in failure messages; "?" appears only for a value outside the three states.
QString stateName(AnswerTimerState state)
{
    switch (state) {
    case AnswerTimerState::AtRest:
        return QStringLiteral("AtRest");
    case AnswerTimerState::Polling:
        return QStringLiteral("Polling");
    case AnswerTimerState::Stopped:
        return QStringLiteral("Stopped");
    }
    return QStringLiteral("?");
}

// The label centre as floating point, the form in which checkScreen compares segment ends.
QPointF centreOf(const TwipsLabel* label)
{
    return {label->centreX(), double(label->centreY())};
}

QString pointText(const QPointF& p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// Uses AnswerPanel's own comparison, so the monkey agrees with the game on what counts as the
// right word.
bool rightAnswer(const PuzzleScreen& screen)
{
    return AnswerPanel::isRightAnswer(screen.controls().Text1->text(),
                                      screen.definition().answerWord);
}

// The widget's centre in the screen's coordinates. This is both where clicks and taps land and the
// point childAt probes to decide a hit.
QPoint centreInWindow(const PuzzleScreen* screen, const QWidget* widget)
{
    return widget->mapTo(screen, widget->rect().center());
}

// The keys a child might press, with the text they carry.
struct Key {
    Qt::Key code;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};
// pressKey picks entry which % 23. TypeAnswer relies on entry 14 being Ctrl+A, so inserting a key
// above it changes that action.
constexpr Key kKeys[] = {
    {Qt::Key_Backspace, Qt::NoModifier, "\b"},
    {Qt::Key_Delete, Qt::NoModifier, ""},
    {Qt::Key_Tab, Qt::NoModifier, "\t"},
    {Qt::Key_Backtab, Qt::ShiftModifier, ""},
    {Qt::Key_Space, Qt::NoModifier, " "},
    {Qt::Key_Return, Qt::NoModifier, "\r"},
    {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
    {Qt::Key_Escape, Qt::NoModifier, "\x1b"},
    {Qt::Key_Left, Qt::NoModifier, ""},
    {Qt::Key_Right, Qt::NoModifier, ""},
    {Qt::Key_Home, Qt::NoModifier, ""},
    {Qt::Key_End, Qt::NoModifier, ""},
    {Qt::Key_Up, Qt::NoModifier, ""},
    {Qt::Key_Down, Qt::NoModifier, ""},
    {Qt::Key_A, Qt::ControlModifier, ""},
    {Qt::Key_Z, Qt::ControlModifier, ""},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, ""},
    {Qt::Key_X, Qt::ControlModifier, ""},
    {Qt::Key_C, Qt::ControlModifier, ""},
    {Qt::Key_V, Qt::ControlModifier, ""},
    {Qt::Key_Insert, Qt::ShiftModifier, ""},
    {Qt::Key_F1, Qt::NoModifier, ""},
    {Qt::Key_Alt, Qt::AltModifier, ""},
};

// The keys of play without a mouse: on the board, and to whatever has the focus.
struct NavKey {
    Qt::Key code;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};
// Space, Return and Enter press the dot under the focus; the four arrows move the focus and are
// judged against DotNavigation.
constexpr NavKey kBoardKeys[] = {
    {Qt::Key_Left, Qt::NoModifier, ""},        {Qt::Key_Right, Qt::NoModifier, ""},
    {Qt::Key_Up, Qt::NoModifier, ""},          {Qt::Key_Down, Qt::NoModifier, ""},
    {Qt::Key_Space, Qt::NoModifier, " "},      {Qt::Key_Return, Qt::NoModifier, "\r"},
    {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
};
// Used by NavigateKey with index arg % 9. Tab and Shift+Tab are the only entries perform treats as
// keys while the answer box has the focus.
constexpr NavKey kNavigationKeys[] = {
    {Qt::Key_Tab, Qt::NoModifier, "\t"},       {Qt::Key_Backtab, Qt::ShiftModifier, ""},
    {Qt::Key_Left, Qt::NoModifier, ""},        {Qt::Key_Right, Qt::NoModifier, ""},
    {Qt::Key_Up, Qt::NoModifier, ""},          {Qt::Key_Down, Qt::NoModifier, ""},
    {Qt::Key_Space, Qt::NoModifier, " "},      {Qt::Key_Return, Qt::NoModifier, "\r"},
    {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
};

// Called only for the arrow entries of kBoardKeys, because Space, Return and Enter are handled as
// presses; Down serves as the fallback.
DotNavigation::Direction directionOf(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Left:
        return DotNavigation::Direction::Left;
    case Qt::Key_Right:
        return DotNavigation::Direction::Right;
    case Qt::Key_Up:
        return DotNavigation::Direction::Up;
    default:
        return DotNavigation::Direction::Down;
    }
}

} // namespace

// A snapshot that perform takes before the action and hands to checkOutcome, so the outcome is
// judged against the state the action met.
struct MonkeyPlayer::Before {
    // A QPointer, so it reads null once settle has deleted a closed screen; perform and
    // checkOutcome use this to tell that the action left the screen.
    QPointer<PuzzleScreen> screen;
    int nextIndex = 0;
    int lastIndex = 0;
    // The timer state before the action; after a restart the timer must be back at AtRest only if
    // it started there.
    AnswerTimerState timer = AnswerTimerState::AtRest;
    // Whether a Tick could take effect; checkOutcome skips ticks sent while the timer was not
    // ticking.
    bool ticking = false;
    // Whether the box held the right word, which decides what a tick or the answer button must
    // lead to.
    bool rightText = false;
    QWidget* target = nullptr; // the control the action aims at
    int dot = -1;              // its dot index, for a dot click
    bool hit = false;          // the control is what lies under the pointer there
    int ringDot = -1;          // for a board key: the dot the focus stood on
    bool boardPress = false;   // for a board key: Space or Enter
    int arrowTo = -1;          // for an arrow on the board: the dot it must lead to
    bool boardFocused = false; // the board had the focus
};

// Installs the game, then routes its cues to play, its randomness to random (seeded by gameSeed)
// and each peek's wait to onPause. finger is the touch device used for taps; it is owned here and
// deleted in the destructor.
MonkeyPlayer::MonkeyPlayer(std::uint64_t gameSeed)
    : random(gameSeed), finger(QTest::createTouchDevice())
{
    installGame();
    Modulo1::setSoundService(this);
    setSharedRandom(&random);
    // The pause length is ignored; onPause only checks and counts the wait.
    Modulo1::setPauseFunction([this](double) { onPause(); });
    // Closing the window is part of the storm; the harness starts the game again.
    QApplication::setQuitOnLastWindowClosed(false);
}

MonkeyPlayer::~MonkeyPlayer()
{
    // Screens are closed while the hooks are still installed, so cues raised by closing still
    // reach play. The hooks are removed afterwards.
    closeAllScreens();
    Modulo1::setSoundService(nullptr);
    setSharedRandom(nullptr);
    Modulo1::setPauseFunction({});
    QApplication::setQuitOnLastWindowClosed(true);
    delete finger;
}

// Clears any screen left over, then opens one and waits until it is shown. A failure is only
// recorded in broken.
void MonkeyPlayer::start(int catalogueIndex)
{
    closeAllScreens();
    openAndWait(catalogueIndex);
}

void MonkeyPlayer::openAndWait(int catalogueIndex)
{
    PuzzleScreen* screen = Screens::open(catalogueIndex);
    // Counted even if the window is never exposed.
    ++reached.screensOpened[catalogueIndex];
    // Waits up to five seconds. On timeout the rule is recorded and the screen stays open.
    if (!QTest::qWaitForWindowExposed(screen, 5000))
        breakRule(
            QStringLiteral("screen shown: catalogue row %1 was never exposed").arg(catalogueIndex));
}

// Null when no screen or more than one screen is open; callers treat both cases as having no
// screen to act on.
PuzzleScreen* MonkeyPlayer::openScreen() const
{
    const QList<PuzzleScreen*> open = Screens::openScreens();
    return open.size() == 1 ? open.first() : nullptr;
}

// -1 when no single screen is open.
int MonkeyPlayer::currentScreenIndex() const
{
    const PuzzleScreen* screen = openScreen();
    return screen ? screen->catalogueIndex() : -1;
}

void MonkeyPlayer::breakRule(const QString& message)
{
    // Rules are collected, not thrown: perform clears the list before each action and returns its
    // first entry.
    broken << message;
}

void MonkeyPlayer::settle()
{
    // Whatever was queued during the action (and during a peek's wait) is
    // handled now, then the closed screens go, as when the loop comes round.
    QCoreApplication::processEvents();
    // A second pass handles events posted while the first pass was running.
    QCoreApplication::processEvents();
    // Deleting explicitly lets the QPointer in Before go null for a screen this action closed,
    // which perform reads right after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The cues, judged against the one screen they are heard on.
void MonkeyPlayer::play(const QString& path)
{
    // Only the file name is judged by name; its directory must be the sound directory itself.
    const QString name = QFileInfo(path).fileName();
    if (QFileInfo(path).path() != Modulo1::SoundDirectory())
        breakRule(QStringLiteral("cue path: %1 is not in the sound directory").arg(path));
    const QList<PuzzleScreen*> open = Screens::openScreens();
    // A cue heard with no screen, or with two, cannot be judged against a board, so nothing else
    // is checked.
    if (open.size() != 1) {
        breakRule(
            QStringLiteral("cue with one screen open: %1 with %2 open").arg(name).arg(open.size()));
        return;
    }
    PuzzleScreen* screen = open.first();
    const DotGame& board = screen->dotGame();
    // Any name starting with "bene" is a praise cue. Completion means every dot is joined: with
    // lastIndex 17, nextIndex must be 18.
    if (name.startsWith(QLatin1String("bene"))) {
        if (board.nextIndex() != board.lastIndex() + 1)
            breakRule(QStringLiteral("praise only on completion: %1 with nextIndex %2 of %3")
                          .arg(name)
                          .arg(board.nextIndex())
                          .arg(board.lastIndex()));
        // Recorded even when the rule broke, so checkScreen expects Picture1 to be shown for the
        // rest of this screen's life.
        screen->setProperty(kCompleted, true);
        ++reached.figuresCompleted;
    } else if (name == QLatin1String("good2.wav")) {
        // The right-answer cue must come only with the word in the box and the timer polling. It
        // marks the picture as revealed for checkScreen.
        if (!rightAnswer(*screen))
            breakRule(QStringLiteral("right-answer cue only for the word: box holds \"%1\"")
                          .arg(screen->controls().Text1->text().left(40)));
        if (answerTimerState(*screen->controls().Timer1) != AnswerTimerState::Polling)
            breakRule(QStringLiteral("right-answer cue only while polling: timer %1")
                          .arg(stateName(answerTimerState(*screen->controls().Timer1))));
        screen->setProperty(kRevealed, true);
        ++reached.rightAnswers;
    } else if (!Modulo1::cueFileNames().contains(name)) {
        breakRule(QStringLiteral("cue names: %1 is none of the twelve").arg(name));
    }
}

// Called for each wait of a peek, nested ones included; perform compares the count before and
// after the action to detect a nested peek.
void MonkeyPlayer::onPause()
{
    ++reached.peeks;
    PuzzleScreen* screen = openScreen();
    if (!screen) {
        breakRule(
            QStringLiteral("peek on an open screen: the wait runs with no single screen open"));
        return;
    }
    // Events handled by the peek's pump (a nested peek, a restart) may hide the
    // picture before the wait; a peek with nothing waiting must show it throughout.
    if (expectPictureAtWait && !screen->controls().Image1->isVisible())
        breakRule(QStringLiteral("picture during the wait: Image1 is hidden while the peek waits"));
    // Only the first wait of an action is held to the picture rule; a nested wait may find the
    // picture hidden.
    expectPictureAtWait = false;
    // The peek hides the picture at its end, the revealed one included.
    screen->setProperty(kRevealed, false);
    // The queued events, one to four of them (1 + mix % 4), arrive while this wait runs, like a
    // child clicking during a peek.
    if (queueDuringWait) {
        queueDuringWait = false; // only at the first wait, or peeks would chain for ever
        queueEvents(screen, queueMix, 1 + int(queueMix % 4));
    }
}

// --- Input --------------------------------------------------------------

void MonkeyPlayer::clickWidget(PuzzleScreen* screen, QWidget* widget, bool doubleClick)
{
    // Computed once from the screen aimed at, and reused for every press even when a later press
    // goes to another window.
    const QPoint pos = centreInWindow(screen, widget);
    // Every press and release goes to whatever window is open at that moment, as
    // the window system would: the first click of a double-click may already
    // have moved on to another screen or closed this one.
    const QEvent::Type sequence[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                     QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
    // The second press of a double-click is stamped within Qt's double-click interval, so Qt
    // reports it as a double-click rather than as a fresh press.
    const int steps = doubleClick ? 4 : 2;
    for (int i = 0; i < steps; ++i) {
        PuzzleScreen* now = openScreen();
        // Stops once no single screen with a native window is open, for instance after the first
        // click closed the window.
        if (!now || !now->windowHandle())
            break;
        const bool press = sequence[i] == QEvent::MouseButtonPress;
        QWindow* window = now->windowHandle();
        // Injected at the window, so Qt's own mouse handling, double-click detection included,
        // treats these as real input.
        qt_handleMouseEvent(window, pos, window->mapToGlobal(pos),
                            press ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, sequence[i],
                            Qt::NoModifier, ++QTest::lastMouseTimestamp);
        ++reached.inputEvents;
    }
    // The next click must not be taken for the second half of a double-click.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    // Handles the click's consequences before the caller inspects the screen.
    QCoreApplication::processEvents();
}

void MonkeyPlayer::typeText(PuzzleScreen* screen, const QString& text)
{
    QWindow* window = screen->windowHandle();
    // A text over 40 UTF-16 units, such as the 100000 'a' text, is sent as one event and counted
    // as a press and a release.
    if (text.size() > 40) {
        // A long text arrives as one key event carrying all of it, as a paste
        // by a keyboard utility or an input method does.
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, text, Qt::NoModifier);
        reached.inputEvents += 2;
        return;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString unit(text.at(i));
        // A surrogate pair is sent as one unit, so an emoji is one key. A high surrogate at the
        // end of the text, like the lone one in the corpus, is sent alone.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            unit += text.at(++i);
        const QChar c = unit.at(0);
        Qt::Key code = Qt::Key_unknown;
        // Only ASCII letters and the space get a key code; for example 'C' gives Key_C with Shift.
        // Everything else is Key_unknown carrying its text, with Shift for any upper-case letter
        // such as 'Ç'.
        if (c.unicode() < 128 && c.isLetter())
            code = Qt::Key(Qt::Key_A + (c.toLower().unicode() - 'a'));
        else if (c == QLatin1Char(' '))
            code = Qt::Key_Space;
        QTest::sendKeyEvent(QTest::Click, window, code, unit,
                            c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        reached.inputEvents += 2;
        // Stops when a keystroke replaced or closed the screen, so the rest of the text does not
        // go to a window that is no longer the open one.
        if (openScreen() != screen)
            return;
    }
}

void MonkeyPlayer::pressKey(PuzzleScreen* screen, std::uint32_t which)
{
    // which wraps modulo the 23 keys, so any 32-bit arg names a key.
    const Key& key = kKeys[which % std::size(kKeys)];
    QTest::sendKeyEvent(QTest::Click, screen->windowHandle(), key.code,
                        QString::fromLatin1(key.text), key.modifiers);
    reached.inputEvents += 2;
}

void MonkeyPlayer::commitText(PuzzleScreen* screen, const QString& text)
{
    // An input method commits only to a focus object that takes input methods.
    QObject* focus = screen->windowHandle()->focusObject();
    // Needs a widget with input methods enabled, such as the answer box; otherwise nothing is sent
    // or counted.
    auto* widget = qobject_cast<QWidget*>(focus);
    if (!widget || !widget->testAttribute(Qt::WA_InputMethodEnabled))
        return;
    // A preedit of up to three characters comes first, then the full text is committed, in the way
    // an input method composes and then commits.
    QInputMethodEvent preedit(text.left(3), {});
    QCoreApplication::sendEvent(widget, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(widget, &commit);
    reached.inputEvents += 2;
}

void MonkeyPlayer::tap(PuzzleScreen* screen, QWidget* widget)
{
    QWindow* window = screen->windowHandle();
    const QPoint at = centreInWindow(screen, widget);
    // One touch point, id 0, at the widget's centre; the sequence is sent when the temporary is
    // destroyed.
    QTest::touchEvent(window, finger).press(0, at);
    reached.inputEvents += 1;
    // If the press changed the screen or its window, the release is built with autoCommit off and
    // so is not delivered to that window; it is still counted.
    if (openScreen() == screen && screen->windowHandle() == window)
        QTest::touchEvent(window, finger).release(0, at);
    else
        QTest::touchEvent(window, finger, false).release(0, at);
    reached.inputEvents += 1;
    ++reached.taps;
    QCoreApplication::processEvents();
}

bool MonkeyPlayer::tabToBoard(PuzzleScreen* screen)
{
    // At most eight Tabs. If the board never takes the focus, the caller gives up and sends no
    // board key.
    for (int i = 0; i < 8 && !screen->boardFocus()->hasFocus(); ++i) {
        QTest::sendKeyEvent(QTest::Click, screen->windowHandle(), Qt::Key_Tab, QStringLiteral("\t"),
                            Qt::NoModifier);
        reached.inputEvents += 2;
    }
    return screen->boardFocus()->hasFocus();
}

// Queues events as the window system would while the program is busy: they wait
// until the next time events are handled.
void MonkeyPlayer::queueEvents(PuzzleScreen* screen, std::uint32_t mix, int count)
{
    std::uint32_t bits = mix;
    auto postClick = [this](QWidget* widget) {
        ::postClick(widget);
        reached.inputEvents += 2;
    };
    const QPointer<PuzzleScreen> target(screen);
    for (int i = 0; i < count; ++i) {
        // Each step takes the low base-9 digit as the choice and stirs the remaining bits with a
        // multiple of the step number, so even a small mix yields varied events. Example, mix 20:
        // the first choice is 20 % 9 = 2, a click on a dot picked by the stirred bits.
        const std::uint32_t choice = bits % 9;
        bits = bits / 9 + 0x9E3779B9u * std::uint32_t(i + 1);
        const DotGame& board = screen->dotGame();
        switch (choice) {
        case 0:
        // Two of the nine choices click the dot due, and only while the figure is incomplete;
        // otherwise these choices post nothing.
        case 1:
            if (board.nextIndex() <= board.lastIndex())
                postClick(screen->controls().lbl[std::size_t(board.nextIndex())]);
            break;
        case 2:
            // Any dot, 0 and 1 included, so wrong clicks and clicks on inert dots land in the
            // queue too.
            postClick(screen->controls().lbl[bits % screen->controls().lbl.size()]);
            break;
        case 3:
            postClick(screen->controls().Picture1);
            break;
        case 4:
            postClick(screen->controls().Command2);
            break;
        case 5:
            postClick(screen->controls().Command1);
            break;
        case 6:
            postClick(screen->controls().Command3);
            break;
        case 7:
            // A tick comes only from a running timer, decided when it is handled.
            QMetaObject::invokeMethod(
                screen,
                [target] {
                    // target is a QPointer. The lambda runs later, possibly after the screen was
                    // deleted, and then does nothing.
                    if (target && target->controls().Timer1->isTicking())
                        emit target->controls().Timer1->tick();
                },
                Qt::QueuedConnection);
            break;
        case 8:
            // The close box.
            QMetaObject::invokeMethod(
                screen,
                [this, target] {
                    if (target && !target->isClosed()) {
                        // Marks the close as the player's own, so perform reopens a screen
                        // afterwards.
                        closeRequested = true;
                        target->close();
                    }
                },
                Qt::QueuedConnection);
            break;
        }
    }
}

// --- The storm ----------------------------------------------------------

QString MonkeyPlayer::perform(const MonkeyAction& action)
{
    using Kind = MonkeyAction::Kind;
    // Per-action state is reset here. The returned string is the first broken rule, or empty when
    // the action passed.
    broken.clear();
    closeRequested = false;
    queueDuringWait = false;
    // PeekWithEventsWaiting is left out because its queued events are handled before the wait and
    // may already have hidden the picture.
    expectPictureAtWait = action.kind == MonkeyAction::Kind::ClickPeek ||
                          action.kind == MonkeyAction::Kind::PeekWithEventsDuringWait;

    PuzzleScreen* screen = openScreen();
    // Nothing is done without exactly one open screen; the message becomes the action's failure.
    if (!screen)
        return QStringLiteral("one screen open: %1 open before the action")
            .arg(Screens::openScreens().size());
    // onPause raises reached.peeks during the action, so the difference tells whether a peek
    // waited and whether a nested one did too.
    const int peeksBefore = reached.peeks;

    Before before;
    before.screen = screen;
    before.nextIndex = screen->dotGame().nextIndex();
    before.lastIndex = screen->dotGame().lastIndex();
    before.timer = answerTimerState(*screen->controls().Timer1);
    before.ticking = screen->controls().Timer1->isTicking();
    before.rightText = rightAnswer(*screen);
    before.boardFocused = screen->boardFocus()->hasFocus();
    // Read now: the action may close the screen and delete the widget.
    const bool focusInLineEdit = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
    // Records the target and whether a click at its centre lands on it: the widget must be
    // visible, and childAt there must be the widget or one of its children. checkOutcome judges
    // only actions with hit set.
    auto aim = [&](QWidget* widget) {
        before.target = widget;
        QWidget* under = screen->childAt(centreInWindow(screen, widget));
        before.hit = widget->isVisible() && (under == widget || widget->isAncestorOf(under));
    };

    switch (action.kind) {
    case Kind::ClickDueDot:
    case Kind::ClickDot: {
        // The dots are 0 to lastIndex. Example with lastIndex 17 and arg 40: dot 40 % 18 = 4. For
        // ClickDueDot with nextIndex 6 it is dot 6, and once nextIndex reaches 18 the arg-derived
        // dot stands.
        const int count = before.lastIndex + 1;
        int dot = int(action.arg % std::uint32_t(count));
        if (action.kind == Kind::ClickDueDot && before.nextIndex <= before.lastIndex)
            dot = before.nextIndex;
        before.dot = dot;
        aim(screen->controls().lbl[std::size_t(dot)]);
        clickWidget(screen, screen->controls().lbl[std::size_t(dot)], action.doubleClick);
        break;
    }
    case Kind::ClickRestart:
        aim(screen->controls().Command1);
        clickWidget(screen, screen->controls().Command1, action.doubleClick);
        break;
    case Kind::ClickNext:
        aim(screen->controls().Command2);
        clickWidget(screen, screen->controls().Command2, action.doubleClick);
        break;
    case Kind::ClickAnswerButton:
        aim(screen->controls().Command3);
        clickWidget(screen, screen->controls().Command3, action.doubleClick);
        break;
    case Kind::ClickAnswerLabel: {
        TwipsLabel* label = screen->controls().Label3[action.arg % 2];
        aim(label);
        // Either caption of the pair may lie on top; both open the panel.
        before.hit =
            label->isVisible() &&
            qobject_cast<TwipsLabel*>(screen->childAt(centreInWindow(screen, label))) &&
            (screen->childAt(centreInWindow(screen, label)) == screen->controls().Label3[0] ||
             screen->childAt(centreInWindow(screen, label)) == screen->controls().Label3[1]);
        clickWidget(screen, label, action.doubleClick);
        break;
    }
    case Kind::ClickPeek:
        aim(screen->controls().Picture1);
        clickWidget(screen, screen->controls().Picture1, action.doubleClick);
        break;
    case Kind::TypeAnswer:
        // With the panel closed nothing happens: target stays null, hit stays false and lastMove
        // is left as it was.
        if (screen->controls().Text1->isVisible()) {
            aim(screen->controls().Text1);
            clickWidget(screen, screen->controls().Text1, false);
            // The click may have closed or replaced the screen, in which case no typing follows.
            if (openScreen() == screen) {
                pressKey(screen, 14); // Ctrl+A
                const QString& word = screen->definition().answerWord;
                // An odd arg types the word in capitals, which checkOutcome then expects in the
                // box exactly as typed.
                typeText(screen, action.arg % 2 ? word.toUpper() : word);
            }
        }
        break;
    case Kind::TypeText:
        typeText(screen,
                 MonkeyAction::textCorpus()[action.arg % MonkeyAction::textCorpus().size()]);
        break;
    case Kind::CommitText:
        commitText(screen,
                   MonkeyAction::textCorpus()[action.arg % MonkeyAction::textCorpus().size()]);
        break;
    case Kind::PressKey:
        pressKey(screen, action.arg);
        break;
    case Kind::Tick:
        // The real timer ticks only while it runs.
        if (screen->controls().Timer1->isTicking())
            emit screen->controls().Timer1->tick();
        break;
    case Kind::ToggleWindowState:
        if (action.arg % 2)
            screen->showNormal();
        else
            screen->showMaximized();
        break;
    case Kind::CloseAndReopen:
        // The reopen happens in perform after settle, on catalogue row arg % 11.
        closeRequested = true;
        screen->windowHandle()->close();
        break;
    case Kind::PeekWithEventsDuringWait:
        // Set only for this click. onPause clears it at the first wait, and it is cleared again
        // after the click in case no wait ran.
        queueDuringWait = true;
        queueMix = action.extra;
        aim(screen->controls().Picture1);
        clickWidget(screen, screen->controls().Picture1, action.doubleClick);
        queueDuringWait = false;
        break;
    case Kind::PeekWithEventsWaiting:
        // One to four events are queued before the click, so the peek's own event handling meets
        // them; this peek is never a double-click.
        queueEvents(screen, action.extra, 1 + int(action.extra % 4));
        aim(screen->controls().Picture1);
        clickWidget(screen, screen->controls().Picture1, false);
        break;
    case Kind::BoardKey: {
        // Without the board focused, no key is sent and nothing is judged.
        if (!tabToBoard(screen))
            break;
        const NavKey& key = kBoardKeys[action.arg % std::size(kBoardKeys)];
        BoardFocus* board = screen->boardFocus();
        // The snapshot is retaken after the Tabs, which are input too, so the key is judged
        // against the state it met.
        before.ringDot = board->current();
        before.nextIndex = screen->dotGame().nextIndex();
        before.timer = answerTimerState(*screen->controls().Timer1);
        before.rightText = rightAnswer(*screen);
        before.boardPress =
            key.code == Qt::Key_Space || key.code == Qt::Key_Return || key.code == Qt::Key_Enter;
        // A press acts on the dot under the focus and is judged as a click on that dot would be;
        // it always counts as a hit.
        if (before.boardPress) {
            before.dot = before.ringDot;
            before.target = board->currentLabel();
            before.hit = true;
        } else {
            // For an arrow, the expected destination is computed from the label centres before the
            // key is sent.
            std::vector<QPointF> centres;
            for (const TwipsLabel* label : screen->controls().lbl)
                centres.push_back(QRectF(label->geometry()).center());
            before.arrowTo =
                DotNavigation::nearestDot(centres, before.ringDot, directionOf(key.code));
        }
        QTest::sendKeyEvent(QTest::Click, screen->windowHandle(), key.code,
                            QString::fromLatin1(key.text), key.modifiers);
        reached.inputEvents += 2;
        ++reached.boardKeys;
        break;
    }
    case Kind::NavigateKey: {
        const NavKey& key = kNavigationKeys[action.arg % std::size(kNavigationKeys)];
        QTest::sendKeyEvent(QTest::Click, screen->windowHandle(), key.code,
                            QString::fromLatin1(key.text), key.modifiers);
        reached.inputEvents += 2;
        break;
    }
    case Kind::Tap: {
        const int dots = int(screen->controls().lbl.size());
        // Picks among the dots and six more targets. Example with 18 dots: arg 20 gives 20 % 24 =
        // 20, which is dots + 2, so Command3 is tapped; dots + 5 taps the dot due, wrapped modulo
        // the dot count. aim is never called here, so hit stays false.
        const std::uint32_t choice = action.arg % std::uint32_t(dots + 6);
        QWidget* widget = nullptr;
        if (choice < std::uint32_t(dots))
            widget = screen->controls().lbl[choice];
        else if (choice == std::uint32_t(dots))
            widget = screen->controls().Command1;
        else if (choice == std::uint32_t(dots + 1))
            widget = screen->controls().Command2;
        else if (choice == std::uint32_t(dots + 2))
            widget = screen->controls().Command3;
        else if (choice == std::uint32_t(dots + 3))
            widget = screen->controls().Picture1;
        else if (choice == std::uint32_t(dots + 4))
            widget = screen->controls().Label3[0];
        else
            widget = screen->controls().lbl[std::size_t(screen->dotGame().nextIndex() %
                                                        (screen->dotGame().lastIndex() + 1))];
        // Qt Test stamps mouse events with a clock ahead of the one touch events
        // carry, so a tap after a click may be taken for a double-click: the
        // outcome of a tap is not judged, only the rules after it.
        tap(screen, widget);
        break;
    }
    }
    // lastMove records whether the latest input was by pointer or by key; checkRing uses it to
    // decide whether a ring may show.
    if (MonkeyAction::isClick(action.kind) || action.kind == Kind::Tap) {
        lastMove = LastMove::Pointer;
    } else {
        switch (action.kind) {
        case Kind::TypeAnswer:
            // A click into the box, then writing in it.
            if (before.target)
                lastMove = LastMove::Pointer;
            break;
        case Kind::BoardKey:
            lastMove = LastMove::Key;
            break;
        case Kind::NavigateKey: {
            // A key in the answer box is writing, except Tab and Shift+Tab.
            const NavKey& key = kNavigationKeys[action.arg % std::size(kNavigationKeys)];
            const bool tab = key.code == Qt::Key_Tab || key.code == Qt::Key_Backtab;
            // Any navigation key pressed outside the answer box counts as a key. Inside the box
            // only Tab and Shift+Tab do; the rest leave lastMove Unknown.
            lastMove = tab || !focusInLineEdit ? LastMove::Key : LastMove::Unknown;
            break;
        }
        case Kind::TypeText:
        case Kind::CommitText:
        case Kind::PressKey:
        case Kind::PeekWithEventsDuringWait:
        case Kind::PeekWithEventsWaiting:
            lastMove = LastMove::Unknown;
            break;
        default: // Tick, ToggleWindowState, CloseAndReopen, and the pointer moves above
            break;
        }
    }
    // No key but those typed into the answer box.
    const bool withoutKeys = lastMove == LastMove::Pointer || action.kind == Kind::Tick ||
                             action.kind == Kind::ToggleWindowState;
    // Computed before settle. It holds when the screen is already gone, no wait was reached, and
    // the queued events of a peek that hit its target closed the screen.
    const bool closedInPeek = (before.screen.isNull() || before.screen->isClosed()) &&
                              reached.peeks == peeksBefore &&
                              action.kind == Kind::PeekWithEventsWaiting && before.hit;

    settle();
    // More than one wait in one action means a peek ran inside another.
    if (reached.peeks > peeksBefore + 1)
        ++reached.nestedPeeks;
    if (closedInPeek)
        ++reached.closedDuringPeek;
    // Only a close the player made itself is followed by a reopen. Any other loss of the screen
    // leaves zero screens, which checkRules then reports.
    if (Screens::openScreens().isEmpty() && closeRequested)
        openAndWait(int(action.arg % kCatalogueSize)); // the player starts the game again
    else if (before.screen.isNull() || before.screen->isClosed())
        ++reached.moves;
    // Rules broken during the action, such as a cue heard at the wrong moment, take precedence
    // over the checks below.
    if (!broken.isEmpty())
        return broken.first();
    // Counted when the ring stands on the board after the action.
    if (const PuzzleScreen* now = openScreen();
        now && now->focusRing()->target() == now->boardFocus())
        ++reached.ringOnDot;
    // Ticks, window changes and pointer moves must not hand the focus to the board; it may only
    // arrive by keys.
    if (const PuzzleScreen* now = openScreen(); withoutKeys && now && now == before.screen &&
                                                !before.boardFocused &&
                                                now->boardFocus()->hasFocus())
        return QStringLiteral("the board by Tab or Shift+Tab only: it took the focus on %1")
            .arg(action.describe());
    // The general rules come first, then the rule specific to this action.
    QString rule = checkRules();
    if (!rule.isEmpty())
        return rule;
    return checkOutcome(action, before);
}

// --- Rules --------------------------------------------------------------

QString MonkeyPlayer::checkRules() const
{
    const QList<PuzzleScreen*> open = Screens::openScreens();
    if (open.size() != 1)
        return QStringLiteral("one screen open: %1 open").arg(open.size());
    // Tooltips and popups are left out; any other visible top-level window, a dialog for instance,
    // breaks the rule.
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget->isVisible() && type != Qt::ToolTip && type != Qt::Popup)
            ++windows;
    }
    if (windows != 1)
        return QStringLiteral("no other window: %1 top-level windows shown").arg(windows);
    QString rule = checkRing();
    if (rule.isEmpty())
        rule = checkScreen(*open.first());
    // extraRule, set from outside, runs only after every built-in rule has passed.
    if (!rule.isEmpty() || !extraRule)
        return rule;
    return extraRule(*open.first());
}

// The focus ring: at most one in the whole program; on the board only while
// the board has the focus, and then round the dot label the focus stands on.
QString MonkeyPlayer::checkRing() const
{
    // Rings are counted across every top-level window, not just the open screen.
    int rings = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (FocusRing* ring : top->findChildren<FocusRing*>())
            if (ring->isVisible())
                ++rings;
    if (rings > 1)
        return QStringLiteral("at most one ring: %1 shown").arg(rings);
    PuzzleScreen* screen = openScreen();
    if (!screen)
        return {};
    const FocusRing* ring = screen->focusRing();
    const BoardFocus* board = screen->boardFocus();
    const int last = screen->dotGame().lastIndex();
    // After a key, a board that has the focus must show its ring.
    if (board->hasFocus() && lastMove == LastMove::Key && !ring->isVisible())
        return QStringLiteral("ring on the board: the board has the focus after a key, no ring "
                              "shows");
    if (!ring->isVisible())
        return {};
    // After a pointer move no ring may show at all.
    if (lastMove == LastMove::Pointer)
        return QStringLiteral("no ring after a click or a tap: it stands round %1")
            .arg(ring->target() ? ring->target()->objectName() : QStringLiteral("nothing"));
    QWidget* target = ring->target();
    // The ring and the focus must be on the same widget.
    if (!target || target != QApplication::focusWidget())
        return QStringLiteral("ring with the focus: it stands round %1, the focus is on %2")
            .arg(target ? target->objectName() : QStringLiteral("nothing"),
                 QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                             : QStringLiteral("nothing"));
    const QWidget* around = target;
    if (target == board) {
        if (!board->hasFocus())
            return QStringLiteral("ring on the board only with the focus");
        // The current dot must lie in 0 to lastIndex, or currentLabel would name no label.
        if (board->current() < 0 || board->current() > last)
            return QStringLiteral("ring on a dot label: it stands on dot %1 of 0 to %2")
                .arg(board->current())
                .arg(last);
        around = board->currentLabel();
    }
    // The control's rectangle in the screen's coordinates; the ring must exceed it by kReach on
    // every side. Example: a 40 by 20 control at 100,50 needs the ring at 100 - kReach, 50 -
    // kReach, sized 40 + 2 kReach by 20 + 2 kReach.
    const QRect area(around->mapTo(screen, QPoint(0, 0)), around->size());
    if (ring->geometry() !=
        area.adjusted(-FocusRing::kReach, -FocusRing::kReach, FocusRing::kReach, FocusRing::kReach))
        return QStringLiteral("ring round its control: ring at %1,%2 %3x%4, %5 at %6,%7")
            .arg(ring->x())
            .arg(ring->y())
            .arg(ring->width())
            .arg(ring->height())
            .arg(around->objectName())
            .arg(area.x())
            .arg(area.y());
    return {};
}

QString MonkeyPlayer::checkScreen(const PuzzleScreen& screen) const
{
    // Checks the screen's invariants in order and returns the first one broken, tagged with its
    // Form number, which is the catalogue row plus one.
    const DotGame& game = screen.dotGame();
    const int last = game.lastIndex();
    const int next = game.nextIndex();
    const int row = screen.catalogueIndex();
    auto fail = [&](const QString& rule, const QString& details) {
        return QStringLiteral("%1: %2 (on Form%3)").arg(rule, details).arg(row + 1);
    };

    // The dot game.
    if (last != screen.definition().lastIndex())
        return fail(
            QStringLiteral("lastIndex"),
            QStringLiteral("%1, the row has %2").arg(last).arg(screen.definition().lastIndex()));
    // Dots 0 and 1 are joined from the start, so nextIndex runs from 2, when the player has joined
    // nothing, to lastIndex + 1, when every dot is joined.
    if (next < 2 || next > last + 1)
        return fail(QStringLiteral("nextIndex in range"),
                    QStringLiteral("%1 with lastIndex %2").arg(next).arg(last));
    // The joined dots must be exactly 2 to nextIndex - 1. The check runs up to kMaxDotIndex so
    // that no index beyond lastIndex reads as joined either.
    for (int i = 2; i <= DotGame::kMaxDotIndex; ++i) {
        const bool expected = i < next;
        if (game.visited(i) != expected)
            return fail(QStringLiteral("joined dots a prefix"),
                        QStringLiteral("visited(%1) is %2 with nextIndex %3")
                            .arg(i)
                            .arg(!expected)
                            .arg(next));
    }

    // The drawing: the first segment, then one per dot joined, as one path.
    const auto& segments = screen.controls().surface->segments();
    // One segment per joined dot after dot 0. Example: nextIndex 2 gives the single segment from
    // dot 0 to dot 1; nextIndex 5 gives four segments, the last ending at dot 4.
    if (int(segments.size()) != next - 1)
        return fail(QStringLiteral("lines match the dots"),
                    QStringLiteral("%1 segments with nextIndex %2").arg(segments.size()).arg(next));
    for (int k = 0; k < int(segments.size()); ++k) {
        // Each segment must start where the previous one ended, so the lines form one path.
        const QPointF from =
            k == 0 ? centreOf(screen.controls().lbl[0]) : segments[std::size_t(k - 1)].to;
        const QPointF to = centreOf(screen.controls().lbl[std::size_t(k) + 1]);
        if (segments[std::size_t(k)].from != from || segments[std::size_t(k)].to != to)
            return fail(QStringLiteral("lines match the dots"),
                        QStringLiteral("segment %1 runs %2-%3, expected %4-%5")
                            .arg(k)
                            .arg(pointText(segments[std::size_t(k)].from),
                                 pointText(segments[std::size_t(k)].to), pointText(from),
                                 pointText(to)));
    }
    // Since nextIndex is at least 2, there is at least one segment, and back() has an element.
    if (screen.controls().surface->currentPoint() != segments.back().to)
        return fail(QStringLiteral("lines match the dots"),
                    QStringLiteral("current point is not the end of the last line"));

    // The dot labels stay where the set-up put them.
    if (int(screen.controls().lbl.size()) != last + 1)
        return fail(QStringLiteral("dot labels"),
                    QStringLiteral("%1 labels").arg(screen.controls().lbl.size()));
    // Crescendo numbers dot i as i; otherwise dot i reads lastIndex - i, so dot 2 of 18 reads
    // "15".
    const bool crescendo = screen.definition().numberingOrder == NumberingOrder::Crescendo;
    for (int i = 0; i <= last; ++i) {
        const TwipsLabel* label = screen.controls().lbl[std::size_t(i)];
        const QPoint dot = screen.definition().dots[std::size_t(i)];
        // Each label must be shown at its defined twips position and enabled only from dot 2 on,
        // with its Shape1 marker hidden.
        if (!label->isVisible() || label->isEnabled() != (i >= 2) ||
            label->leftTwips() != dot.x() || label->topTwips() != dot.y() ||
            label->text() != QString::number(crescendo ? i : last - i) ||
            screen.controls().Shape1[std::size_t(i)]->isVisible())
            return fail(QStringLiteral("dot labels"),
                        QStringLiteral("lbl(%1) shown %2, enabled %3, at %4,%5, \"%6\"")
                            .arg(i)
                            .arg(label->isVisible())
                            .arg(label->isEnabled())
                            .arg(label->leftTwips())
                            .arg(label->topTwips())
                            .arg(label->text()));
    }
    // The shadow copies sit 25 twips right of and below the title, and 15 twips right of and below
    // the caption.
    if (screen.controls().Label1[1]->leftTwips() != screen.controls().Label1[0]->leftTwips() + 25 ||
        screen.controls().Label1[1]->topTwips() != screen.controls().Label1[0]->topTwips() + 25 ||
        screen.controls().Label3[1]->leftTwips() != screen.controls().Label3[0]->leftTwips() + 15 ||
        screen.controls().Label3[1]->topTwips() != screen.controls().Label3[0]->topTwips() + 15)
        return fail(QStringLiteral("shadow offsets"),
                    QStringLiteral("title or caption copy moved"));
    if (!screen.controls().Command1->isVisible() || !screen.controls().Command3->isVisible() ||
        !screen.controls().Frame1->isVisible() || !screen.controls().Label3[0]->isVisible() ||
        !screen.controls().Label3[1]->isVisible())
        return fail(QStringLiteral("side panel shown"),
                    QStringLiteral("a control of the side panel is hidden"));

    // The answer timer and what goes with each of its states.
    const IntervalTimer& timer = *screen.controls().Timer1;
    // The interval is either 0 or the poll period. An interval of 0 must keep the enabled flag
    // set, and the timer ticks exactly in the Polling state.
    if (timer.interval() != 0 && timer.interval() != AnswerPanel::kPollMilliseconds)
        return fail(QStringLiteral("answer timer state"),
                    QStringLiteral("interval %1").arg(timer.interval()));
    if (timer.interval() == 0 && !timer.isEnabled())
        return fail(QStringLiteral("answer timer state"),
                    QStringLiteral("interval 0 with the flag cleared"));
    const AnswerTimerState state = answerTimerState(timer);
    if (timer.isTicking() != (state == AnswerTimerState::Polling))
        return fail(
            QStringLiteral("answer timer state"),
            QStringLiteral("%1 but ticking is %2").arg(stateName(state)).arg(timer.isTicking()));
    const bool panel = screen.controls().Frame2->isVisible();
    const bool next2 = screen.controls().Command2->isVisible();
    const bool picture = screen.controls().Image1->isVisible();
    const QString shown = QStringLiteral("timer %1, panel %2, Command2 %3, Image1 %4, box \"%5\"")
                              .arg(stateName(state))
                              .arg(panel)
                              .arg(next2)
                              .arg(picture)
                              .arg(screen.controls().Text1->text().left(20));
    // Each state allows only some of the panel, Command2 and Image1.
    switch (state) {
    case AnswerTimerState::AtRest:
        if (panel || next2 || picture || !screen.controls().Text1->text().isEmpty())
            return fail(QStringLiteral("AtRest: panel hidden, box empty"), shown);
        break;
    case AnswerTimerState::Polling:
        if (next2 || picture)
            return fail(QStringLiteral("Polling: no picture, no next-puzzle button"), shown);
        break;
    case AnswerTimerState::Stopped:
        if (!next2 || !panel)
            return fail(QStringLiteral("Stopped: panel and next-puzzle button shown"), shown);
        break;
    }
    // Image1 shows exactly when the timer is Stopped and kRevealed is still set, that is, no peek
    // has hidden the picture since the right answer.
    if (picture != (state == AnswerTimerState::Stopped && screen.property(kRevealed).toBool()))
        return fail(QStringLiteral("Image1 shown after the right answer until a peek or restart"),
                    shown);
    // Label2 and Text1 show exactly when the panel does.
    if (screen.controls().Label2->isVisible() != panel ||
        screen.controls().Text1->isVisible() != panel)
        return fail(QStringLiteral("panel contents"), shown);

    // The peek button: from the first completion for as long as the screen is open.
    if (screen.controls().Picture1->isVisible() != screen.property(kCompleted).toBool())
        return fail(QStringLiteral("Picture1 shown iff a figure was completed"),
                    QStringLiteral("Picture1 %1, completed %2")
                        .arg(screen.controls().Picture1->isVisible())
                        .arg(screen.property(kCompleted).toBool()));
    return {};
}

// What this one action must have done, where it landed on its control.
QString MonkeyPlayer::checkOutcome(const MonkeyAction& action, const Before& before) const
{
    using Kind = MonkeyAction::Kind;
    PuzzleScreen* screen = before.screen;
    // An action is judged only when it hit its target and its screen is still the open one;
    // otherwise only the rules apply.
    if (!before.hit || !screen || screen->isClosed() || openScreen() != screen)
        return {};
    const DotGame& board = screen->dotGame();
    const AnswerTimerState state = answerTimerState(*screen->controls().Timer1);
    auto fail = [&](const QString& rule, const QString& details) {
        return QStringLiteral("%1: %2 (on Form%3)")
            .arg(rule, details)
            .arg(screen->catalogueIndex() + 1);
    };
    // A restart sets nextIndex back to 2, empties the box and hides the panel. The timer stays
    // AtRest if it was there, and polls otherwise.
    auto restarted = [&](const QString& rule) -> QString {
        const AnswerTimerState expected = before.timer == AnswerTimerState::AtRest
                                              ? AnswerTimerState::AtRest
                                              : AnswerTimerState::Polling;
        if (board.nextIndex() != 2 || !screen->controls().Text1->text().isEmpty() ||
            state != expected || screen->controls().Frame2->isVisible())
            return fail(rule,
                        QStringLiteral("nextIndex %1, box \"%2\", timer %3 (expected %4), panel %5")
                            .arg(board.nextIndex())
                            .arg(screen->controls().Text1->text().left(20), stateName(state),
                                 stateName(expected))
                            .arg(screen->controls().Frame2->isVisible()));
        return {};
    };

    // An arrow is judged only by its destination, and only while the board keeps the focus.
    if (action.kind == Kind::BoardKey && !before.boardPress) {
        if (screen->boardFocus()->hasFocus() && screen->boardFocus()->current() != before.arrowTo)
            return fail(QStringLiteral("an arrow leads to the nearest dot that way"),
                        QStringLiteral("from dot %1 to dot %2, expected dot %3")
                            .arg(before.ringDot)
                            .arg(screen->boardFocus()->current())
                            .arg(before.arrowTo));
        return {};
    }
    // A press on an enabled dot other than the due one must send the focus back to dot 1.
    if (action.kind == Kind::BoardKey && before.dot >= 2 && before.dot != before.nextIndex &&
        screen->boardFocus()->current() != 1)
        return fail(QStringLiteral("after a wrong dot the focus goes back to dot 1"),
                    QStringLiteral("it stands on dot %1").arg(screen->boardFocus()->current()));

    switch (action.kind) {
    case Kind::BoardKey:
    case Kind::ClickDueDot:
    case Kind::ClickDot:
        // Dots 0 and 1 are disabled, so a click on them must leave nextIndex as it was.
        if (before.dot < 2)
            return before.nextIndex == board.nextIndex()
                       ? QString()
                       : fail(QStringLiteral("dots 0 and 1 take no clicks"),
                              QStringLiteral("dot %1 changed nextIndex").arg(before.dot));
        if (before.dot == before.nextIndex) {
            // A double-click on the dot due joins it once: its second press is no click.
            if (board.nextIndex() != before.nextIndex + 1)
                return fail(QStringLiteral("a click on the dot due joins it once"),
                            QStringLiteral("%1 on dot %2: nextIndex %3 -> %4")
                                .arg(action.doubleClick ? "double-click" : "click")
                                .arg(before.dot)
                                .arg(before.nextIndex)
                                .arg(board.nextIndex()));
            // When this click completed the figure, the peek button must show, the panel must be
            // open and the timer must have left AtRest.
            if (board.nextIndex() == board.lastIndex() + 1 &&
                (!screen->controls().Picture1->isVisible() ||
                 !screen->controls().Frame2->isVisible() || state == AnswerTimerState::AtRest))
                return fail(QStringLiteral("completion shows the peek and opens the panel"),
                            QStringLiteral("Picture1 %1, panel %2, timer %3")
                                .arg(screen->controls().Picture1->isVisible())
                                .arg(screen->controls().Frame2->isVisible())
                                .arg(stateName(state)));
            return {};
        }
        if (action.doubleClick)
            return {}; // a wrong first click restarts; the second lands on a fresh board
        // A click on any other dot restarts the board.
        return restarted(QStringLiteral("a wrong click restarts the board"));
    case Kind::ClickRestart:
        return restarted(QStringLiteral("Command1 restarts the board"));
    case Kind::ClickAnswerButton:
    case Kind::ClickAnswerLabel: {
        // The panel opens with the focus in the box. A stopped timer stays stopped; any other
        // state goes to polling.
        AnswerTimerState expected = before.timer == AnswerTimerState::Stopped
                                        ? AnswerTimerState::Stopped
                                        : AnswerTimerState::Polling;
        // If the right word was already in the box, a real tick during the click may stop the
        // timer.
        if (expected == AnswerTimerState::Polling && before.rightText &&
            state == AnswerTimerState::Stopped)
            expected = AnswerTimerState::Stopped; // a real tick came after the panel opened
        if (!screen->controls().Frame2->isVisible() ||
            screen->focusWidget() != screen->controls().Text1 || state != expected)
            return fail(QStringLiteral("the answer button opens the panel"),
                        QStringLiteral("panel %1, focus on %2, timer %3 -> %4")
                            .arg(screen->controls().Frame2->isVisible())
                            .arg(screen->focusWidget() ? screen->focusWidget()->objectName()
                                                       : QStringLiteral("nothing"),
                                 stateName(before.timer), stateName(state)));
        return {};
    }
    case Kind::Tick:
        // A tick sent while the timer was not ticking is not judged.
        if (!before.ticking)
            return {};
        // The timer stops exactly when the box held the right word.
        if (before.rightText != (state == AnswerTimerState::Stopped))
            return fail(QStringLiteral("a tick takes exactly the right word"),
                        QStringLiteral("box \"%1\", timer %2")
                            .arg(screen->controls().Text1->text().left(20), stateName(state)));
        return {};
    case Kind::TypeAnswer: {
        const QString& word = screen->definition().answerWord;
        const QString expected = action.arg % 2 ? word.toUpper() : word;
        // The box must hold exactly the word as typed, Ctrl+A having selected what was there
        // before.
        if (screen->controls().Text1->text() != expected)
            return fail(QStringLiteral("typing reaches the answer box"),
                        QStringLiteral("box \"%1\", typed \"%2\"")
                            .arg(screen->controls().Text1->text().left(20), expected));
        return {};
    }
    default:
        return {};
    }
}
