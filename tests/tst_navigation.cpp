// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/puzzlecatalogue.h"
#include "navigation/nextpuzzle.h"
#include "platform/drawingsurface.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/intervaltimer.h"
#include "platform/picturebox.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "support/gametestcase.h"
#include "support/playing.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <array>

// The next-puzzle button: a fair draw of another puzzle, the extra draw that
// does nothing, and the move from one window to the next.
class TestNavigation : public GameTestCase {
    Q_OBJECT
private slots:
    void drawIsFairAndNeverTheCurrentPuzzle_data();
    void drawIsFairAndNeverTheCurrentPuzzle();
    void drawOfTheExtraValueChangesNothing();
    void moveOpensAFreshMaximisedScreenAndClosesThisOne();
    void closedScreenLeavesNothingBehind();

private:
    PuzzleScreen* answered(int index);
};

void TestNavigation::drawIsFairAndNeverTheCurrentPuzzle_data()
{
    QTest::addColumn<int>("own");
    QTest::newRow("from Form1") << 0;
    QTest::newRow("from Form6") << 5;
    QTest::newRow("from Form11") << 10;
}

// Catches a draw that can return the current puzzle, skews the spread, or
// loses the one-in-eleven click without effect.
void TestNavigation::drawIsFairAndNeverTheCurrentPuzzle()
{
    QFETCH(int, own);
    constexpr int draws = 22000;
    std::array<int, NextPuzzle::kDrawRange> counts{};
    for (int i = 0; i < draws; ++i) {
        const int k = NextPuzzle::drawTarget(own);
        QVERIFY(k >= 0 && k < NextPuzzle::kDrawRange);
        ++counts[std::size_t(k)];
    }
    QCOMPARE(counts[std::size_t(own)], 0);
    // Eleven outcomes, each expected 1/11 of the time; chi-square with 10 degrees
    // of freedom stays below 29.6 in 999 runs out of 1000.
    const double expected = draws / 11.0;
    double chiSquare = 0;
    for (int k = 0; k < NextPuzzle::kDrawRange; ++k) {
        if (k == own)
            continue;
        const double d = counts[std::size_t(k)] - expected;
        chiSquare += d * d / expected;
    }
    QVERIFY2(chiSquare < 29.6, qPrintable(QString::number(chiSquare)));
}

PuzzleScreen* TestNavigation::answered(int index)
{
    PuzzleScreen* screen = openGameScreen(index);
    playWholeFigure(screen);
    screen->controls().Text1->setText(screen->definition().answerWord);
    emit screen->controls().Timer1->tick();
    return screen;
}

// Catches the extra draw opening or closing something, or taking the button away.
void TestNavigation::drawOfTheExtraValueChangesNothing()
{
    PuzzleScreen* screen = answered(6);
    const std::size_t lines = screen->controls().surface->segments().size();
    doubles->sound.requests.clear();
    doubles->random.script = {11.5 / 12}; // k = 11
    click(screen->controls().Command2);
    QCOMPARE(Screens::openScreens(), QList<PuzzleScreen*>{screen});
    QVERIFY(screen->controls().Command2->isVisible() && screen->controls().Image1->isVisible() &&
            screen->controls().Frame2->isVisible());
    QCOMPARE(screen->controls().Text1->text(), QStringLiteral("lampada"));
    QCOMPARE(screen->controls().surface->segments().size(), lines);
    QVERIFY(doubles->sound.requests.isEmpty());

    doubles->random.script = {6.5 / 12, 6.5 / 12, 2.5 / 12}; // own twice, then Form3
    click(screen->controls().Command2);
    const QList<PuzzleScreen*> open = Screens::openScreens();
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.first()->catalogueIndex(), 2);
}

// Catches a move that leaves two windows, ends the program, reuses old state,
// or opens the new puzzle in the previous window's restored state.
void TestNavigation::moveOpensAFreshMaximisedScreenAndClosesThisOne()
{
    int exits = 0;
    connect(qApp, &QCoreApplication::aboutToQuit, this, [&] { ++exits; });
    QPointer<PuzzleScreen> first = answered(0);
    QPointer<PuzzleScreen> second;
    for (int target : {4, 0}) {
        PuzzleScreen* current = Screens::openScreens().first();
        current->showNormal();
        doubles->random.script = {(target + 0.5) / 12};
        click(current->controls().Command2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<PuzzleScreen*> open = Screens::openScreens();
        QCOMPARE(open.size(), 1);
        PuzzleScreen* next = open.first();
        QCOMPARE(next->catalogueIndex(), target);
        QVERIFY(next->isMaximized());
        QVERIFY(!next->controls().Picture1->isVisible());
        QCOMPARE(next->controls().surface->segments().size(), std::size_t(1));
        QCOMPARE(next->dotGame().nextIndex(), 2);
        QVERIFY(next->controls().Text1->text().isEmpty());
        QCOMPARE(next->controls().Timer1->interval(), 0);
        if (target == 4) {
            second = next;
            playWholeFigure(next);
            next->controls().Text1->setText(QStringLiteral("bottiglia"));
            emit next->controls().Timer1->tick();
        }
    }
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
    QCOMPARE(exits, 0);
}

// Catches a move that leaves the closed screen, any of its controls or helpers,
// or its native window alive until the program ends (a parent outside the
// screen, a deferred delete never delivered).
void TestNavigation::closedScreenLeavesNothingBehind()
{
    QPointer<PuzzleScreen> screen = answered(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qsizetype widgets = QApplication::allWidgets().size();
    const qsizetype windows = QGuiApplication::allWindows().size();
    for (int round = 0; round < 3; ++round) {
        // Form1 and Form6 in turn: the one with a window icon and the largest puzzle.
        for (int target : {5, 0}) {
            QList<QPointer<QObject>> parts{screen.data()};
            for (QObject* child : screen->findChildren<QObject*>())
                parts << child;
            doubles->random.script = {(target + 0.5) / 12};
            click(screen->controls().Command2);
            // What the event loop does once the click's handler has returned.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (const QPointer<QObject>& part : parts)
                QVERIFY2(part.isNull(), part ? qPrintable(part->objectName() + QLatin1Char(' ') +
                                                          part->metaObject()->className())
                                             : "");
            const QList<PuzzleScreen*> open = Screens::openScreens();
            QCOMPARE(open.size(), 1);
            screen = open.first();
            QCOMPARE(screen->catalogueIndex(), target);
            QVERIFY(QTest::qWaitForWindowExposed(screen));
            playWholeFigure(screen);
            screen->controls().Text1->setText(screen->definition().answerWord);
            emit screen->controls().Timer1->tick();
            if (target == 0) {
                QCOMPARE(QApplication::allWidgets().size(), widgets);
                QCOMPARE(QGuiApplication::allWindows().size(), windows);
            }
        }
    }
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
