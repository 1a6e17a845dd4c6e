// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "sound/modulo1.h"
#include "support/gametestcase.h"
#include "support/playing.h"

#include <QTest>

// How the program starts: the first puzzle on the screen, and the sound cues
// made ready only once its first frame has been painted.
class TestStart : public GameTestCase {
    Q_OBJECT
private slots:
    void firstPuzzleOpensAndCuesAreReadiedAfterItsFirstPaint();
    void windowClosedBeforeItsFirstPaintLeavesNothingBehind();
};

// Catches warm-up that runs before the first frame (and so delays it), warm-up
// that never runs, and a start that opens anything but Form1 alone.
void TestStart::firstPuzzleOpensAndCuesAreReadiedAfterItsFirstPaint()
{
    installGame();
    startGame();
    QCOMPARE(Screens::openScreens().size(), 1);
    PuzzleScreen* screen = Screens::openScreens().constFirst();
    QCOMPARE(screen->objectName(), QStringLiteral("Form1"));
    QVERIFY(screen->isMaximized());

    // Installed last, so it sees each paint before the game does.
    PaintCounter counter;
    screen->installEventFilter(&counter);
    int paintsWhenPrepared = -1;
    doubles->sound.onPrepare = [&] { paintsWhenPrepared = counter.paints; };
    QVERIFY(doubles->sound.prepared.isEmpty());

    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QTRY_VERIFY(!doubles->sound.prepared.isEmpty());
    QVERIFY2(paintsWhenPrepared >= 1, "the cues were readied before the window was painted");

    QStringList names = RecordingSoundService::fileNamesOf(doubles->sound.prepared);
    names.sort();
    QStringList expected = Modulo1::cueFileNames();
    expected.sort();
    QCOMPARE(names, expected);

    // Once only: later paints ready nothing more.
    screen->repaint();
    QTest::qWait(50);
    QCOMPARE(doubles->sound.prepared.size(), expected.size());
    screen->removeEventFilter(&counter);
}

// Catches a queued warm-up that outlives the window it watched.
void TestStart::windowClosedBeforeItsFirstPaintLeavesNothingBehind()
{
    installGame();
    startGame();
    PuzzleScreen* screen = Screens::openScreens().constFirst();
    screen->close();
    QTRY_VERIFY(Screens::openScreens().isEmpty());
    QTest::qWait(50);
    QVERIFY(doubles->sound.prepared.isEmpty());
}

QTEST_MAIN(TestStart)
#include "tst_start.moc"
