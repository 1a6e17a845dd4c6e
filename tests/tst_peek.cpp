// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer/peek.h"
#include "platform/drawingsurface.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/intervaltimer.h"
#include "platform/picturebox.h"
#include "platform/twipslabel.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "support/gametestcase.h"
#include "support/playing.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {

// How many pixels of the window's rectangle differ from white on the screen.
int colouredPixels(const QImage& shot, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2)
            if (shot.rect().contains(x, y) && shot.pixel(x, y) != qRgb(255, 255, 255))
                ++count;
    return count;
}

} // namespace

// The peek button: the hidden picture really on the screen for the wait, the
// events of the wait handled after it, and screens closed under its feet.
class TestPeek : public GameTestCase {
    Q_OBJECT
private slots:
    void pictureIsOnTheScreenForTheWholeWait();
    void clicksOfTheWaitAreHandledAfterItInOrder();
    void peekAfterTheAnswerHidesThePictureButKeepsTheButton();
    void peekButtonOutlivesARestart();
    void closingTheScreenFromThePumpEndsThePeekSafely_data();
    void closingTheScreenFromThePumpEndsThePeekSafely();
};

// Catches a peek that only marks the picture visible without it being painted
// to the window before the thread is held.
void TestPeek::pictureIsOnTheScreenForTheWholeWait()
{
    PuzzleScreen* screen = openGameScreen(0);
    playWholeFigure(screen);
    const QRect pictureArea = screen->controls().Image1->geometry();
    const int before =
        colouredPixels(screen->screen()->grabWindow(screen->winId()).toImage(), pictureArea);
    int during = -1;
    bool visibleDuring = false;
    doubles->onPause = [&] {
        // What the window system shows now, not a fresh rendering.
        during =
            colouredPixels(screen->screen()->grabWindow(screen->winId()).toImage(), pictureArea);
        visibleDuring = screen->controls().Image1->isVisible();
    };
    click(screen->controls().Picture1);

    QCOMPARE(doubles->pauses, QList<double>{100});
    QVERIFY(visibleDuring);
    QVERIFY2(during > before + 500,
             qPrintable(QStringLiteral("before %1, during %2").arg(before).arg(during)));
    QVERIFY(!screen->controls().Image1->isVisible());
}

// Catches events of the wait being lost, handled inside it, or out of order.
void TestPeek::clicksOfTheWaitAreHandledAfterItInOrder()
{
    PuzzleScreen* screen = openGameScreen(10);
    playWholeFigure(screen);
    click(screen->controls().Command1); // the peek button stays; dot 2 is due again
    doubles->sound.requests.clear();
    int nextIndexDuringWait = -1;
    doubles->onPause = [&] {
        if (doubles->pauses.size() != 1)
            return;
        nextIndexDuringWait = screen->dotGame().nextIndex();
        postClick(screen->controls().lbl[2]);
        postClick(screen->controls().Picture1);
    };
    click(screen->controls().Picture1);
    QCOMPARE(doubles->pauses.size(), 1);
    QCOMPARE(nextIndexDuringWait, 2);
    QCOMPARE(screen->dotGame().nextIndex(), 2); // nothing handled during the wait

    QCoreApplication::processEvents();
    QCOMPARE(screen->dotGame().nextIndex(), 3); // an ordinary dot click, made after the peek
    QCOMPARE(doubles->sound.fileNames(), QStringList{"harpup.wav"});
    QCOMPARE(doubles->pauses.size(), 2); // and a second peek
    QVERIFY(!screen->controls().Image1->isVisible());
}

// Catches a peek that leaves the revealed picture up or hides the next-puzzle button.
void TestPeek::peekAfterTheAnswerHidesThePictureButKeepsTheButton()
{
    PuzzleScreen* screen = openGameScreen(2);
    playWholeFigure(screen);
    screen->controls().Text1->setText(QStringLiteral("scarpa"));
    emit screen->controls().Timer1->tick();
    QVERIFY(screen->controls().Image1->isVisible());
    click(screen->controls().Picture1);
    QVERIFY(!screen->controls().Image1->isVisible());
    QVERIFY(screen->controls().Command2->isVisible());
    QCOMPARE(screen->controls().Text1->text(), QStringLiteral("scarpa"));
}

// Catches a restart that takes the peek away once it has been earned.
void TestPeek::peekButtonOutlivesARestart()
{
    PuzzleScreen* screen = openGameScreen(9);
    QVERIFY(!screen->controls().Picture1->isVisible());
    playWholeFigure(screen);
    click(screen->controls().lbl[3]); // wrong click: restart
    QVERIFY(screen->controls().Picture1->isVisible());
    bool shown = false;
    doubles->onPause = [&] { shown = screen->controls().Image1->isVisible(); };
    click(screen->controls().Picture1);
    QVERIFY(shown);
    QCOMPARE(doubles->pauses.size(), 1);
    QCOMPARE(screen->controls().surface->segments().size(), std::size_t(1)); // nothing else changed
}

void TestPeek::closingTheScreenFromThePumpEndsThePeekSafely_data()
{
    QTest::addColumn<bool>("byNextPuzzle");
    QTest::newRow("close box") << false;
    QTest::newRow("next-puzzle button") << true;
}

// Catches a peek that touches its screen after the pump closed it (a crash
// under AddressSanitizer) or freezes the next screen for a second.
void TestPeek::closingTheScreenFromThePumpEndsThePeekSafely()
{
    QFETCH(bool, byNextPuzzle);
    QPointer<PuzzleScreen> screen = openGameScreen(3);
    playWholeFigure(screen);
    screen->controls().Text1->setText(QStringLiteral("chiesa"));
    emit screen->controls().Timer1->tick();
    QVERIFY(screen->controls().Command2->isVisible());

    if (byNextPuzzle) {
        doubles->random.script = {0.0}; // k = 0: Form1
        postClick(screen->controls().Command2);
    } else {
        QMetaObject::invokeMethod(screen, &QWidget::close, Qt::QueuedConnection);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    click(screen->controls().Picture1);
    QApplication::setQuitOnLastWindowClosed(true);

    QVERIFY(doubles->pauses.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(screen.isNull());
    const QList<PuzzleScreen*> open = Screens::openScreens();
    QCOMPARE(open.size(), byNextPuzzle ? 1 : 0);
    if (byNextPuzzle)
        QCOMPARE(open.first()->catalogueIndex(), 0);
}

QTEST_MAIN(TestPeek)
#include "tst_peek.moc"
