// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "booklet.h"

#include "worksheet.h"

#include "catalogue/answerwords.h"
#include "platform/fonts.h"
#include "platform/language.h"
#include "puzzlefile/picturecheck.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The booklet's words, translated as one context.
struct Text {
    // Gives Text::tr with the context "Booklet", so the booklet's own words are translated apart
    // from the strings it borrows from the "Worksheet" context.
    Q_DECLARE_TR_FUNCTIONS(Booklet)
};

// The fewest and the most columns of answers: pictures no larger than a
// third of the page across, and none smaller than a sixth.
constexpr int kFewestColumns = 3;
// answerGrid stops at the first column count from 3 upwards that holds every answer on one page;
// if even this many does not, it keeps six columns and adds pages.
constexpr int kMostColumns = 6;
// A raster picture is put on paper at no more than this many dots an inch.
constexpr double kPictureDpi = 300;

// About a point on A4 or Letter, as the worksheet measures its page.
double unitOf(const QRectF& area)
{
    // Every size on the cover and answer pages scales by this five-hundredth of the width, so the
    // layout looks the same on any paper.
    return area.width() / 500;
}

QFont sized(double pixels, QFont::Weight weight)
{
    QFont font = gameFont(QStringLiteral("Arial"), 10, weight);
    // The 10 points given to gameFont are replaced by a pixel size rounded to the nearest whole
    // pixel and at least 1: 0.4 becomes 1, 13.6 becomes 14.
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    return font;
}

double millimetreOf(QPainter& painter, const QRectF& area)
{
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    // Device units in a millimetre: 1200 dpi gives 47.24; with no device or no dpi, the unit is
    // taken as a point, at 72 an inch.
    return dpi > 0 ? dpi / 25.4 : unitOf(area) * 72 / 25.4;
}

// The name the teacher reads beside the picture: the first word of the
// language in effect.
QString answerName(const PuzzleDefinition& puzzle)
{
    const QString name = AnswerWords::forLanguage(puzzle, Language::current()).value(0);
    // value(0) is empty when there are no words for the language, and the puzzle's own answerWord
    // is used instead.
    return name.isEmpty() ? puzzle.answerWord : name;
}

// The puzzle's reveal picture, as large as fits target, its proportions kept.
void drawPicture(QPainter& painter, const QRectF& target, const PuzzleDefinition& puzzle)
{
    QSvgRenderer svg;
    QImage raster;
    // A set revealPicture is loaded first; otherwise data recognised as PNG or JPEG is decoded as
    // a raster, and any other data is tried as SVG.
    if (!puzzle.revealPicture.isEmpty())
        svg.load(puzzle.revealPicture);
    else if (!puzzle.revealPictureData.isEmpty() &&
             (PictureCheck::isPng(puzzle.revealPictureData) ||
              PictureCheck::isJpeg(puzzle.revealPictureData)))
        raster.loadFromData(puzzle.revealPictureData);
    else if (!puzzle.revealPictureData.isEmpty())
        PictureCheck::loadSvg(svg, puzzle.revealPictureData);
    QSizeF natural;
    if (!raster.isNull())
        natural = raster.size();
    else if (svg.isValid())
        natural = svg.viewBoxF().size();
    // Nothing is drawn when neither source loaded or the natural size is empty.
    if (natural.isEmpty())
        return;
    const QSizeF fitted = natural.scaled(target.size(), Qt::KeepAspectRatio);
    // Scaled to fit within target with its proportions kept, then centred in it.
    const QRectF placed(target.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!raster.isNull()) {
        // No finer than print needs: a large photograph would swell the file.
        const double inches = placed.width() / millimetreOf(painter, target) / 25.4;
        const int widest = std::max(1, int(std::ceil(inches * kPictureDpi)));
        if (raster.width() > widest)
            raster = raster.scaledToWidth(widest, Qt::SmoothTransformation);
        painter.drawImage(placed, raster);
    } else {
        svg.render(&painter, placed);
    }
    painter.restore();
}

// The page's number, centred in the margin below the sheet.
void drawPageNumber(QPainter& painter, const QRectF& area, int number)
{
    const double millimetre = millimetreOf(painter, area);
    painter.save();
    painter.setFont(sized(11 * unitOf(area), QFont::Normal));
    painter.setPen(Qt::black);
    // The number sits 4 mm below the sheet in a box 8 mm high, so the page margin below area needs
    // that much room.
    const QRectF box(area.left(), area.bottom() + 4 * millimetre, area.width(), 8 * millimetre);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, QString::number(number));
    painter.restore();
}

// The cover's picture: ten numbered dots of a star, the first two joined, as
// a sheet starts.
void drawStar(QPainter& painter, const QPointF& centre, double radius, double unit)
{
    constexpr int kPoints = 10;
    std::vector<QPointF> dots;
    for (int i = 0; i < kPoints; ++i) {
        const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / kPoints;
        // Ten dots alternate outer and inner radius (0.45), 36 degrees apart, starting straight up
        // at -π/2 and turning clockwise on screen since y grows downward.
        const double r = i % 2 ? radius * 0.45 : radius;
        dots.emplace_back(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    }
    painter.setPen(QPen(Qt::black, 1.6 * unit, Qt::SolidLine, Qt::RoundCap));
    // Only the segment from dot 1 to dot 2 is drawn, as on a sheet just begun.
    painter.drawLine(dots[0], dots[1]);
    painter.setFont(sized(16 * unit, QFont::Normal));
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (int i = 0; i < kPoints; ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(dots[size_t(i)], 3 * unit, 3 * unit);
        const QString number = QString::number(i + 1);
        const QRectF ink = metrics.tightBoundingRect(number);
        const QPointF out = dots[size_t(i)] - centre;
        const QPointF unitOut = out / std::hypot(out.x(), out.y());
        // Each number goes outward from the centre along its dot's direction, 6 units plus 0.6 of
        // its ink's larger side beyond the dot.
        const QPointF middle =
            dots[size_t(i)] + unitOut * (6 * unit + std::max(ink.width(), ink.height()) * 0.6);
        painter.setPen(Qt::black);
        // drawText at a point puts the baseline there; taking away the ink box's centre centres
        // the digits' ink on middle.
        painter.drawText(middle - ink.center(), number);
    }
}

QRectF pageArea(const QPageSize& pageSize)
{
    // The writer draws into a throwaway buffer only to learn the area setUpPdf leaves for this
    // page size, so pageCount sees the same area writePdf draws into.
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter writer(&nowhere);
    Worksheet::setUpPdf(writer, QString(), pageSize);
    return Worksheet::pdfArea(writer);
}

// The answers' header, and a cell's picture and caption, in the page's units.
constexpr double kHeaderUnits = 64;
// The caption band under each answer picture, in units.
constexpr double kCaptionUnits = 26;

// A caption drawn whole in box: on one line, else wrapped, in a smaller size
// where it must be, down to a size still read easily; cut short only past that.
void drawCaption(QPainter& painter, const QRectF& box, const QString& text, double pixels,
                 double smallest)
{
    constexpr int kWrapped = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    // Each try is 10% smaller: from 11 units the sizes are 11, 9.9, 8.91, 8.02, 7.22, then 6.5
    // ends the loop when smallest is 7; the 0.01 allows for rounding.
    for (double size = pixels; size >= smallest; size *= 0.9) {
        painter.setFont(sized(size, QFont::Normal));
        const QFontMetricsF metrics(painter.font(), painter.device());
        const QRectF needed = metrics.boundingRect(box, kWrapped, text);
        if (needed.width() <= box.width() + 0.01 && needed.height() <= box.height() + 0.01) {
            painter.drawText(box, kWrapped, text);
            return;
        }
    }
    // The painter still has the last font tried, the smallest one tried, and the text is cut short
    // on one line with an ellipsis.
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop,
                     metrics.elidedText(text, Qt::ElideRight, box.width()));
}

} // namespace

namespace Booklet {

AnswerGrid answerGrid(int puzzles, const QRectF& area)
{
    const double unit = unitOf(area);
    const double room = area.height() - kHeaderUnits * unit;
    AnswerGrid grid;
    for (int columns = kFewestColumns; columns <= kMostColumns; ++columns) {
        const double cellWidth = area.width() / columns;
        const double cellHeight = cellWidth * 0.75 + kCaptionUnits * unit;
        grid.columns = columns;
        // Rows are at least 1 even where a single cell is taller than the room. With a 500 by 700
        // area (unit 1), room is 636: three columns give cells 151 high and 4 rows, 12 cells; for
        // 13 puzzles, four columns give 119.75 and 5 rows, 20 cells, and the loop stops.
        grid.rows = std::max(1, int(room / cellHeight));
        if (grid.rows * columns >= puzzles)
            break;
    }
    const int perPage = grid.rows * grid.columns;
    // Ceiling division: with six columns the same area holds 7 rows, 42 a page, so 45 puzzles take
    // 2 pages.
    grid.pages = std::max(1, (puzzles + perPage - 1) / perPage);
    return grid;
}

int pageCount(const Contents& contents, const QPageSize& pageSize)
{
    const int puzzles = int(contents.puzzles.size());
    // The cover, a page for each puzzle, then the answer pages, in the same order writePdf writes
    // them.
    return 1 + puzzles + answerGrid(puzzles, pageArea(pageSize)).pages;
}

void drawCover(QPainter& painter, const QRectF& area, const Contents& contents)
{
    const double unit = unitOf(area);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);

    painter.setFont(sized(24 * unit, QFont::Bold));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), 36 * unit),
                     Qt::AlignHCenter | Qt::AlignTop,
                     QCoreApplication::translate("Worksheet", "Plimbora?"));
    painter.setFont(sized(44 * unit, QFont::Bold));
    painter.drawText(QRectF(area.left(), area.top() + 90 * unit, area.width(), 70 * unit),
                     Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                     Text::tr("Unisci i puntini"));

    // The star is centred at 47% of the height, with a radius of 30% of the width.
    drawStar(painter, QPointF(area.center().x(), area.top() + area.height() * 0.47),
             area.width() * 0.3, unit);

    QStringList lines;
    // The level line appears only for a positive level; the count uses tr's plural form.
    if (contents.level > 0)
        lines << Text::tr("Livello %1").arg(contents.level);
    lines << Text::tr("%n puzzle", nullptr, int(contents.puzzles.size()));
    painter.setPen(Qt::black);
    painter.setFont(sized(22 * unit, QFont::Normal));
    painter.drawText(
        QRectF(area.left(), area.top() + area.height() * 0.72, area.width(), 80 * unit),
        Qt::AlignHCenter | Qt::AlignTop, lines.join(QLatin1Char('\n')));

    // A line for the child's name, as on an exercise book.
    painter.setFont(sized(16 * unit, QFont::Normal));
    const QRectF nameBox(area.left(), area.bottom() - 30 * unit, area.width(), 30 * unit);
    QRectF label;
    // drawText reports the text's bounding box in label, so the line starts 8 units right of
    // "Nome:" and runs 2 units above its bottom to the right edge.
    painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, Text::tr("Nome:"), &label);
    painter.setPen(QPen(Qt::black, 0.8 * unit));
    painter.drawLine(QPointF(label.right() + 8 * unit, label.bottom() - 2 * unit),
                     QPointF(area.right(), label.bottom() - 2 * unit));
    painter.restore();
}

void drawAnswers(QPainter& painter, const QRectF& area, const Contents& contents, int page)
{
    const double unit = unitOf(area);
    const int puzzles = int(contents.puzzles.size());
    // Recomputed from the same area that writePdf uses, so each page's slice agrees with the
    // number of answer pages written.
    const AnswerGrid grid = answerGrid(puzzles, area);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setFont(sized(24 * unit, QFont::Bold));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), 36 * unit),
                     Qt::AlignLeft | Qt::AlignTop, Text::tr("Soluzioni"));
    painter.setFont(sized(12 * unit, QFont::Normal));
    painter.drawText(QRectF(area.left(), area.top() + 32 * unit, area.width(), 20 * unit),
                     Qt::AlignLeft | Qt::AlignTop, Text::tr("Per l'insegnante"));

    const double cellWidth = area.width() / grid.columns;
    const double cellHeight = cellWidth * 0.75 + kCaptionUnits * unit;
    const double gap = 6 * unit;
    // Captions are 11 units for three to five columns and 10 at six, where 60 / 6 is the smaller.
    const double captionSize = std::min(11.0, 60.0 / grid.columns) * unit;
    const int first = page * grid.rows * grid.columns;
    // The last page holds only what is left, so its grid may be partly empty.
    const int last = std::min(puzzles, first + grid.rows * grid.columns);
    for (int i = first; i < last; ++i) {
        const int cell = i - first;
        const int row = cell / grid.columns;
        const int column = cell % grid.columns;
        const QRectF box(area.left() + column * cellWidth,
                         area.top() + kHeaderUnits * unit + row * cellHeight, cellWidth,
                         cellHeight);
        // Inset by the gap at the sides and top; the caption band takes the bottom.
        const QRectF picture(box.left() + gap, box.top() + gap, box.width() - 2 * gap,
                             box.height() - kCaptionUnits * unit - gap);
        drawPicture(painter, picture, contents.puzzles[size_t(i)]);
        // Its page, to find its sheet by, and its name.
        const QString text =
            Text::tr("pag. %1: %2").arg(puzzlePage(i)).arg(answerName(contents.puzzles[size_t(i)]));
        painter.setPen(Qt::black);
        // The caption starts 2 units under the picture in the rest of the band, and may shrink
        // down to 7 units.
        drawCaption(painter,
                    QRectF(box.left() + gap, picture.bottom() + 2 * unit, box.width() - 2 * gap,
                           kCaptionUnits * unit - 2 * unit),
                    text, captionSize, 7 * unit);
    }
    painter.restore();
}

bool writePdf(const Contents& contents, const QString& path, const QPageSize& pageSize,
              QString* error)
{
    // The reason is stored only when error is given; the result is always false.
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (contents.puzzles.empty())
        return fail(Text::tr("there is no puzzle to put in the booklet"));
    QSaveFile file(path);
    // QSaveFile writes to a temporary file, so the existing file at path is kept unless commit
    // succeeds.
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    {
        // The block ends the painter, then the writer, before commit, so the PDF is finished in
        // the file before it replaces the old one.
        QPdfWriter writer(&file);
        Worksheet::setUpPdf(writer, Text::tr("Unisci i puntini"), pageSize);
        QPainter painter(&writer);
        if (!painter.isActive()) {
            // Drops the temporary file so the existing one is left untouched.
            file.cancelWriting();
            return fail(QCoreApplication::translate("Worksheet", "the PDF cannot be drawn"));
        }
        const QRectF area = Worksheet::pdfArea(writer);
        drawCover(painter, area, contents);
        // The cover is page 1 and carries no number; the first worksheet is printed as 2.
        int page = 1;
        for (const PuzzleDefinition& puzzle : contents.puzzles) {
            // A new page before each worksheet, since the cover filled the first.
            writer.newPage();
            Worksheet::draw(painter, area, puzzle);
            drawPageNumber(painter, area, ++page);
        }
        const AnswerGrid grid = answerGrid(int(contents.puzzles.size()), area);
        for (int answers = 0; answers < grid.pages; ++answers) {
            writer.newPage();
            drawAnswers(painter, area, contents, answers);
            drawPageNumber(painter, area, ++page);
        }
    }
    // Writing errors that only show when the file replaces the old one are reported here.
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace Booklet
