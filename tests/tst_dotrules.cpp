// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/dotgame.h"

#include <QTest>

namespace {

// One letter per click: Nothing, Step, Completion, WrongClick.
QChar letterOf(DotGame::Click click)
{
    switch (click) {
    case DotGame::Click::Nothing:
        return 'N';
    case DotGame::Click::Step:
        return 'S';
    case DotGame::Click::Completion:
        return 'C';
    case DotGame::Click::WrongClick:
        return 'W';
    }
    return '?';
}

QList<int> range(int from, int to)
{
    QList<int> list;
    for (int i = from; i <= to; ++i)
        list << i;
    return list;
}

// Empty when the joined dots are exactly 2 to nextIndex - 1, else what differs.
QString prefixFault(const DotGame& game)
{
    for (int i = -1; i <= DotGame::kMaxDotIndex + 1; ++i)
        if (game.visited(i) != (i >= 2 && i < game.nextIndex()))
            return QStringLiteral("visited(%1) with nextIndex %2").arg(i).arg(game.nextIndex());
    return {};
}

} // namespace

// The rules of the dot game on their own, without a window.
class TestDotRules : public QObject {
    Q_OBJECT
private slots:
    void clicksAreJudgedInIndexOrder_data();
    void clicksAreJudgedInIndexOrder();
    void resetForgetsTheFigureAndTakesTheNewSize();
};

void TestDotRules::clicksAreJudgedInIndexOrder_data()
{
    QTest::addColumn<int>("lastIndex");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("meanings");
    QTest::addColumn<int>("nextIndex");

    QTest::newRow("first step") << 8 << QList<int>{2} << "S" << 3;
    QTest::newRow("whole figure") << 8 << range(2, 8) << "SSSSSSC" << 9;
    QTest::newRow("shortest figure") << 2 << QList<int>{2} << "C" << 3;
    QTest::newRow("largest figure") << 50 << range(2, 50) << QString(48, 'S') + 'C' << 51;
    QTest::newRow("labels 0 and 1 are inert") << 8 << QList<int>{0, 2, 1, 0} << "NSNN" << 3;
    QTest::newRow("no label past the last") << 8 << QList<int>{9, 51, -1} << "NNN" << 2;
    QTest::newRow("a label already joined") << 8 << QList<int>{2, 3, 2} << "SSW" << 4;
    QTest::newRow("one further along") << 8 << QList<int>{2, 4} << "SW" << 3;
    QTest::newRow("the last label at once") << 8 << QList<int>{8} << "W" << 2;
    QTest::newRow("any label after completion") << 3 << QList<int>{2, 3, 3, 2} << "SCWW" << 4;
}

// Catches a click judged against the wrong dot, a completion a step early or
// late (or never on the shortest and longest figures), labels 0 and 1 or
// indices off the figure taken as wrong clicks, a wrong click that changes the
// joined dots, and joined dots that are not a prefix of the figure.
void TestDotRules::clicksAreJudgedInIndexOrder()
{
    QFETCH(int, lastIndex);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, meanings);
    QFETCH(int, nextIndex);

    DotGame game;
    game.reset(lastIndex);
    QCOMPARE(game.lastIndex(), lastIndex);
    QCOMPARE(game.nextIndex(), 2);
    QString heard;
    for (int label : clicks) {
        heard += letterOf(game.judgeClick(label));
        QCOMPARE(prefixFault(game), QString());
        QCOMPARE(game.isComplete(), game.nextIndex() == lastIndex + 1);
    }
    QCOMPARE(heard, meanings);
    QCOMPARE(game.nextIndex(), nextIndex);
}

// Catches a set-up that keeps dots joined on an earlier board, or completes a
// larger figure at the smaller one's size.
void TestDotRules::resetForgetsTheFigureAndTakesTheNewSize()
{
    DotGame game;
    game.reset(8);
    for (int label : range(2, 8))
        game.judgeClick(label);
    QVERIFY(game.isComplete());

    game.reset(16);
    QCOMPARE(game.nextIndex(), 2);
    QVERIFY(!game.isComplete());
    QCOMPARE(prefixFault(game), QString());
    for (int label : range(2, 15))
        QCOMPARE(game.judgeClick(label), DotGame::Click::Step);
    QCOMPARE(game.judgeClick(16), DotGame::Click::Completion);
}

QTEST_GUILESS_MAIN(TestDotRules)
#include "tst_dotrules.moc"
