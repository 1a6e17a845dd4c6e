// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the game's main() that plays a scripted game with the real
// sound service and the real pause, for the fault tests to run from a program
// directory of their making. It starts the game exactly as the program does,
// plays, answers, peeks and moves on, checks after each step that the game is
// still there and shows no other window, and closes the window at the end: the
// event loop must then end by itself. Exit code 0: the game played on.
//
//   faultdriver play | close-during-peek | close-waiting-for-peek |
//               close-during-move | close-old-during-move | server-comes-back
//
// server-comes-back plays along with a test that takes the sound server away
// and brings it back: it asks for a step cue once the file "gone" appears in
// the directory PLIMBORA_FAULT_SIGNALS, and once more, the first cue after the
// server is back, when the file "back" appears.

#include "app/game.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/picturebox.h"
#include "platform/twipslabel.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "support/testdoubles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <thread>

namespace {

int failures = 0;
// Seeded, so that the next-puzzle button is known to move on its first click;
// the sound service and the pause stay the real ones.
SeededRandom* generator = nullptr;

void say(const char* format, const QString& text = {})
{
    std::printf(format, qPrintable(text));
    std::printf("\n");
    std::fflush(stdout);
}

void expect(bool ok, const char* what)
{
    if (!ok) {
        ++failures;
        say("FAIL: %s", QString::fromUtf8(what));
    }
}

PuzzleScreen* current()
{
    const QList<PuzzleScreen*> open = Screens::openScreens();
    return open.size() == 1 ? open.first() : nullptr;
}

// No message box, no dialog: the game's one window and nothing else.
void expectOnlyTheGame()
{
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowType() != Qt::ToolTip)
            ++windows;
    expect(windows == 1 && current(), "exactly the game's window is shown");
}

void clickOn(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
    // Room for the sound worker to take the request, as between a child's clicks.
    QTest::qWait(30);
}

void playFigure(PuzzleScreen* screen)
{
    for (int i = 2; i <= screen->dotGame().lastIndex(); ++i)
        clickOn(screen->controls().lbl[std::size_t(i)]);
    expect(screen->dotGame().nextIndex() == screen->dotGame().lastIndex() + 1,
           "the figure is completed");
    expect(screen->controls().Picture1->isVisible() && screen->controls().Frame2->isVisible(),
           "completion shows the peek and the panel");
    expectOnlyTheGame();
}

void answer(PuzzleScreen* screen)
{
    screen->controls().Text1->setFocus();
    QTest::keyClicks(screen->controls().Text1, screen->definition().answerWord);
    // The real answer timer ticks every 400 ms.
    QElapsedTimer wait;
    wait.start();
    while (!screen->controls().Command2->isVisible() && wait.elapsed() < 5000)
        QTest::qWait(20);
    expect(screen->controls().Command2->isVisible(), "the right answer is taken");
}

// The next-puzzle button, with a draw that moves on (k = 6: Form7).
PuzzleScreen* moveOn(PuzzleScreen* screen)
{
    QPointer<PuzzleScreen> old(screen);
    generator->script = {0.5};
    clickOn(screen->controls().Command2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    expect(!old || old->isClosed(), "the next-puzzle button moves on");
    PuzzleScreen* next = current();
    expect(next != nullptr, "a new screen is open");
    return next;
}

// Runs on another thread during the peek's wait, when the game's thread handles no events.
void closeLater(const QPointer<PuzzleScreen>& screen, int milliseconds)
{
    std::thread([screen, milliseconds] {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        QMetaObject::invokeMethod(
            qApp,
            [screen] {
                if (screen)
                    screen->close();
            },
            Qt::QueuedConnection);
    }).detach();
}

// Waits, handling events, for the test to create a file in the signal directory.
bool waitForSignal(const QString& name)
{
    const QString path = QDir(qEnvironmentVariable("PLIMBORA_FAULT_SIGNALS")).filePath(name);
    QElapsedTimer wait;
    wait.start();
    while (!QFileInfo::exists(path) && wait.elapsed() < 45000)
        QTest::qWait(10);
    expect(QFileInfo::exists(path), "the test gives its signal");
    return QFileInfo::exists(path);
}

// A step cue from a board set up afresh: the restart is silent, the first dot
// in turn plays the cue.
void askForStepCue(PuzzleScreen* screen)
{
    clickOn(screen->controls().Command1);
    clickOn(screen->controls().lbl[2]);
    expect(screen->dotGame().nextIndex() == 3, "the dot is joined");
}

void serverComesBack(PuzzleScreen* screen)
{
    askForStepCue(screen);
    say("step: ready for the sound server to go");
    if (!waitForSignal(QStringLiteral("gone")))
        return;
    askForStepCue(screen);
    say("step: asked for a cue while the sound server is gone");
    if (!waitForSignal(QStringLiteral("back")))
        return;
    askForStepCue(screen);
    say("step: asked for the first cue since the sound server is back");
    QTest::qWait(1500); // the cue plays to its end
    expectOnlyTheGame();
    screen->close();
}

void script(const QString& scenario)
{
    PuzzleScreen* screen = current();
    expect(screen && QTest::qWaitForWindowExposed(screen), "the first screen is shown");
    if (!screen)
        return;
    if (scenario == QLatin1String("server-comes-back")) {
        serverComesBack(screen);
        return;
    }
    say("step: playing %s", screen->objectName());
    playFigure(screen);
    clickOn(screen->controls().lbl[3]); // out of turn: error cue and restart
    expect(screen->dotGame().nextIndex() == 2, "a wrong click restarts");
    playFigure(screen);
    answer(screen);
    expectOnlyTheGame();

    if (scenario == QLatin1String("close-during-peek")) {
        say("step: closing the window during the peek's wait");
        closeLater(screen, 300);
        clickOn(screen->controls().Picture1);
        return; // the close comes after the peek; the event loop must end
    }
    if (scenario == QLatin1String("close-waiting-for-peek")) {
        say("step: closing the window before the peek pumps events");
        QMetaObject::invokeMethod(screen, &QWidget::close, Qt::QueuedConnection);
        clickOn(screen->controls().Picture1);
        return;
    }
    say("step: peek");
    clickOn(screen->controls().Picture1);
    expect(!screen->controls().Image1->isVisible() && screen->controls().Command2->isVisible(),
           "the peek hides the picture again");

    if (scenario == QLatin1String("close-during-move")) {
        // The close box of whatever window is open once the move is done.
        say("step: closing the new window as the move ends");
        QMetaObject::invokeMethod(
            qApp,
            [] {
                if (PuzzleScreen* open = current())
                    open->close();
            },
            Qt::QueuedConnection);
        generator->script = {0.5};
        clickOn(screen->controls().Command2);
        return;
    }
    if (scenario == QLatin1String("close-old-during-move")) {
        // A close box click on the old window, still waiting when the move runs.
        say("step: closing the old window during the move");
        QMetaObject::invokeMethod(screen, &QWidget::close, Qt::QueuedConnection);
    }
    say("step: moving on");
    screen = moveOn(screen);
    if (!screen)
        return;
    QTest::qWait(50); // any late close request is handled here
    expect(current() == screen, "the new screen stays open");
    say("step: playing %s", screen->objectName());
    playFigure(screen);
    say("step: closing");
    screen->close();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SeededRandom seeded;
    setSharedRandom(&seeded);
    generator = &seeded;
    const QString scenario = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("play");
    setUpApplication();
    installGame();
    startGame();
    QTimer::singleShot(0, &app, [scenario] { script(scenario); });
    // Bounded: a game that does not end once its window is closed is a failure, not a hang.
    QTimer::singleShot(60000, &app, [] {
        expect(false, "the program ends within a minute");
        QCoreApplication::exit(3);
    });
    const int code = app.exec();
    expect(code == 0, "the event loop ends normally");
    expect(Screens::openScreens().isEmpty(), "the program ends with no screen open");
    say(failures == 0 ? "done: the game played on and ended" : "done: failures");
    return failures == 0 ? 0 : 1;
}
