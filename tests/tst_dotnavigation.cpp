// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/dotnavigation.h"

#include <QTest>

using DotNavigation::Direction;
using Points = std::vector<QPointF>;

Q_DECLARE_METATYPE(Direction)

// The choice of the dot an arrow key leads to, on hand-made layouts.
class TestDotNavigation : public QObject {
    Q_OBJECT
private slots:
    void arrowLeadsToTheNearestDotThatWay_data();
    void arrowLeadsToTheNearestDotThatWay();
};

void TestDotNavigation::arrowLeadsToTheNearestDotThatWay_data()
{
    QTest::addColumn<Points>("centres");
    QTest::addColumn<int>("from");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("expected");

    const Points cross{{100, 100}, {200, 100}, {0, 100}, {100, 0}, {100, 200}};
    QTest::newRow("right") << cross << 0 << Direction::Right << 1;
    QTest::newRow("left") << cross << 0 << Direction::Left << 2;
    QTest::newRow("up: y grows downwards") << cross << 0 << Direction::Up << 3;
    QTest::newRow("down") << cross << 0 << Direction::Down << 4;
    QTest::newRow("nothing further right: stays") << cross << 1 << Direction::Right << 1;
    QTest::newRow("nothing further up: stays") << cross << 3 << Direction::Up << 3;

    // Ahead at 100 costs 100; nearer but 40 off to the side costs 30 + 80.
    QTest::newRow("straight ahead beats nearer off to the side")
        << Points{{0, 0}, {100, 0}, {30, 40}} << 0 << Direction::Right << 1;
    QTest::newRow("nearer off to the side wins when the one ahead is far")
        << Points{{0, 0}, {300, 0}, {30, 40}} << 0 << Direction::Right << 2;
    QTest::newRow("a dot level with it is not right of it")
        << Points{{0, 0}, {0, 50}} << 0 << Direction::Right << 0;
    QTest::newRow("a dot level with it is below it")
        << Points{{0, 0}, {0, 50}} << 0 << Direction::Down << 1;
    QTest::newRow("a tie goes to the lower index")
        << Points{{0, 0}, {50, 10}, {50, -10}} << 0 << Direction::Right << 1;
    QTest::newRow("a tie goes to the lower index, either order")
        << Points{{0, 0}, {50, -10}, {50, 10}} << 0 << Direction::Right << 1;
    QTest::newRow("by place, not by number")
        << Points{{0, 0}, {500, 0}, {100, 0}} << 0 << Direction::Right << 2;
    QTest::newRow("a single dot stays") << Points{{7, 7}} << 0 << Direction::Left << 0;
    QTest::newRow("an index out of range is handed back") << cross << 9 << Direction::Left << 9;
}

// Catches arrows that move by number instead of place, that turn the axes round,
// that jump to a dot behind, or that leave the board when nothing lies that way.
void TestDotNavigation::arrowLeadsToTheNearestDotThatWay()
{
    QFETCH(Points, centres);
    QFETCH(int, from);
    QFETCH(Direction, direction);
    QFETCH(int, expected);
    QCOMPARE(DotNavigation::nearestDot(centres, from, direction), expected);
}

QTEST_GUILESS_MAIN(TestDotNavigation)
#include "tst_dotnavigation.moc"
