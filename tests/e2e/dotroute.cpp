// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// dotroute CATALOGUE_INDEX: the arrow keys that lead the board's focus from each
// dot to the next one due, for the keyboard test. The screen is built as the
// game builds it (offscreen), and each route is a shortest one through the
// moves the game itself makes for an arrow key. Prints one line per step, from
// dot 1 to dot 2, dot 2 to dot 3, ... as X key names ("Right Down"), and
// "FROM TO" before them.

#include "platform/twipslabel.h"
#include "screen/dotnavigation.h"
#include "screen/puzzlescreen.h"

#include <QApplication>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>

namespace {

using DotNavigation::Direction;
constexpr std::array<std::pair<Direction, const char*>, 4> kArrows{{
    {Direction::Left, "Left"},
    {Direction::Right, "Right"},
    {Direction::Up, "Up"},
    {Direction::Down, "Down"},
}};

QString route(const std::vector<QPointF>& centres, int from, int to)
{
    std::map<int, std::pair<int, const char*>> cameFrom{{from, {from, nullptr}}};
    std::deque<int> queue{from};
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        if (at == to)
            break;
        for (const auto& [direction, name] : kArrows) {
            const int next = DotNavigation::nearestDot(centres, at, direction);
            if (cameFrom.emplace(next, std::pair{at, name}).second)
                queue.push_back(next);
        }
    }
    if (!cameFrom.count(to)) {
        std::fprintf(stderr, "dotroute: no way from dot %d to dot %d\n", from, to);
        std::exit(1);
    }
    QStringList keys;
    for (int at = to; at != from; at = cameFrom[at].first)
        keys.prepend(QString::fromLatin1(cameFrom[at].second));
    return keys.join(QLatin1Char(' '));
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dotroute CATALOGUE_INDEX\n");
        return 2;
    }
    PuzzleScreen screen(std::atoi(argv[1]));
    screen.SetUpBoard();
    std::vector<QPointF> centres;
    for (const TwipsLabel* label : screen.controls().lbl)
        centres.push_back(QRectF(label->geometry()).center());
    for (int to = 2; to < int(centres.size()); ++to)
        std::printf("%d %d %s\n", to - 1, to, qPrintable(route(centres, to - 1, to)));
    return 0;
}
