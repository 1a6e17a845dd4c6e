// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Catches a picture that is missing from the resources, drawn at the wrong size, left
// blank, cut to the picture's edge, or coloured unlike the object it shows; and any
// SVG feature that Qt's renderer does not understand (it warns, and the test fails).

#include "catalogue/puzzlecatalogue.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

namespace {

// Broad colour families, as a child would name them, by hue, saturation and value.
enum class Family {
    Black,
    Grey,
    Red,
    Orange,
    Brown,
    Yellow,
    Cream,
    Olive,
    Green,
    Teal,
    Blue,
    Pink
};

// A colour can fall in several families or in none, because the ranges overlap and leave gaps. For
// example, pure red (255,0,0) has hue 0, saturation 255 and value 255, so it is Red. Black is
// judged by value alone, at any hue.
bool inFamily(const QColor& c, Family f)
{
    const int h = c.hsvHue(); // -1 for greys
    const int s = c.hsvSaturation();
    const int v = c.value();
    switch (f) {
    case Family::Black:
        return v < 70;
    case Family::Grey:
        return s < 50 && v >= 110 && v <= 225;
    case Family::Red:
        // The h >= 0 test keeps greys out, since their hue of -1 would otherwise pass h <= 10.
        return (h <= 10 || h >= 350) && h >= 0 && s >= 150 && v >= 150;
    case Family::Orange:
        return h >= 20 && h <= 40 && s >= 150 && v >= 200;
    case Family::Brown:
        // Brown shares the 20–40 hues with Orange; value tells them apart, because Orange needs at
        // least 200 and Brown at most 175.
        return h >= 15 && h <= 40 && s >= 120 && v >= 90 && v <= 175;
    case Family::Yellow:
        return h >= 42 && h <= 60 && s >= 150 && v >= 200;
    case Family::Cream:
        return h >= 35 && h <= 55 && s >= 40 && s <= 120 && v >= 220;
    case Family::Olive:
        return h >= 60 && h <= 85 && s >= 120 && v >= 100 && v <= 190;
    case Family::Green:
        return h >= 90 && h <= 150 && s >= 100 && v >= 100;
    case Family::Teal:
        return h >= 165 && h <= 190 && s >= 120 && v >= 120;
    case Family::Blue:
        return h >= 200 && h <= 235 && s >= 100 && v >= 90;
    case Family::Pink:
        return h >= 320 && h <= 350 && s >= 60 && s <= 200 && v >= 200;
    }
    return false;
}

const char* familyName(Family f)
{
    // Indexed by the enum's value, so this list must keep the declaration order of Family.
    static const char* const names[] = {"black", "grey",  "red",   "orange", "brown", "yellow",
                                        "cream", "olive", "green", "teal",   "blue",  "pink"};
    return names[static_cast<int>(f)];
}

// The picture drawn at its natural size on a transparent ground.
QImage render(QSvgRenderer& renderer, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The SVG is scaled to fill the given size, which the callers set to the renderer's default
    // size.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QList<QPoint> corners(const QImage& image)
{
    // For a 205×113 image, these are (0,0), (204,0), (0,112) and (204,112).
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    return {{0, 0}, {r, 0}, {0, b}, {r, b}};
}

bool isOpaqueWhite(QRgb p)
{
    // Anti-aliased edges next to white can come out a little below 255, so a small tolerance is
    // accepted.
    return qAlpha(p) == 255 && qRed(p) >= 250 && qGreen(p) >= 250 && qBlue(p) >= 250;
}

} // namespace

// Needed so that a QTest data column can carry a QList<Family>.
Q_DECLARE_METATYPE(QList<Family>)

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void init();
    void revealPicture_data();
    void revealPicture();
    void buttonPicture_data();
    void buttonPicture();
};

// init runs before each data row, so every row fails on any warning at all, whether or not it
// comes from the renderer.
void TestPictures::init()
{
    // QSvgRenderer reports what it cannot draw only as a warning.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

// Each row ties a catalogue index to its resource, its natural size, and the colour families that
// must each show clearly.
void TestPictures::revealPicture_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<Family>>("colours");

    using F = Family;
    QTest::newRow("Form1 casa") << 0 << ":/reveal/form1.svg" << QSize(205, 113)
                                << QList<F>{F::Orange, F::Grey, F::Blue, F::Green};
    QTest::newRow("Form2 nave") << 1 << ":/reveal/form2.svg" << QSize(602, 233)
                                << QList<F>{F::Blue};
    QTest::newRow("Form3 scarpa") << 2 << ":/reveal/form3.svg" << QSize(292, 280)
                                  << QList<F>{F::Olive, F::Cream};
    QTest::newRow("Form4 chiesa") << 3 << ":/reveal/form4.svg" << QSize(278, 310)
                                  << QList<F>{F::Blue};
    QTest::newRow("Form5 bottiglia")
        << 4 << ":/reveal/form5.svg" << QSize(115, 368) << QList<F>{F::Brown, F::Yellow, F::Grey};
    QTest::newRow("Form6 estintore")
        << 5 << ":/reveal/form6.svg" << QSize(153, 460) << QList<F>{F::Red, F::Black};
    QTest::newRow("Form7 lampada")
        << 6 << ":/reveal/form7.svg" << QSize(227, 337) << QList<F>{F::Pink, F::Teal};
    QTest::newRow("Form8 fungo") << 7 << ":/reveal/form8.svg" << QSize(307, 249)
                                 << QList<F>{F::Brown, F::Orange, F::Green};
    QTest::newRow("Form9 forchetta")
        << 8 << ":/reveal/form9.svg" << QSize(81, 432) << QList<F>{F::Grey, F::Black};
    QTest::newRow("Form10 albero")
        << 9 << ":/reveal/form10.svg" << QSize(208, 216) << QList<F>{F::Green, F::Brown};
    QTest::newRow("Form11 libro") << 10 << ":/reveal/form11.svg" << QSize(302, 403)
                                  << QList<F>{F::Black, F::Yellow};
}

void TestPictures::revealPicture()
{
    QFETCH(int, index);
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QFETCH(QList<Family>, colours);

    const PuzzleDefinition& row = PuzzleCatalogue::row(index);
    // The catalogue row must name exactly this resource and size, so the game shows the same
    // picture that is checked here.
    QCOMPARE(row.revealPicture, resource);
    QCOMPARE(row.revealPictureSize, size);

    QSvgRenderer renderer(resource);
    QVERIFY2(renderer.isValid(), qPrintable(resource));
    // The SVG's own size must match the catalogue's, so that drawing it at that size involves no
    // scaling.
    QCOMPARE(renderer.defaultSize(), size);

    const QImage image = render(renderer, size);
    // A white corner shows that the ground reaches the edges and that the object does not touch
    // the picture's border.
    for (const QPoint& corner : corners(image))
        QVERIFY2(isOpaqueWhite(image.pixel(corner)),
                 qPrintable(
                     QStringLiteral("corner %1,%2 is not white").arg(corner.x()).arg(corner.y())));

    const int total = image.width() * image.height();
    int drawn = 0;
    QList<int> perFamily(colours.size(), 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            QVERIFY(qAlpha(p) == 255); // the white ground fills the whole picture
            if (isOpaqueWhite(p))
                continue;
            ++drawn;
            const QColor c = QColor::fromRgb(p);
            // A pixel counts toward every listed family whose ranges it falls in.
            for (int i = 0; i < colours.size(); ++i)
                if (inFamily(c, colours[i]))
                    ++perFamily[i];
        }
    }
    // Integer thresholds: for Form1, 205×113 = 23165 pixels, so more than 4633 must be drawn and
    // each family needs more than 231 pixels.
    QVERIFY2(drawn > total / 5, "the object covers less than a fifth of its picture");
    for (int i = 0; i < colours.size(); ++i)
        QVERIFY2(perFamily[i] > total / 100,
                 qPrintable(QStringLiteral("%1 covers only %2 of %3 pixels")
                                .arg(QLatin1String(familyName(colours[i])))
                                .arg(perFamily[i])
                                .arg(total)));
}

void TestPictures::buttonPicture_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparentCorners");

    // Icons drawn with no ground must have fully transparent corners; the peek button's corners
    // are not checked.
    QTest::newRow("window icon") << ":/icons/plimbora.svg" << QSize(32, 32) << true;
    QTest::newRow("peek") << ":/buttons/peek.svg" << QSize(55, 55) << false;
    QTest::newRow("bulb") << ":/buttons/bulb.svg" << QSize(32, 32) << true;
    QTest::newRow("bulb lit") << ":/buttons/bulb-lit.svg" << QSize(32, 32) << true;
    QTest::newRow("pencil") << ":/buttons/pencil.svg" << QSize(32, 32) << true;
    QTest::newRow("hand") << ":/buttons/hand.svg" << QSize(32, 32) << true;
}

void TestPictures::buttonPicture()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QFETCH(bool, transparentCorners);

    QSvgRenderer renderer(resource);
    QVERIFY2(renderer.isValid(), qPrintable(resource));
    QCOMPARE(renderer.defaultSize(), size);

    const QImage image = render(renderer, size);
    if (transparentCorners) {
        for (const QPoint& corner : corners(image))
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
    }
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) == 255;
    // Only fully opaque pixels count, so a 32×32 picture needs more than 102 of its 1024 pixels.
    QVERIFY2(opaque > image.width() * image.height() / 10, "the picture is nearly empty");
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
