// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet.h"

#include "boardgeometry.h"
#include "platform/fonts.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>

namespace {

// Points are the PDF's own unit: the sheet is drawn at 72 units an inch.
constexpr int kPointsPerInch = 72;
// The same margin on all four sides, so pdfArea is the page less 30 mm each way.
constexpr double kMarginMillimetres = 15;

// Territories whose paper is Letter rather than A4.
bool letterTerritory(QLocale::Territory territory)
{
    switch (territory) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Philippines:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::CostaRica:
    case QLocale::Guatemala:
    case QLocale::Panama:
    case QLocale::PuertoRico:
    case QLocale::ElSalvador:
    case QLocale::Nicaragua:
    case QLocale::DominicanRepublic:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace Worksheet {

// pdfLayout and writePdf both go through this setup, so the layout measured in memory matches the
// one drawn into the file.
void setUpPdf(QPdfWriter& writer, const QString& title, const QPageSize& pageSize)
{
    writer.setCreator(QStringLiteral("plimbora-maker"));
    writer.setTitle(title);
    // At 72 dots an inch one device unit is one point, which lets pdfArea and pdfLayout speak in
    // points.
    writer.setResolution(kPointsPerInch);
    writer.setPageLayout(QPageLayout(
        pageSize, QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter));
}

QRectF pdfArea(const QPdfWriter& writer)
{
    // The painter on this writer draws from the margins' corner, so the area starts at (0, 0) and
    // only the paint rectangle's size is needed.
    return {QPointF(0, 0), QSizeF(writer.pageLayout().paintRectPixels(kPointsPerInch).size())};
}

QPageSize pageSizeFor(const QString& localeName)
{
    // Keeps only the language and territory: "en_US.UTF-8" and "en_US@euro" both become "en_US",
    // which QLocale can parse.
    const QString name = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QLocale locale(name);
    // "C", "POSIX" and an empty name say nothing about paper and give A4; otherwise "en_US" gives
    // Letter through its territory, and a locale with US customary measurement gives Letter even
    // outside the listed territories.
    const bool letter = name != QLatin1String("C") && name != QLatin1String("POSIX") &&
                        !name.isEmpty() &&
                        (letterTerritory(locale.territory()) ||
                         locale.measurementSystem() == QLocale::ImperialUSSystem);
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QPageSize localPageSize()
{
    // The first variable set wins, so LC_ALL overrides LC_PAPER and LC_PAPER overrides LANG; only
    // when all three are empty does Qt's default locale decide.
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return pageSizeFor(value);
    }
    return pageSizeFor(QLocale().name());
}

namespace {

// The board: every label's place, scaled into room, proportions kept.
struct Board {
    double scale = 1;
    QPointF origin;
    QPointF onPaper(const QPointF& p) const { return origin + p * scale; }
};

// The labels' joint bounding box, padded by 16 board units each side, is scaled by the smaller of
// the two ratios and centred in room; a padded board of 400 by 200 in a room of 500 by 600 gets
// scale min(1.25, 3) = 1.25 and is centred vertically. The padding also keeps both sides at least
// 32, so neither division is by zero.
Board fitBoard(const std::vector<BoardGeometry::Label>& labels, const QRectF& room)
{
    QRectF board;
    for (const BoardGeometry::Label& label : labels)
        board = board.isNull() ? label.box : board.united(label.box);
    board.adjust(-16, -16, 16, 16);
    Board fit;
    fit.scale = std::min(room.width() / board.width(), room.height() / board.height());
    fit.origin = room.center() - board.center() * fit.scale;
    return fit;
}

double length(const QPointF& v)
{
    return std::hypot(v.x(), v.y());
}

// How far a point is from a rectangle (0 inside it).
double pointToRect(const QPointF& p, const QRectF& r)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// Projects p onto the segment and clamps the parameter to [0, 1], so points beyond either end
// measure to that end; a zero-length segment measures to a.
double pointToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    return length(p - (a + ab * t));
}

// The segments cross when each one's ends lie on opposite sides of the other's line, told by the
// signs of cross products; a zero result counts as not positive, so touching and collinear cases
// fall on one side of that test.
bool segmentsCross(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d)
{
    auto side = [](const QPointF& o, const QPointF& p, const QPointF& q) {
        return (p.x() - o.x()) * (q.y() - o.y()) - (p.y() - o.y()) * (q.x() - o.x());
    };
    const double d1 = side(c, d, a);
    const double d2 = side(c, d, b);
    const double d3 = side(a, b, c);
    const double d4 = side(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// How far a segment is from a rectangle (0 when it touches or crosses it).
double segmentToRect(const QPointF& a, const QPointF& b, const QRectF& r)
{
    // An end inside the rectangle touches it, and the edge tests below would miss a segment lying
    // wholly inside.
    if (r.contains(a) || r.contains(b))
        return 0;
    const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    // When a segment and a rectangle are apart, their nearest points include an end of the segment
    // or a corner of the rectangle, so these two kinds of distance cover every case.
    double best = std::min(pointToRect(a, r), pointToRect(b, r));
    for (int i = 0; i < 4; ++i) {
        if (segmentsCross(a, b, corners[i], corners[(i + 1) % 4]))
            return 0;
        best = std::min(best, pointToSegment(corners[i], a, b));
    }
    return best;
}

double rectToRect(const QRectF& a, const QRectF& b)
{
    // Each axis gives the gap between the intervals, or 0 when they overlap on it, so overlapping
    // rectangles are 0 apart.
    const double dx = std::max({b.left() - a.right(), 0.0, a.left() - b.right()});
    const double dy = std::max({b.top() - a.bottom(), 0.0, a.top() - b.bottom()});
    return std::hypot(dx, dy);
}

// A number's rectangle whose edge is gap from a circle of radius round centre,
// in direction.
QRectF besideDot(const QPointF& centre, double radius, double gap, const QPointF& direction,
                 const QSizeF& size)
{
    // Bisects the distance along direction, which must be a unit vector: at 0 the box holds the
    // centre, and at high it lies past wanted, so 40 halvings narrow the step to a negligible
    // width. Returning high rather than low keeps the gap at least wanted.
    const double wanted = radius + gap;
    double low = 0;
    double high = wanted + size.width() + size.height();
    for (int step = 0; step < 40; ++step) {
        const double middle = (low + high) / 2;
        const QPointF at = centre + direction * middle;
        const QRectF box(at.x() - size.width() / 2, at.y() - size.height() / 2, size.width(),
                         size.height());
        (pointToRect(centre, box) < wanted ? low : high) = middle;
    }
    const QPointF at = centre + direction * high;
    return {at.x() - size.width() / 2, at.y() - size.height() / 2, size.width(), size.height()};
}

// The numbers placed with one font size, or nothing when one of them finds
// no place that keeps every rule (the sheet then tries a smaller size).
std::optional<std::vector<Worksheet::Layout::Number>>
placeNumbers(const std::vector<BoardGeometry::Label>& labels, const std::vector<QPointF>& dots,
             const QFontMetricsF& metrics, double radius, double millimetre, const QRectF& room,
             bool strict)
{
    // Clearances on paper: from another number or another dot; from a line
    // of the figure; from the number's own dot, nearest and farthest.
    const double apart = 2 * millimetre;
    // Numbers may sit this close to a line of the figure, but no closer.
    const double fromLine = 0.5 * millimetre;
    // Four rings around the dot, tried for every direction; each ring further out costs 0.4 more,
    // so a close place in a slightly worse direction can beat a far one.
    const std::array<double, 4> gaps = {0.5 * millimetre, 0.8 * millimetre, 1.1 * millimetre,
                                        1.4 * millimetre};
    // 32 directions, 11.25 degrees apart, give up to 128 candidate boxes a number.
    constexpr int kDirections = 32;
    const size_t n = labels.size();

    struct Candidate {
        QRectF box;
        double cost = 0;
    };
    std::vector<std::vector<Candidate>> candidates(n);
    for (size_t i = 0; i < n; ++i) {
        const QString text = QString::number(labels[i].number);
        const QRectF ink = metrics.tightBoundingRect(text);
        const QSizeF size = ink.size();
        // Away from the neighbours: the dots near it pushing, the nearer the harder,
        // and its own two lines.
        QPointF away;
        // Each dot within 12 mm pushes by its unit vector divided by its distance, so a dot 2 mm
        // away pushes three times harder than one 6 mm away.
        for (size_t j = 0; j < n; ++j) {
            const QPointF from = dots[i] - dots[j];
            const double d = length(from);
            if (j != i && d > 0 && d < 12 * millimetre)
                away += from / (d * d);
        }
        // For i = 0, i - 1 wraps round to the largest size_t and fails j < n, so the first and
        // last dots have one joined neighbour each.
        for (size_t j : {i - 1, i + 1}) {
            if (j < n) {
                const QPointF from = dots[i] - dots[j];
                const double d = length(from);
                if (d > 0)
                    away += from / d / std::max(d, 4 * millimetre);
            }
        }
        const double awayLength = length(away);
        // When the pushes cancel or there are none, the preferred side is straight up.
        const QPointF awayUnit = awayLength > 0 ? away / awayLength : QPointF(0, -1);
        for (int k = 0; k < kDirections; ++k) {
            const double angle = 2 * std::numbers::pi * k / kDirections;
            const QPointF direction(std::cos(angle), std::sin(angle));
            for (size_t g = 0; g < gaps.size(); ++g) {
                const QRectF box = besideDot(dots[i], radius, gaps[g], direction, size);
                if (!room.contains(box))
                    continue;
                bool clear = true;
                for (size_t j = 0; j < n && clear; ++j) {
                    if (j != i && pointToRect(dots[j], box) < radius + apart)
                        clear = false;
                    // Every segment of the finished path is checked, the dot's own two included;
                    // the extra 0.01 keeps a box lying exactly at the clearance out.
                    if (j + 1 < n && segmentToRect(dots[j], dots[j + 1], box) < fromLine + 0.01)
                        clear = false;
                }
                if (!clear)
                    continue;
                // The direction's cost runs from 0, facing away from the neighbours, to 2, facing
                // them; a direction at right angles in the third ring costs 1 + 0.8 = 1.8.
                const double cost = (1 - QPointF::dotProduct(direction, awayUnit)) + 0.4 * g;
                candidates[i].push_back({box, cost});
            }
        }
        std::sort(candidates[i].begin(), candidates[i].end(),
                  [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
        // In strict mode a number with no place that keeps every rule ends this font size at once.
        if (candidates[i].empty() && strict)
            return std::nullopt;
    }

    // The most hemmed-in numbers first, each at the best place still free.
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    // Numbers with the fewest candidates choose first; stable_sort keeps index order among equals,
    // so the layout stays the same from run to run.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return candidates[a].size() < candidates[b].size();
    });
    std::vector<Worksheet::Layout::Number> placed(n);
    std::vector<bool> done(n, false);
    // Dots and lines were ruled out when the candidates were made, so only spacing from numbers
    // already placed is checked here.
    for (size_t i : order) {
        const QString text = QString::number(labels[i].number);
        const QRectF ink = metrics.tightBoundingRect(text);
        std::optional<QRectF> chosen;
        for (const Candidate& candidate : candidates[i]) {
            bool clear = true;
            for (size_t j = 0; j < n && clear; ++j)
                if (done[j] && rectToRect(candidate.box, placed[j].box) < apart)
                    clear = false;
            if (clear) {
                chosen = candidate.box;
                break;
            }
        }
        if (!chosen) {
            if (strict)
                return std::nullopt;
            // Nowhere keeps every rule: beside the dot, away from its neighbours.
            chosen = candidates[i].empty()
                         ? besideDot(dots[i], radius, gaps[0], QPointF(0, -1), ink.size())
                         : candidates[i].front().box;
        }
        placed[i].number = labels[i].number;
        placed[i].dot = dots[i];
        placed[i].box = *chosen;
        // tightBoundingRect is measured from the text's origin on its baseline, so subtracting its
        // corner puts the ink in the box: ink at (1, -9) and a box at (100, 50) give a baseline of
        // (99, 59).
        placed[i].baseline = chosen->topLeft() - ink.topLeft();
        done[i] = true;
    }
    return placed;
}

} // namespace

Layout layout(const QRectF& area, const PuzzleDefinition& puzzle, QPaintDevice* device)
{
    Layout sheet;
    const std::vector<BoardGeometry::Label> labels = BoardGeometry::labels(puzzle);
    // With fewer than two labels the layout stays empty, and draw tests for that before drawing.
    if (labels.size() < 2)
        return sheet;
    const double unit = area.width() / 500; // about a point on A4 or Letter
    const int dpi = device ? device->logicalDpiX() : 0;
    // From the device's dots per inch when it has any; otherwise a unit is taken as a point, 72 to
    // the inch, so a millimetre is about 2.83 units.
    sheet.millimetre = dpi > 0 ? dpi / 25.4 : unit * 72 / 25.4;
    // Leaves 46 units at the top for the title and 50 at the bottom for the name line.
    const QRectF room(area.left(), area.top() + 46 * unit, area.width(), area.height() - 96 * unit);
    const Board board = fitBoard(labels, room);
    std::vector<QPointF> dots;
    dots.reserve(labels.size());
    for (const BoardGeometry::Label& label : labels)
        dots.push_back(board.onPaper(label.centre));
    // Dots are 2 board units across in radius, scaled as the board is.
    sheet.dotRadius = 2 * board.scale;

    // The game's size for the numbers where they find room, smaller where the
    // dots crowd, never below two thirds of it.
    const double fullSize = 13 * board.scale;
    // Each try is 7% smaller; the sixth, at 0.93^5, about 0.70 of full size, is the last, because
    // one more step would fall below two thirds. That try is not strict and always returns, so the
    // loop ends there.
    for (double size = fullSize;; size *= 0.93) {
        const bool last = size * 0.93 < fullSize * 2 / 3;
        QFont font = gameFont(QStringLiteral("Arial"), 10, QFont::Normal);
        // Pixel sizes are whole numbers, so fontPixels holds the rounded size the numbers were
        // measured at, not size itself.
        font.setPixelSize(std::max(1, int(std::lround(size))));
        const QFontMetricsF metrics(font, device);
        std::optional<std::vector<Layout::Number>> placed =
            placeNumbers(labels, dots, metrics, sheet.dotRadius, sheet.millimetre, room, !last);
        if (placed) {
            sheet.numbers = std::move(*placed);
            sheet.fontPixels = font.pixelSize();
            return sheet;
        }
    }
}

void draw(QPainter& painter, const QRectF& area, const PuzzleDefinition& puzzle)
{
    // The layout is worked out again on the painter's own device, so its font metrics match the
    // text being drawn.
    const Layout sheet = layout(area, puzzle, painter.device());
    if (sheet.numbers.size() < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double unit = area.width() / 500; // about a point on A4 or Letter

    // Title at the top, the name line at the bottom, the board between them.
    QFont titleFont = gameFont(QStringLiteral("Arial"), 10, QFont::Bold);
    titleFont.setPixelSize(std::max(1, int(std::lround(24 * unit))));
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    // The title box is 36 units high, inside the 46 that layout keeps free at the top.
    const QRectF titleBox(area.left(), area.top(), area.width(), 36 * unit);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignTop,
                     QCoreApplication::translate("Worksheet", "Plimbora?"));

    QFont nameFont = gameFont(QStringLiteral("Arial"), 10, QFont::Normal);
    nameFont.setPixelSize(std::max(1, int(std::lround(16 * unit))));
    painter.setFont(nameFont);
    // Said to the child who fills the sheet in, in the words of a picture book.
    const QString prompt = QCoreApplication::translate("Worksheet", "Il nome dell'oggetto è ...");
    const QRectF nameBox(area.left(), area.bottom() - 30 * unit, area.width(), 30 * unit);
    QRectF promptBounds;
    // promptBounds returns where the prompt's text ended, so the writing line starts 8 units after
    // it and runs to the right edge.
    painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, prompt, &promptBounds);
    painter.setPen(QPen(Qt::black, 0.8 * unit));
    painter.drawLine(QPointF(promptBounds.right() + 8 * unit, promptBounds.bottom() - 2 * unit),
                     QPointF(area.right(), promptBounds.bottom() - 2 * unit));

    // The first segment, as the game draws it when the board is set up.
    const double scale = sheet.dotRadius / 2;
    painter.setPen(
        QPen(Qt::black, std::max(0.8 * unit, 1.0 * scale * 0.8), Qt::SolidLine, Qt::RoundCap));
    // Only the segment from the first dot to the second is drawn; the child joins the rest.
    painter.drawLine(sheet.numbers[0].dot, sheet.numbers[1].dot);

    QFont numberFont = gameFont(QStringLiteral("Arial"), 10, QFont::Normal);
    // fontPixels holds a whole number of pixels, so this conversion loses nothing.
    numberFont.setPixelSize(int(sheet.fontPixels));
    painter.setFont(numberFont);
    for (const Layout::Number& number : sheet.numbers) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(number.dot, sheet.dotRadius, sheet.dotRadius);
        painter.setPen(Qt::black);
        painter.drawText(number.baseline, QString::number(number.number));
    }
    painter.restore();
}

Layout pdfLayout(const PuzzleDefinition& puzzle, const QPageSize& pageSize)
{
    // The PDF is drawn into a buffer that is thrown away; the writer only lends its page layout
    // and metrics.
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter writer(&nowhere);
    setUpPdf(writer, puzzle.screenName, pageSize);
    Layout sheet = layout(pdfArea(writer), puzzle, &writer);
    // Layout positions are relative to the margins' corner; adding it gives points from the page's
    // own corner, as the header promises.
    const QPointF corner = writer.pageLayout().paintRect(QPageLayout::Point).topLeft();
    for (Layout::Number& number : sheet.numbers) {
        number.dot += corner;
        number.box.translate(corner);
        number.baseline += corner;
    }
    return sheet;
}

bool writePdf(const PuzzleDefinition& puzzle, const QString& path, const QPageSize& pageSize,
              QString* error)
{
    // QSaveFile writes to a temporary file and replaces path only on commit, so any failure leaves
    // an existing file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        setUpPdf(writer, puzzle.screenName, pageSize);
        QPainter painter(&writer);
        if (!painter.isActive()) {
            if (error)
                *error = QCoreApplication::translate("Worksheet", "the PDF cannot be drawn");
            // Drops the temporary file so that the failed sheet never replaces path.
            file.cancelWriting();
            return false;
        }
        draw(painter, pdfArea(writer), puzzle);
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace Worksheet
