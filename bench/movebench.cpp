// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A day in a classroom: the game left open while puzzle after puzzle is solved.
// Plays the given number of moves to the next puzzle (2,000 by default) through
// the game's own objects, under the program's own event loop and with the real
// sound service, and prints the resident memory and the heap in use every 100
// moves. Each move draws the whole figure dot by dot, types the answer, lets the
// answer check find it and clicks the next-puzzle button, as a child would.
// Given a folder of puzzle files, the game draws among those too, each read
// from its file when it is drawn.
//
//   plimbora-movebench [moves] [puzzle folder]

#include "app/game.h"
#include "library/puzzlelibrary.h"
#include "platform/graphicalbutton.h"
#include "platform/intervaltimer.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "support/playing.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

constexpr int kEvery = 100;

double residentMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

double heapInUseMb()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

struct Sample {
    int moves;
    double rss;
    double heap;
};

class Day : public QObject {
public:
    explicit Day(int moves) : total(moves) {}

    void start()
    {
        QTimer::singleShot(0, this, [this] { step(); });
    }
    bool failed() const { return failure; }
    const std::vector<Sample>& samples() const { return curve; }

private:
    // One move per pass of the event loop, so that whatever the game leaves for
    // the loop (deferred deletes, paints, the window system's replies) is handled
    // between moves, as it is when a child plays.
    void step()
    {
        const QList<PuzzleScreen*> open = Screens::openScreens();
        if (open.size() != 1) {
            std::fprintf(stderr, "movebench: %lld screens open after %d moves\n",
                         static_cast<long long>(open.size()), done);
            failure = true;
            QCoreApplication::exit(1);
            return;
        }
        if (done % kEvery == 0)
            curve.push_back({done, residentMb(), heapInUseMb()});
        if (done == total) {
            open.first()->close();
            return; // the last window closed ends the loop
        }
        PuzzleScreen* screen = open.first();
        if (!QTest::qWaitForWindowExposed(screen)) {
            std::fprintf(stderr, "movebench: screen not shown after %d moves\n", done);
            failure = true;
            QCoreApplication::exit(1);
            return;
        }
        playWholeFigure(screen);
        QTest::keyClicks(screen->controls().Text1, screen->definition().answerWord);
        // What the answer timer's next tick does.
        emit screen->controls().Timer1->tick();
        // A draw of the extra value leaves the screen as it is: click again.
        const QPointer<PuzzleScreen> old(screen);
        while (old && !old->isClosed())
            click(screen->controls().Command2);
        ++done;
        QTimer::singleShot(0, this, [this] { step(); });
    }

    const int total;
    int done = 0;
    bool failure = false;
    std::vector<Sample> curve;
};

} // namespace

int main(int argc, char* argv[])
{
    const int moves = argc > 1 ? std::max(kEvery, std::atoi(argv[1])) / kEvery * kEvery : 2000;
    QApplication app(argc, argv);
    setUpApplication();
    installGame();
    PuzzleLibrary library =
        argc > 2 ? PuzzleLibrary::scan({QString::fromLocal8Bit(argv[2])}) : PuzzleLibrary();
    PuzzleLibrary::setShared(&library);
    startGame();
    Day day(moves);
    day.start();
    const int code = app.exec();
    if (code != 0 || day.failed())
        return 1;

    if (argc > 2)
        std::printf("among %d puzzles, %zu of them left out\n", library.count(),
                    library.rejected().size());
    const std::vector<Sample>& curve = day.samples();
    std::printf("moves | resident memory (MB) | heap in use (MB)\n");
    for (const Sample& s : curve)
        std::printf("%5d | %8.2f | %8.2f\n", s.moves, s.rss, s.heap);
    // The first hundred moves fill the caches every program has (fonts, pictures,
    // the window system's buffers); from then on a game that keeps nothing of a
    // closed screen stays flat.
    double low = 1e9, high = 0, heapLow = 1e9, heapHigh = 0;
    for (const Sample& s : curve) {
        if (s.moves < kEvery)
            continue;
        low = std::min(low, s.rss);
        high = std::max(high, s.rss);
        heapLow = std::min(heapLow, s.heap);
        heapHigh = std::max(heapHigh, s.heap);
    }
    const double perMove = (curve.back().rss - curve[1].rss) * 1024.0 / std::max(1, moves - kEvery);
    std::printf("from move %d to move %d: resident memory spread %.2f MB (target: within 1 MB), "
                "heap in use spread %.2f MB, %.1f kB per move\n",
                kEvery, moves, high - low, heapHigh - heapLow, perMove);
    return 0;
}
