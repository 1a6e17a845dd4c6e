// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dotlabelfit.h"

#include "platform/fonts.h"
#include "platform/twips.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QSet>

#include <array>
#include <cmath>
#include <optional>

namespace {

// An image's resolution in dots per metre for 96 dots per inch.
constexpr int kDotsPerMetreAt96 = 3780;
// A segment that only touches a label's edge does not cross it.
constexpr double kHair = 0.25;

// Gives tr() the context DotLabelFit for the fault lines, since nothing in this file is a QObject.
struct FitText {
    Q_DECLARE_TR_FUNCTIONS(DotLabelFit)
};

// Whether the segment from a to b passes through the inside of rect (Liang and
// Barsky's clipping of a segment by a rectangle).
bool crosses(const QPointF& a, const QPointF& b, const QRectF& rect)
{
    // Shrinking by kHair on every side makes a segment that only grazes an edge miss; a rect half
    // a pixel wide or less has no inside, and nothing crosses it.
    const QRectF inner = rect.adjusted(kHair, kHair, -kHair, -kHair);
    if (inner.isEmpty())
        return false;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    // The segment is a + t·(b − a), and [low, high] is the range of t inside the rect, narrowed
    // from [0, 1] by each side in turn.
    double low = 0;
    double high = 1;
    const std::array<std::pair<double, double>, 4> sides{{{-dx, a.x() - inner.left()},
                                                          {dx, inner.right() - a.x()},
                                                          {-dy, a.y() - inner.top()},
                                                          {dy, inner.bottom() - a.y()}}};
    for (const auto& [p, q] : sides) {
        // Parallel to that side: outside it (q < 0) the segment never enters; inside, that side
        // sets no bound.
        if (p == 0) {
            if (q < 0)
                return false;
            continue;
        }
        // For a = (0, 5), b = (10, 5) and rect (2, 0, 4, 10), the left side gives low = 2.25 / 10
        // = 0.225 and the right side gives high = 5.75 / 10 = 0.575, so the segment crosses.
        const double t = q / p;
        if (p < 0)
            low = std::max(low, t);
        else
            high = std::min(high, t);
        if (low > high)
            return false;
    }
    return true;
}

// A fault of the labels: its kind and the labels it concerns, with its line.
struct Fault {
    QString key;
    QString line;
};

std::vector<Fault> faults(const std::vector<DotLabelFit::Label>& labels)
{
    std::vector<Fault> found;
    // Keys name a fault by its kind and label indices, not by captions, so the same fault in two
    // countings gets the same key; k is 0 where no third label is concerned.
    const auto key = [](char kind, std::size_t i, std::size_t j, std::size_t k = 0) {
        return QStringLiteral("%1 %2 %3 %4").arg(QChar::fromLatin1(kind)).arg(i).arg(j).arg(k);
    };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const QPointF d = labels[i].centre - labels[j].centre;
            // Spacing and overlap are checked apart, so one pair can give both faults.
            if (std::hypot(d.x(), d.y()) < DotLabelFit::kMinSpacing)
                found.push_back({key('s', i, j),
                                 FitText::tr("the labels %1 and %2 are less than %3 pixels apart")
                                     .arg(labels[i].caption, labels[j].caption)
                                     .arg(DotLabelFit::kMinSpacing)});
            if (labels[i].box.intersects(labels[j].box))
                found.push_back({key('o', i, j), FitText::tr("the labels %1 and %2 overlap")
                                                     .arg(labels[i].caption, labels[j].caption)});
        }
    }
    // Each segment of the figure joins label i to label i + 1 in index order and is tested against
    // every other label's box.
    for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
        for (std::size_t k = 0; k < labels.size(); ++k) {
            if (k != i && k != i + 1 &&
                crosses(labels[i].centre, labels[i + 1].centre, labels[k].box))
                found.push_back(
                    {key('c', i, i + 1, k),
                     FitText::tr("the line from %1 to %2 crosses the label %3")
                         .arg(labels[i].caption, labels[i + 1].caption, labels[k].caption)});
        }
    }
    return found;
}

} // namespace

namespace DotLabelFit {

QSize labelSize(const QString& caption)
{
    // Measured once for every text: the font does not change while running.
    static QHash<QString, QSize> sizes;
    static const std::optional<QFontMetricsF> metrics = [] {
        // Against a 96-dpi device, so that the result is the same on every
        // screen, as the game's twips are.
        QImage device(1, 1, QImage::Format_ARGB32);
        device.setDotsPerMeterX(kDotsPerMetreAt96);
        device.setDotsPerMeterY(kDotsPerMetreAt96);
        return std::optional<QFontMetricsF>(
            std::in_place,
            gameFont(QStringLiteral("MS Sans Serif"), DotLabelFit::kDotFontPoints, QFont::Bold),
            &device);
    }();
    // A caption measured before comes from the cache; a new one is measured once and kept, its
    // advance and height rounded up, so 17.3 px becomes 18.
    if (const auto known = sizes.constFind(caption); known != sizes.constEnd())
        return *known;
    const QSize size(int(std::ceil(metrics->horizontalAdvance(caption))),
                     int(std::ceil(metrics->height())));
    sizes.insert(caption, size);
    return size;
}

std::vector<Label> labels(const PuzzleDefinition& puzzle, const DotCounting& counting,
                          const QString& language)
{
    std::vector<Label> list;
    for (int i = 0; i <= puzzle.lastIndex(); ++i) {
        Label label;
        label.caption = counting.caption(puzzle.orderNumber(i), language);
        // One caption the counting cannot give empties the whole list, which whyNot reports as too
        // few letters.
        if (label.caption.isEmpty())
            return {};
        const QSize size = labelSize(label.caption) * kTwipsPerPixel;
        const QPoint topLeft = puzzle.dots[std::size_t(i)];
        // The centre is worked out in twips and then turned into pixels: a label 21 px high (315
        // twips) at y = 3000 gives 3157.5, rounded half to even to 3158, about 210.53 px.
        const float x = float(topLeft.x()) + float(size.width()) / 2.0f;
        const double y = roundHalfEven(topLeft.y() + size.height() / 2.0);
        label.centre = QPointF(double(x) / kTwipsPerPixel, y / kTwipsPerPixel);
        // The dot's point is the label's top left corner, so the box starts there with the
        // measured size.
        label.box = QRectF(QPointF(topLeft) / kTwipsPerPixel, QSizeF(size) / kTwipsPerPixel);
        list.push_back(label);
    }
    return list;
}

QString whyNot(const PuzzleDefinition& puzzle, const DotCounting& counting, const QString& language)
{
    if (counting.isPlain())
        return {};
    const std::vector<Label> shown = labels(puzzle, counting, language);
    if (shown.empty())
        return FitText::tr("it has %1 dots, more than the %2 letters of the alphabet")
            .arg(puzzle.dots.size())
            .arg(DotCounting::alphabet(language).size());
    // Faults the labels already have with a default DotCounting count as the puzzle's own. Only a
    // key new to this counting is reported, and of those the first in the order faults() finds
    // them.
    QSet<QString> own;
    for (const Fault& fault : faults(labels(puzzle, DotCounting{}, language)))
        own.insert(fault.key);
    for (const Fault& fault : faults(shown)) {
        if (!own.contains(fault.key))
            return fault.line;
    }
    return {};
}

} // namespace DotLabelFit
