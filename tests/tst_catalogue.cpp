// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/puzzlecatalogue.h"
#include "support/playing.h"

#include <QTest>

// Checks the fixed puzzle table: a typo in a coordinate, a caption that
// disagrees with its numbering, or a rectangle that does not fit its picture
// would show up here before anyone plays.
class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void everyRowKeepsTheInvariants_data();
    void everyRowKeepsTheInvariants();
    void rowsThatTheGameSingsOut();
};

void TestCatalogue::everyRowKeepsTheInvariants_data()
{
    addRowPerPuzzle();
}

// Catches rows whose data could put something off the window, overflow the
// visited flags, or show a picture in a rectangle of the wrong size.
void TestCatalogue::everyRowKeepsTheInvariants()
{
    QFETCH(int, index);
    const PuzzleDefinition& row = PuzzleCatalogue::row(index);
    const QRect client(0, 0, 11880, 8595);

    QCOMPARE(row.screenName, QStringLiteral("Form%1").arg(index + 1));
    QVERIFY(row.caption == QLatin1String("crescendo") ||
            row.caption == QLatin1String("decrescendo"));
    QCOMPARE(row.numberingOrder == NumberingOrder::Crescendo,
             row.caption == QLatin1String("crescendo"));
    QVERIFY(row.lastIndex() >= 8 && row.lastIndex() <= 17);
    for (const QPoint& dot : row.dots)
        QVERIFY2(client.contains(dot),
                 qPrintable(QStringLiteral("dot %1,%2").arg(dot.x()).arg(dot.y())));
    QVERIFY(client.contains(row.titlePosition));
    QVERIFY(client.contains(row.sidePanelPosition));
    QVERIFY(client.contains(row.peekButtonPosition));
    QVERIFY(client.contains(row.revealRect));
    if (!row.revealStretch)
        QCOMPARE(row.revealRect.size(), row.revealPictureSize * 15);
    QVERIFY(!row.answerWord.isEmpty());
    QCOMPARE(row.answerWord, row.answerWord.toLower());
    QCOMPARE(row.revealPicture, QStringLiteral(":/reveal/form%1.svg").arg(index + 1));
    QCOMPARE(row.extraLines.empty(), index != 3);
    QCOMPARE(row.windowIcon.isEmpty(), index != 0);
}

// Catches a shuffled or mistyped row among the ones players meet first or know best.
void TestCatalogue::rowsThatTheGameSingsOut()
{
    QCOMPARE(PuzzleCatalogue::count(), 11);
    const PuzzleDefinition& form1 = PuzzleCatalogue::row(0);
    QCOMPARE(form1.caption, QStringLiteral("crescendo"));
    QCOMPARE(form1.dots.size(), std::size_t(13));
    QCOMPARE(form1.answerWord, QStringLiteral("casa"));
    QCOMPARE(form1.dots.front(), QPoint(1200, 3720));
    QCOMPARE(form1.revealRect, QRect(720, 2040, 6675, 4575));

    const PuzzleDefinition& form6 = PuzzleCatalogue::row(5);
    QCOMPARE(form6.lastIndex(), 17);
    QCOMPARE(form6.dots.back(), QPoint(3120, 3600));
    QCOMPARE(form6.answerWord, QStringLiteral("estintore"));

    const PuzzleDefinition& form9 = PuzzleCatalogue::row(8);
    QCOMPARE(form9.numberingOrder, NumberingOrder::Decrescendo);
    QCOMPARE(form9.lastIndex(), 15);
    QCOMPARE(form9.revealRect.size(), QSize(1215, 6480));

    const PuzzleDefinition& form11 = PuzzleCatalogue::row(10);
    QCOMPARE(form11.lastIndex(), 8);
    QCOMPARE(form11.answerWord, QStringLiteral("libro"));

    const PuzzleDefinition& form4 = PuzzleCatalogue::row(3);
    QCOMPARE(form4.extraLines.size(), std::size_t(2));
    QCOMPARE(form4.extraLines[0], QLine(3960, 1920, 3960, 2520));
    QCOMPARE(form4.extraLines[1], QLine(3720, 2160, 4200, 2160));

    QStringList words;
    for (int i = 0; i < PuzzleCatalogue::count(); ++i)
        words << PuzzleCatalogue::row(i).answerWord;
    QCOMPARE(words, (QStringList{"casa", "nave", "scarpa", "chiesa", "bottiglia", "estintore",
                                 "lampada", "fungo", "forchetta", "albero", "libro"}));
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
