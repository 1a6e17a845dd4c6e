// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardgeometry.h"

#include "catalogue/puzzlecatalogue.h"
#include "platform/fonts.h"
#include "platform/language.h"
#include "platform/twips.h"
#include "screen/dotlabelfit.h"
#include "screen/screenlayout.h"

#include <QFontMetricsF>
#include <QImage>

#include <array>
#include <cmath>

namespace {

// Sizes are tabulated for the numbers 0 to this one only; dotLabelSize clamps any other number
// into that range, so -3 gets the size of 0 and 70 the size of 50.
constexpr int kHighestNumber = 50;
// The label font's size in points; on the 96-dpi image below, 16 points come to 16 × 96 / 72 ≈
// 21.3 pixels before rounding.
constexpr double kDotFontPoints = 16;
// An image's resolution in dots per metre for 96 dots per inch.
constexpr int kDotsPerMetreAt96 = 3780;

} // namespace

namespace BoardGeometry {

QSizeF client()
{
    // The designed client size in twips over the twips in a pixel, so the result may be
    // fractional.
    return QSizeF(ScreenLayout::kClient) / kTwipsPerPixel;
}

QSize dotLabelSize(int number)
{
    // Measured once for every number: the font does not change while running.
    static const std::array<QSize, kHighestNumber + 1> sizes = [] {
        std::array<QSize, kHighestNumber + 1> table;
        // Measured against a 96-dpi device, so that the result is the same on
        // every screen, as the game's twips are.
        QImage device(1, 1, QImage::Format_ARGB32);
        device.setDotsPerMeterX(kDotsPerMetreAt96);
        device.setDotsPerMeterY(kDotsPerMetreAt96);
        const QFontMetricsF metrics(
            gameFont(QStringLiteral("MS Sans Serif"), kDotFontPoints, QFont::Bold), &device);
        // Each width is the decimal string's advance rounded up, and every height is the same
        // rounded-up line height, so "7" and "50" differ only in width.
        for (int n = 0; n <= kHighestNumber; ++n)
            table[size_t(n)] = QSize(int(std::ceil(metrics.horizontalAdvance(QString::number(n)))),
                                     int(std::ceil(metrics.height())));
        return table;
    }();
    // The table is built on the first call, which therefore has to come once the application's
    // fonts are available.
    return sizes[size_t(std::clamp(number, 0, kHighestNumber))];
}

QSize widestDotLabel()
{
    // A default QSize is invalid, so the first expandedTo takes the first label's size; width and
    // height are maximised separately and may come from different labels.
    QSize widest;
    for (int n = 0; n <= kHighestNumber; ++n)
        widest = widest.expandedTo(dotLabelSize(n));
    return widest;
}

QSize widestDotLabel(const DotCounting& counting)
{
    // Plain counting reuses the font-measured sizes above, not DotLabelFit's.
    if (counting.isPlain())
        return widestDotLabel();
    QSize widest;
    if (counting.letters) {
        // Both listed alphabets are measured, so the result does not change with the language in
        // effect.
        for (const char* language : {"it", "en"}) {
            for (const QChar letter : DotCounting::alphabet(QLatin1String(language)))
                widest = widest.expandedTo(DotLabelFit::labelSize(letter));
        }
        return widest;
    }
    // Otherwise every caption the counting gives for 0 to 50, measured by DotLabelFit rather than
    // by dotLabelSize.
    for (int n = 0; n <= kHighestNumber; ++n)
        widest = widest.expandedTo(DotLabelFit::labelSize(counting.caption(n, {})));
    return widest;
}

QRectF boardArea()
{
    QRectF area;
    for (int row = 0; row < PuzzleCatalogue::count(); ++row) {
        const PuzzleDefinition& puzzle = PuzzleCatalogue::row(row);
        for (const Label& label : labels(puzzle))
            area = area.isNull() ? label.box : area.united(label.box);
    }
    return area;
}

int shownNumber(const PuzzleDefinition& puzzle, int index)
{
    // Otherwise the numbers count down: with lastIndex 9, index 0 shows 9 and index 9 shows 0.
    return puzzle.numberingOrder == NumberingOrder::Crescendo ? index : puzzle.lastIndex() - index;
}

QPointF labelCentre(const QPoint& topLeftTwips, int number)
{
    const QSize size = dotLabelSize(number) * kTwipsPerPixel;
    const float x = float(topLeftTwips.x()) + float(size.width()) / 2.0f;
    // Only y goes through roundHalfEven, in twips, before the division; x keeps its float value.
    const double y = roundHalfEven(topLeftTwips.y() + size.height() / 2.0);
    return {double(x) / kTwipsPerPixel, y / kTwipsPerPixel};
}

std::vector<Label> labels(const PuzzleDefinition& puzzle)
{
    std::vector<Label> list;
    const DotCounting counting = puzzle.countingIn({});
    // A plain counting uses the font-measured sizes; any other is laid out by DotLabelFit in the
    // current language.
    if (!counting.isPlain()) {
        // Measured as the game measures them in that counting.
        const std::vector<DotLabelFit::Label> shown =
            DotLabelFit::labels(puzzle, counting, Language::current());
        for (std::size_t i = 0; i < shown.size(); ++i)
            list.push_back(
                {shownNumber(puzzle, int(i)), shown[i].caption, shown[i].centre, shown[i].box});
        return list;
    }
    // One label for each index from 0 to lastIndex inclusive, so dots needs at least lastIndex + 1
    // entries.
    for (int i = 0; i <= puzzle.lastIndex(); ++i) {
        Label label;
        label.number = shownNumber(puzzle, i);
        label.caption = QString::number(label.number);
        const QPoint topLeft = puzzle.dots[size_t(i)];
        label.centre = labelCentre(topLeft, label.number);
        // At whole pixels, as the game places its label widgets.
        label.box = QRectF(QRect(QPoint(twipsToPixels(topLeft.x()), twipsToPixels(topLeft.y())),
                                 dotLabelSize(label.number)));
        list.push_back(label);
    }
    return list;
}

} // namespace BoardGeometry
