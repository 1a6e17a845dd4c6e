// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/svgiconengine.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "support/gametestcase.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTest>

namespace {

const QString kIcon = QStringLiteral(":/icons/plimbora.svg");

// The icon's picture as Qt's SVG renderer draws it on its own, in device pixels.
QImage drawnDirectly(const QSize& pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(kIcon).render(&painter, QRectF(QPointF(), pixels));
    return image;
}

// The face's skin colour in the middle of the picture, a little below the centre.
bool showsTheFace(const QImage& image)
{
    const QColor middle = image.pixelColor(image.width() / 2, image.height() * 5 / 8);
    return middle.alpha() == 255 && middle.red() > 200;
}

} // namespace

class TestWindowIcon : public GameTestCase {
    Q_OBJECT
private slots:
    void drawsThePictureAtEverySizeAsked_data();
    void drawsThePictureAtEverySizeAsked();
    void disabledIconIsGreyed();
    void missingPictureGivesANullIcon();
    void windowIconFollowsTheFirstFrameWithNoPlugin();
};

// Catches an icon drawn at the wrong size or ratio (blurred when the window
// system scales it), off its place, or empty: the sizes X11 asks of a scalable
// icon, and a screen at twice the density.
void TestWindowIcon::drawsThePictureAtEverySizeAsked_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("16 px") << 16 << 1.0;
    QTest::newRow("32 px") << 32 << 1.0;
    QTest::newRow("64 px") << 64 << 1.0;
    QTest::newRow("128 px") << 128 << 1.0;
    QTest::newRow("32 px at ratio 2") << 32 << 2.0;
    QTest::newRow("48 px at ratio 1.5") << 48 << 1.5;
}

void TestWindowIcon::drawsThePictureAtEverySizeAsked()
{
    QFETCH(int, size);
    QFETCH(qreal, ratio);
    const QIcon icon = SvgIconEngine::icon(kIcon);
    QVERIFY(!icon.isNull());
    const QPixmap pixmap = icon.pixmap(QSize(size, size), ratio);
    const QSize pixels = QSize(size, size) * ratio;
    QCOMPARE(pixmap.size(), pixels);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    QCOMPARE(image, drawnDirectly(pixels));
    if (size * ratio >= 32)
        QVERIFY(showsTheFace(image));
}

// Catches a disabled icon drawn like an enabled one.
void TestWindowIcon::disabledIconIsGreyed()
{
    const QIcon icon = SvgIconEngine::icon(kIcon);
    const QImage disabled = icon.pixmap(QSize(64, 64), 1.0, QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), QSize(64, 64));
    QVERIFY(showsTheFace(icon.pixmap(QSize(64, 64), 1.0).toImage()));
    const QColor middle = disabled.pixelColor(32, 40);
    QVERIFY2(middle.alpha() > 0 && middle.red() == middle.green() &&
                 middle.green() == middle.blue(),
             qPrintable(middle.name(QColor::HexArgb)));
}

// Catches an icon that claims a picture it cannot draw.
void TestWindowIcon::missingPictureGivesANullIcon()
{
    const QIcon icon = SvgIconEngine::icon(QStringLiteral(":/icons/none.svg"));
    QVERIFY(icon.isNull());
    QVERIFY(icon.pixmap(QSize(32, 32), 1.0).isNull());
}

// Catches the window icon drawn before the window's first frame, which it would
// delay, or not given at all; and going back to Qt's own SVG icon engine, a
// plugin that is loaded only for it and that keeps every size it drew in the
// pixmap cache.
void TestWindowIcon::windowIconFollowsTheFirstFrameWithNoPlugin()
{
    PuzzleScreen* screen = Screens::open(0);
    QVERIFY(screen);
    QVERIFY(screen->windowIcon().isNull());
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QTRY_VERIFY(!screen->windowIcon().isNull());
    const QIcon icon = screen->windowIcon();
    for (int size : {16, 32, 64, 128})
        QCOMPARE(icon.pixmap(QSize(size, size), 1.0)
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 drawnDirectly(QSize(size, size)));
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY2(!mapped.contains("/iconengines/"), "an icon-engine plugin is loaded");
}

QTEST_MAIN(TestWindowIcon)
#include "tst_windowicon.moc"
