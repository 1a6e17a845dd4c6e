// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/drawingsurface.h"
#include "platform/graphicalbutton.h"
#include "platform/intervaltimer.h"
#include "platform/picturebox.h"
#include "platform/twipslabel.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "support/gametestcase.h"
#include "support/playing.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTest>

#include <memory>

namespace {

bool activate(PuzzleScreen* screen)
{
    screen->activateWindow();
    return QTest::qWaitForWindowActive(screen);
}

} // namespace

// The game played by touch on the real widgets, with Qt's touch events. No mouse
// event is sent here: Qt Test stamps its mouse events with a clock of its own,
// ahead of the one touch events carry, and Qt would take a tap after them for
// the second half of a double-click.
class TestTouch : public GameTestCase {
    Q_OBJECT
private slots:
    void initTestCase() { finger.reset(QTest::createTouchDevice()); }
    void cleanupTestCase() { finger.reset(); }
    void tapIsOneClick();
    void touchDragAcrossTheBoardDoesNothing_data();
    void touchDragAcrossTheBoardDoesNothing();

private:
    // One finger for the whole test case: Qt keeps every touch device it is
    // told of until the device is deleted.
    std::unique_ptr<QPointingDevice> finger;
};

// Catches a tap that does nothing or clicks twice, on a dot or any button.
void TestTouch::tapIsOneClick()
{
    PuzzleScreen* screen = openGameScreen(0);
    QVERIFY(activate(screen));
    auto tap = [&](QWidget* widget) {
        const QPoint at = widget->mapTo(screen, widget->rect().center());
        QTest::touchEvent(screen->windowHandle(), finger.get()).press(0, at);
        QTest::touchEvent(screen->windowHandle(), finger.get()).release(0, at);
        QCoreApplication::processEvents();
        // The next tap comes after the double-click interval: Qt 6.8 was seen to
        // take a second tap within it, on another widget, for a double-click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    };
    tap(screen->controls().lbl[2]);
    QCOMPARE(screen->dotGame().nextIndex(), 3);
    tap(screen->controls().lbl[3]);
    QCOMPARE(screen->dotGame().nextIndex(), 4);
    QCOMPARE(doubles->sound.fileNames().size(), 2);
    tap(screen->controls().Command1);
    QCOMPARE(screen->dotGame().nextIndex(), 2);
    tap(screen->controls().Command3);
    QVERIFY(screen->controls().Frame2->isVisible());
    for (int i = 2; i <= screen->dotGame().lastIndex(); ++i) {
        tap(screen->controls().lbl[std::size_t(i)]);
    }
    QVERIFY(screen->dotGame().isComplete());
    tap(screen->controls().Picture1);
    QCOMPARE(doubles->pauses.size(), 1);
    QTest::keyClicks(screen->controls().Text1, QStringLiteral("casa"));
    emit screen->controls().Timer1->tick();
    const QPointer<PuzzleScreen> first(screen);
    for (int i = 0; i < 20 && first && !first->isClosed(); ++i)
        tap(screen->controls().Command2);
    QVERIFY(!first || first->isClosed());
    QCOMPARE(Screens::openScreens().size(), 1);
}

void TestTouch::touchDragAcrossTheBoardDoesNothing_data()
{
    QTest::addColumn<int>("startDot"); // -1: from an empty place of the board
    QTest::addColumn<QList<int>>("across");
    QTest::addColumn<int>("endDot");
    QTest::newRow("from the dot due over others") << 2 << QList<int>{3, 4} << 5;
    QTest::newRow("from the dot due to a wrong one") << 2 << QList<int>{} << 8;
    QTest::newRow("from an empty place over the dot due") << -1 << QList<int>{2} << 3;
    QTest::newRow("from a wrong dot onto the dot due") << 9 << QList<int>{} << 2;
}

// Catches a drag that joins the dots it passes, or counts as a wrong click.
void TestTouch::touchDragAcrossTheBoardDoesNothing()
{
    QFETCH(int, startDot);
    QFETCH(QList<int>, across);
    QFETCH(int, endDot);
    PuzzleScreen* screen = openGameScreen(0);
    QVERIFY(activate(screen));
    auto at = [&](int dot) {
        if (dot < 0)
            return QPoint(40, 500);
        const QWidget* label = screen->controls().lbl[std::size_t(dot)];
        return label->mapTo(screen, label->rect().center());
    };
    QWindow* window = screen->windowHandle();
    QTest::touchEvent(window, finger.get()).press(0, at(startDot));
    for (int dot : across)
        QTest::touchEvent(window, finger.get()).move(0, at(dot));
    QTest::touchEvent(window, finger.get()).move(0, at(endDot));
    QTest::touchEvent(window, finger.get()).release(0, at(endDot));
    QCoreApplication::processEvents();
    QCOMPARE(screen->dotGame().nextIndex(), 2);
    QVERIFY(doubles->sound.requests.isEmpty());
    QCOMPARE(screen->controls().surface->segments().size(), std::size_t(1));
}

QTEST_MAIN(TestTouch)
#include "tst_touch.moc"
