// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game asks for its faces by the installed name they stand for. These tests
// hold that route to the look the substitution table gives the original names.

#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// The font as the substitution table resolves the original name.
QFont substitutedFont(const QString& family, double points, QFont::Weight weight)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}

QImage rendered(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    QImage image(int(metrics.horizontalAdvance(text)) + 8, int(metrics.height()) + 8,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(4, 4 + metrics.ascent()), text);
    return image;
}

} // namespace

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void standInIsTheFirstInstalledCandidate();
    void sameLookAsTheSubstitution_data();
    void sameLookAsTheSubstitution();
};

void TestFonts::initTestCase()
{
    installFontSubstitutes();
}

// Catches a look-up that settles on a face other than the one the substitution
// table names first (a later candidate, or the desktop's default).
void TestFonts::standInIsTheFirstInstalledCandidate()
{
    const QStringList candidates{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                 QStringLiteral("DejaVu Sans")};
    QString expected;
    for (const QString& candidate : candidates) {
        if (QFontDatabase::hasFamily(candidate)) {
            expected = candidate;
            break;
        }
    }
    if (expected.isEmpty())
        QSKIP("none of the stand-in faces is installed");
    QCOMPARE(installedSansFamily(), expected);
    QCOMPARE(QFontInfo(gameFont(QStringLiteral("Arial"), 24, QFont::Bold)).family(), expected);
}

// Catches a text that would change its face, size, weight, metrics or pixels:
// each font of the game against the same request through the substitution table.
void TestFonts::sameLookAsTheSubstitution_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("text");

    QTest::newRow("title") << "Arial" << 24.0 << int(QFont::Bold) << "Plimbora?";
    QTest::newRow("caption") << "Arial Black" << 12.0 << int(QFont::Black) << "Do la soluzione";
    QTest::newRow("answer prompt") << "MS Sans Serif" << 9.75 << int(QFont::Bold)
                                   << QStringLiteral("Il nome dell'oggetto è ...");
    QTest::newRow("answer box") << "MS Sans Serif" << 12.0 << int(QFont::Bold)
                                << "casa nave scarpa";
    QTest::newRow("dot label, first") << "MS Sans Serif" << 9.75 << int(QFont::Bold) << "1";
    QTest::newRow("dot label") << "MS Sans Serif" << 16.0 << int(QFont::Bold) << "0123456789";
}

void TestFonts::sameLookAsTheSubstitution()
{
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(int, weight);
    QFETCH(QString, text);

    const QFont direct = gameFont(family, points, QFont::Weight(weight));
    const QFont substituted = substitutedFont(family, points, QFont::Weight(weight));

    const QFontInfo directInfo(direct), substitutedInfo(substituted);
    QCOMPARE(directInfo.family(), substitutedInfo.family());
    QCOMPARE(directInfo.styleName(), substitutedInfo.styleName());
    QCOMPARE(directInfo.pointSizeF(), substitutedInfo.pointSizeF());
    QCOMPARE(directInfo.pixelSize(), substitutedInfo.pixelSize());
    QCOMPARE(directInfo.weight(), substitutedInfo.weight());

    const QFontMetricsF directMetrics(direct), substitutedMetrics(substituted);
    QCOMPARE(directMetrics.height(), substitutedMetrics.height());
    QCOMPARE(directMetrics.ascent(), substitutedMetrics.ascent());
    QCOMPARE(directMetrics.descent(), substitutedMetrics.descent());
    QCOMPARE(directMetrics.leading(), substitutedMetrics.leading());
    QCOMPARE(directMetrics.horizontalAdvance(text), substitutedMetrics.horizontalAdvance(text));

    QCOMPARE(rendered(direct, text), rendered(substituted, text));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
