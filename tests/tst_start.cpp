// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game.h"
#include "platform/fonts.h"
#include "platform/layoutfit.h"
#include "platform/twipslabel.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "sound/modulo1.h"
#include "support/gametestcase.h"
#include "support/playing.h"

#include <QFrame>
#include <QLineEdit>
#include <QTest>

namespace {

// Notes how many paints a counter had seen when a child was first added to the
// watched widget.
class ChildWatch : public QObject {
public:
    explicit ChildWatch(const PaintCounter& counter) : counter(counter) {}
    int paintsAtFirstChild = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && paintsAtFirstChild < 0)
            paintsAtFirstChild = counter.paints;
        return false;
    }

private:
    const PaintCounter& counter;
};

} // namespace

// How the program starts: the first puzzle on the screen, and what its first
// frame does not show (the sound cues, the answer panel's prompt and box, the
// dot labels' first font) left until after it.
class TestStart : public GameTestCase {
    Q_OBJECT
private slots:
    void firstPuzzleOpensAndCuesAreReadiedAfterItsFirstPaint();
    void windowClosedBeforeItsFirstPaintLeavesNothingBehind();
    void answerBoxIsMadeAfterTheFirstPaint();
    void answerBoxIsMadeAtOnceWhenAskedFor();
    void heldLabelIsMeasuredWhenReleasedOrShown_data();
    void heldLabelIsMeasuredWhenReleasedOrShown();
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

// Catches an answer box made before the first frame (its fonts would delay the
// frame), one never made, and one made outside its panel or its Tab place.
void TestStart::answerBoxIsMadeAfterTheFirstPaint()
{
    installGame();
    startGame();
    PuzzleScreen* screen = Screens::openScreens().constFirst();
    // Looked up by name: the screen's controls() would make the box at once.
    auto* panel = screen->findChild<QFrame*>(QStringLiteral("Frame2"));
    QVERIFY(panel);
    QVERIFY(!screen->findChild<QLineEdit*>());
    PaintCounter counter;
    screen->installEventFilter(&counter);
    ChildWatch watch(counter);
    panel->installEventFilter(&watch);

    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QTRY_VERIFY(screen->findChild<QLineEdit*>());
    QVERIFY2(watch.paintsAtFirstChild >= 1, "the answer panel was filled before the first paint");
    auto* box = screen->findChild<QLineEdit*>();
    QCOMPARE(box->objectName(), QStringLiteral("Text1"));
    QCOMPARE(box->parentWidget(), panel);
    QVERIFY(!box->isVisible());
    // Form1's Tab order: Command3, Command1, Command2, Text1, Picture1.
    const std::vector<QWidget*> order = screen->focusOrder();
    QCOMPARE(order.size(), std::size_t(5));
    QCOMPARE(order[3], box);
    QCOMPARE(order[2]->nextInFocusChain(), box);
    QCOMPARE(box->nextInFocusChain(), order[4]);
    panel->removeEventFilter(&watch);
    screen->removeEventFilter(&counter);
}

// Catches a screen whose answer box is missing for code that needs it before
// the first frame, or is made twice.
void TestStart::answerBoxIsMadeAtOnceWhenAskedFor()
{
    PuzzleScreen screen(1);
    screen.SetUpBoard();
    QVERIFY(!screen.findChild<QLineEdit*>());
    QLineEdit* box = screen.controls().Text1;
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), screen.controls().Frame2);
    QCOMPARE(screen.controls().Label2->buddy(), box);
    QCOMPARE(screen.controls().Text1, box);
    QCOMPARE(screen.findChildren<QLineEdit*>().size(), 1);
    // Form2's Tab order starts with the box.
    QCOMPARE(screen.focusOrder().front(), box);
}

void TestStart::heldLabelIsMeasuredWhenReleasedOrShown_data()
{
    QTest::addColumn<bool>("byShowing");
    QTest::newRow("released") << false;
    QTest::newRow("shown") << true;
}

// Catches a label that waits to be measured and then never is, or is measured
// in a font it had while it waited.
void TestStart::heldLabelIsMeasuredWhenReleasedOrShown()
{
    QFETCH(bool, byShowing);
    QWidget window;
    window.resize(400, 200);
    TwipsLabel plain(&window);
    TwipsLabel held(&window);
    held.holdFit();
    for (TwipsLabel* label : {&plain, &held}) {
        LayoutFit::setFont(label, gameFont(QStringLiteral("MS Sans Serif"), 9.75, QFont::Bold));
        label->setAutoSize(true);
        label->setCaption(QStringLiteral("1"));
        label->setLeftTwips(300);
        label->setFontPointSize(16);
        label->setCaption(QStringLiteral("12"));
    }
    QVERIFY(plain.widthTwips() > 0 && plain.heightTwips() > 0);
    QCOMPARE(held.widthTwips(), 0);
    QCOMPARE(held.x(), plain.x());

    if (byShowing) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    } else {
        held.releaseFit();
    }
    QCOMPARE(held.widthTwips(), plain.widthTwips());
    QCOMPARE(held.heightTwips(), plain.heightTwips());
    QCOMPARE(held.geometry(), plain.geometry());
}

QTEST_MAIN(TestStart)
#include "tst_start.moc"
