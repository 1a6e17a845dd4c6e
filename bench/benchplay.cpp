// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time of the game's own work, in-process, on a real X display: a right dot
// click from the mouse event to the repainted line, over whole figures on every
// screen, SetUpBoard() and RestartBoard() on the largest puzzle (Form6), and
// the next-puzzle button's click to the new window's first frame, for the first
// puzzle built in and for the same puzzle read from a file. Prints table rows.
// The sound service is the real one.

#include "app/game.h"
#include "catalogue/puzzlecatalogue.h"
#include "library/puzzlelibrary.h"
#include "platform/drawingsurface.h"
#include "platform/graphicalbutton.h"
#include "platform/twipslabel.h"
#include "puzzlefile/puzzlefile.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "support/playing.h"
#include "support/testdoubles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kForm6 = 5;

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(std::lround(p * double(v.size() - 1))))];
}

void closeAll()
{
    closeAllScreens();
    QCoreApplication::processEvents();
}

// Notes the first paint of a puzzle screen other than the one given.
class FirstPaintOfAnother : public QObject {
public:
    explicit FirstPaintOfAnother(QObject* current) : current(current) {}
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            const QObject* window =
                watched->isWidgetType() ? static_cast<QWidget*>(watched)->window() : nullptr;
            painted = window && window != current && qobject_cast<const PuzzleScreen*>(window);
        }
        return false;
    }

private:
    const QObject* current;
};

// From the click on the next-puzzle button of an answered Form2 to the first
// paint of the window the draw opens, in ms; the draw is r.
double nextToFirstFrame(double r, SeededRandom& random)
{
    PuzzleScreen* screen = Screens::open(1);
    if (!QTest::qWaitForWindowExposed(screen))
        return -1;
    QTest::qWait(30);
    screen->showNextButton();
    QCoreApplication::processEvents();
    GraphicalButton* next = screen->controls().Command2;
    FirstPaintOfAnother watch(screen);
    qApp->installEventFilter(&watch);
    random.script = {r};
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(next, Qt::LeftButton);
    while (!watch.painted && clock.elapsed() < 2000)
        QCoreApplication::processEvents();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&watch);
    closeAll();
    return watch.painted ? ms : -1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    setUpApplication();
    installGame();

    std::vector<double> clicks;
    int unpainted = 0;
    constexpr int kRounds = 5;
    for (int round = 0; round < kRounds; ++round) {
        for (int row = 0; row < 11; ++row) {
            PuzzleScreen* screen = Screens::open(row);
            if (!QTest::qWaitForWindowExposed(screen))
                return 1;
            QTest::qWait(50);
            PaintCounter counter;
            screen->controls().surface->installEventFilter(&counter);
            QWindow* window = screen->windowHandle();
            for (int i = 2; i <= screen->dotGame().lastIndex(); ++i) {
                TwipsLabel* label = screen->controls().lbl[std::size_t(i)];
                const QPoint pos = label->mapTo(screen, label->rect().center());
                const int before = counter.paints;
                QElapsedTimer clock;
                clock.start();
                // Through the window system interface, as a real click comes in.
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, pos);
                while (counter.paints == before && clock.elapsed() < 100)
                    QCoreApplication::processEvents();
                const double ms = double(clock.nsecsElapsed()) / 1e6;
                if (counter.paints == before)
                    ++unpainted;
                else
                    clicks.push_back(ms);
                QTest::qWait(5); // a child's pace; lets the sound worker take the cue
            }
            screen->controls().surface->removeEventFilter(&counter);
            closeAll();
        }
    }

    // Set-up on fresh Form6 screens (not shown), restart on a shown one.
    std::vector<double> setUps, restarts;
    for (int i = 0; i < 50; ++i) {
        PuzzleScreen screen(kForm6);
        QElapsedTimer clock;
        clock.start();
        screen.SetUpBoard();
        setUps.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    PuzzleScreen* screen = Screens::open(kForm6);
    if (!QTest::qWaitForWindowExposed(screen))
        return 1;
    for (int i = 0; i < 50; ++i) {
        for (int d = 2; d <= 9; ++d)
            screen->DotClicked(d); // half a figure drawn
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        screen->RestartBoard();
        restarts.push_back(double(clock.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }
    closeAll();

    // The next puzzle: Form1 built in, against Form1 written to a file and read
    // back when it is drawn, in turn.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("casa.plimbora"));
    if (!writePuzzleFile(PuzzleCatalogue::row(0), file))
        return 1;
    PuzzleLibrary library = PuzzleLibrary::scan({folder.path()});
    PuzzleLibrary::setShared(&library);
    SeededRandom random;
    setSharedRandom(&random);
    const int puzzles = library.count();
    std::vector<double> builtInMoves, fileMoves;
    for (int i = 0; i < 40; ++i) {
        const double builtIn = nextToFirstFrame(0.5 / (puzzles + 1), random);
        const double fromFile = nextToFirstFrame((puzzles - 0.5) / (puzzles + 1), random);
        if (builtIn < 0 || fromFile < 0)
            return 1;
        if (i >= 4) { // the first few warm the caches
            builtInMoves.push_back(builtIn);
            fileMoves.push_back(fromFile);
        }
    }
    setSharedRandom(nullptr);
    PuzzleLibrary::setShared(nullptr);
    const double builtInMs = percentile(builtInMoves, 0.5), fileMs = percentile(fileMoves, 0.5);

    std::printf("| right dot click to repainted line, median of %zu (ms) | %.2f | | | << 16.7 |\n",
                clicks.size(), percentile(clicks, 0.5));
    std::printf(
        "| right dot click to repainted line, 99th percentile (ms) | %.2f | | | << 16.7 |\n",
        percentile(clicks, 0.99));
    if (unpainted)
        std::printf("| clicks with no repaint within 100 ms | %d | | | 0 |\n", unpainted);
    std::printf("| SetUpBoard() on Form6, median of %zu (ms) | %.3f | | | |\n", setUps.size(),
                percentile(setUps, 0.5));
    std::printf("| RestartBoard() on Form6, median of %zu (ms) | %.3f | | | |\n", restarts.size(),
                percentile(restarts, 0.5));
    std::printf(
        "| next-puzzle click to the new window's first frame, Form1 from a file / built in, "
        "median of %zu (ms) | %.2f / %.2f | | %.2fx | <= 1.10x |\n",
        fileMoves.size(), fileMs, builtInMs, fileMs / builtInMs);
    return 0;
}
