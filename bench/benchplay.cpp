// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time of the game's own work, in-process, on a real X display: a right dot
// click from the mouse event to the repainted line, over whole figures on every
// screen, and SetUpBoard() and RestartBoard() on the largest puzzle (Form6).
// Prints table rows. The sound service is the real one.

#include "app/game.h"
#include "platform/drawingsurface.h"
#include "platform/twipslabel.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "support/playing.h"

#include <QApplication>
#include <QElapsedTimer>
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
    return 0;
}
