// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTest>

namespace {

// What to install when a plugin is missing: Debian 13 ships Qt's SVG plugins in
// a package of their own, Debian 12 still inside the library's package.
constexpr const char* kInstallHint = "install qt6-svg-plugins (or, before Qt 6.5, libqt6svg6)";

const QString kIcon = QStringLiteral(":/icons/plimbora.svg");

} // namespace

// Catches a machine or a package that lacks Qt's SVG plugins, which Qt loads at
// run time and no linker sees: without them the window icon and every SVG read
// through QIcon or QImage is silently empty, and nothing else fails.
class TestSvgPlugins : public QObject {
    Q_OBJECT
private slots:
    void imageFormatPluginReadsSvg();
    void iconEnginePluginDrawsSvgAtAnySize();
};

// Catches a missing image-format plugin: QImage and QImageReader know no "svg".
void TestSvgPlugins::imageFormatPluginReadsSvg()
{
    QVERIFY2(QImageReader::supportedImageFormats().contains("svg"),
             qPrintable(QStringLiteral("Qt's SVG image-format plugin (imageformats/libqsvg.so) is "
                                       "not installed: %1")
                            .arg(QLatin1String(kInstallHint))));
    const QImage image(kIcon);
    QVERIFY2(!image.isNull(), qPrintable(QStringLiteral("libqsvg.so cannot read %1").arg(kIcon)));
    QCOMPARE(image.size(), QSize(32, 32));
}

// Catches a missing icon engine: the program's window icon is null, or only the
// image-format plugin's 32-pixel picture that no desktop can draw sharp at 128.
void TestSvgPlugins::iconEnginePluginDrawsSvgAtAnySize()
{
    const QIcon icon(kIcon);
    const QString missing = QStringLiteral("Qt's SVG icon engine (iconengines/libqsvgicon.so) is "
                                           "not installed: %1")
                                .arg(QLatin1String(kInstallHint));
    QVERIFY2(!icon.isNull(), qPrintable(missing));
    const QPixmap large = icon.pixmap(QSize(128, 128));
    QVERIFY2(large.size() == QSize(128, 128),
             qPrintable(missing + QStringLiteral(" (a 128-pixel icon came out %1x%2)")
                                      .arg(large.width())
                                      .arg(large.height())));
    // The face's skin colour in the middle, as drawn from the vector picture.
    const QColor middle = large.toImage().pixelColor(64, 80);
    QVERIFY2(middle.alpha() == 255 && middle.red() > 200,
             qPrintable(QStringLiteral("the icon is empty in the middle: %1").arg(middle.name())));
}

QTEST_MAIN(TestSvgPlugins)
#include "tst_svgplugins.moc"
