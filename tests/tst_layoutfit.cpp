// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/puzzlecatalogue.h"
#include "platform/drawingsurface.h"
#include "platform/fonts.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/layoutfit.h"
#include "platform/twips.h"
#include "platform/twipslabel.h"
#include "screen/puzzlescreen.h"
#include "screen/screenlayout.h"
#include "support/gametestcase.h"
#include "support/playing.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QtMath>

namespace {

const QSize kNeeded(twipsToPixels(ScreenLayout::kClient.width()),
                    twipsToPixels(ScreenLayout::kClient.height()));

// Whether the screen leaves a maximised window less room than the layout needs.
bool screenIsSmall()
{
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    return room.width() < kNeeded.width() || room.height() < kNeeded.height();
}

// Where a control stands in its window, in pixels.
QRect inWindow(const QWidget* widget)
{
    return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
}

// The pixel at p (device-independent pixels) of a grab, whatever its pixel ratio.
QRgb pixelAt(const QImage& image, QPointF p)
{
    return image.pixel((p * image.devicePixelRatio()).toPoint());
}

// True when a grab shows a dark (line) pixel within one pixel of p, a point in
// device-independent pixels, whatever the screen's scale factor.
bool darkNear(const QImage& image, QPointF p)
{
    const qreal ratio = image.devicePixelRatio();
    const QPoint centre = (p * ratio).toPoint();
    const int reach = qCeil(ratio);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint q = centre + QPoint(dx, dy);
            if (image.rect().contains(q) && qGray(image.pixel(q)) < 100)
                return true;
        }
    return false;
}

// A point inside a dot label, as the player aims at the number: a few pixels
// right of and below its top-left corner, at the layout's scale.
QPointF aimAt(QPoint dotTwips, qreal fit)
{
    return fittedPixelsF(QPointF(dotTwips) + QPointF(75, 150), fit);
}

} // namespace

// The fit of the whole layout to a screen with less room than the client area:
// the factor as a pure function, and real screens on a small (offscreen) screen.
class TestLayoutFit : public GameTestCase {
    Q_OBJECT
private slots:
    void factorFromRoomAndNeed_data();
    void factorFromRoomAndNeed();
    void factorOneIsThePlainTwipsConversion();
    void screenIsFittedToTheMaximisedWindow_data();
    void screenIsFittedToTheMaximisedWindow();
    void dotsKeepTheirTwipsOnEveryScreen();
    void firstPuzzlePlaysToTheRevealWhereItIsSeen();
};

void TestLayoutFit::factorFromRoomAndNeed_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("needed");
    QTest::addColumn<qreal>("factor");
    QTest::newRow("exactly enough") << QSize(792, 573) << QSize(792, 573) << 1.0;
    QTest::newRow("more than enough never grows") << QSize(1280, 994) << QSize(792, 573) << 1.0;
    QTest::newRow("one pixel short in height")
        << QSize(1280, 572) << QSize(792, 573) << 572.0 / 573;
    QTest::newRow("800x480 under a title bar") << QSize(800, 459) << QSize(792, 573) << 459.0 / 573;
    QTest::newRow("narrow and tall: width decides")
        << QSize(600, 2000) << QSize(792, 573) << 600.0 / 792;
    QTest::newRow("both short: the smaller ratio")
        << QSize(700, 540) << QSize(792, 573) << 700.0 / 792;
    QTest::newRow("scale 2 on 1280x1024") << QSize(640, 492) << QSize(792, 573) << 640.0 / 792;
    QTest::newRow("room not known yet") << QSize() << QSize(792, 573) << 1.0;
    QTest::newRow("no room at all") << QSize(0, 0) << QSize(792, 573) << 1.0;
    QTest::newRow("a sliver: no smaller than readable")
        << QSize(100, 40) << QSize(792, 573) << kSmallestFit;
    QTest::newRow("nothing needed") << QSize(800, 480) << QSize() << 1.0;
}

// Catches a layout that grows on big screens, shrinks unevenly (by the wrong
// side), or collapses to nothing on a window without room yet.
void TestLayoutFit::factorFromRoomAndNeed()
{
    QFETCH(QSize, available);
    QFETCH(QSize, needed);
    QFETCH(qreal, factor);
    QCOMPARE(fitFactor(available, needed), factor);
}

// Catches a fitted conversion that rounds differently from the plain one at
// factor 1, which would move controls by a pixel on every big screen.
void TestLayoutFit::factorOneIsThePlainTwipsConversion()
{
    for (int twips = -2000; twips <= 20000; ++twips) {
        if (fittedPixels(twips, 1) != twipsToPixels(twips))
            QFAIL(qPrintable(QStringLiteral("%1 twips: %2 pixels fitted, %3 plain")
                                 .arg(twips)
                                 .arg(fittedPixels(twips, 1))
                                 .arg(twipsToPixels(twips))));
    }
    const QFont font = gameFont(QStringLiteral("Arial"), 24, QFont::Bold);
    QCOMPARE(fittedFont(font, 1), font);
    QCOMPARE(fittedFont(font, 0.5).pointSizeF(), 12.0);
}

void TestLayoutFit::screenIsFittedToTheMaximisedWindow_data()
{
    addRowPerPuzzle();
}

// Catches a control left at its full size or place on a small screen (cut off,
// out of reach), a part of the layout that does not shrink with the rest, and a
// fit to the screen instead of to the room the maximised window really has.
void TestLayoutFit::screenIsFittedToTheMaximisedWindow()
{
    QFETCH(int, index);
    PuzzleScreen* screen = openGameScreen(index);
    const LayoutFit* fit = LayoutFit::of(screen);
    QVERIFY(fit);
    QTRY_COMPARE(fit->available(), screen->size());
    const qreal factor = fit->factor();
    QCOMPARE(factor, fitFactor(screen->size(), kNeeded));
    if (screenIsSmall())
        QVERIFY2(factor < 1, qPrintable(QString::number(factor)));

    // Every control, shown now or later, lies inside the window.
    const PuzzleControls& ui = screen->controls();
    for (const QWidget* control : screen->findChildren<QWidget*>()) {
        if (control == static_cast<const QWidget*>(ui.surface))
            continue;
        QVERIFY2(screen->rect().contains(inWindow(control)),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in a %6x%7 window")
                                .arg(control->objectName())
                                .arg(inWindow(control).x())
                                .arg(inWindow(control).y())
                                .arg(inWindow(control).width())
                                .arg(inWindow(control).height())
                                .arg(screen->width())
                                .arg(screen->height())));
    }

    // Panels, buttons and pictures stand where the twips say, shrunk evenly.
    const PuzzleDefinition& row = screen->definition();
    QCOMPARE(inWindow(ui.Frame1),
             fittedPixels(QRect(row.sidePanelPosition, ScreenLayout::kSidePanel), factor));
    QCOMPARE(ui.Command1->geometry(), fittedPixels(ScreenLayout::kRestartButton, factor));
    QCOMPARE(ui.Command2->geometry(), fittedPixels(ScreenLayout::kNextButton, factor));
    QCOMPARE(ui.Image1->geometry(), fittedPixels(row.revealRect, factor));
    // The text shrinks with them.
    QCOMPARE(ui.Label1[0]->font().pointSizeF(), 24 * factor);
    QCOMPARE(ui.Text1->font().pointSizeF(), 12 * factor);
    for (const TwipsLabel* label : ui.lbl)
        QCOMPARE(label->font().pointSizeF(), 16 * factor);

    // What is drawn is drawn at the fitted place: the first segment and the panel.
    const QImage image = screen->grab().toImage();
    const PuzzleScreen::BoardState& board = screen->board();
    const QPointF middle = fittedPixelsF(
        QPointF((board.lineStartX + board.lineEndX) / 2, (board.lineStartY + board.lineEndY) / 2),
        factor);
    QVERIFY2(darkNear(image, middle), "no first segment at its fitted place");
    const QRect panel = inWindow(ui.Frame1);
    QCOMPARE(pixelAt(image, panel.bottomLeft() + QPointF(2, -2)), qRgb(0, 0, 0));
    QCOMPARE(pixelAt(image, panel.topRight() + QPointF(-2, 2)), qRgb(0, 0, 0));
}

// Catches twips measured from the shrunk font: the labels would size
// themselves differently from screen to screen, and so would the lines.
void TestLayoutFit::dotsKeepTheirTwipsOnEveryScreen()
{
    PuzzleScreen* screen = openGameScreen(0);
    QTRY_COMPARE(LayoutFit::of(screen)->available(), screen->size());
    TwipsLabel unfitted;
    unfitted.setFont(gameFont(QStringLiteral("MS Sans Serif"), 16, QFont::Bold));
    unfitted.setAutoSize(true);
    for (const TwipsLabel* label : screen->controls().lbl) {
        unfitted.setCaption(label->text());
        QCOMPARE(label->widthTwips(), unfitted.widthTwips());
        QCOMPARE(label->heightTwips(), unfitted.heightTwips());
    }
}

// Catches clicks that land where a dot would be at full size rather than where
// it is seen, and an answer box or next-puzzle button out of reach: the first
// puzzle is played through the window, as the window system delivers clicks.
void TestLayoutFit::firstPuzzlePlaysToTheRevealWhereItIsSeen()
{
    PuzzleScreen* screen = openGameScreen(0);
    QTRY_COMPARE(LayoutFit::of(screen)->available(), screen->size());
    const qreal factor = LayoutFit::of(screen)->factor();
    const PuzzleDefinition& row = screen->definition();
    const PuzzleControls& ui = screen->controls();

    for (int i = 2; i <= row.lastIndex(); ++i) {
        const QPointF aim = aimAt(row.dots[std::size_t(i)], factor);
        QCOMPARE(screen->childAt(aim.toPoint()), ui.lbl[std::size_t(i)]);
        QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, Qt::NoModifier, aim.toPoint());
        QCOMPARE(screen->dotGame().nextIndex(), i + 1);
    }
    QVERIFY(screen->dotGame().isComplete());
    QVERIFY(ui.Frame2->isVisible());
    QCOMPARE(QApplication::focusWidget(), ui.Text1);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("casa"));
    QTRY_VERIFY(ui.Image1->isVisible());
    QVERIFY(ui.Command2->isVisible());
    const QPoint next = inWindow(ui.Command2).center();
    QVERIFY(screen->rect().contains(next));
    QCOMPARE(screen->childAt(next), ui.Command2);
}

QTEST_MAIN(TestLayoutFit)
#include "tst_layoutfit.moc"
