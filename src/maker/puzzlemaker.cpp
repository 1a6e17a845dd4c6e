// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzlemaker.h"

#include "boardgeometry.h"
#include "catalogue/puzzlecatalogue.h"
#include "dotplacer.h"
#include "outline.h"
#include "platform/language.h"
#include "platform/twips.h"
#include "puzzlefile/picturecheck.h"
#include "screen/dotlabelfit.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace PuzzleMaker {

namespace {

// The drawing is traced at this many pixels along its longer side, or at its
// own size when it is a smaller picture.
constexpr int kTraceSide = 1600;
// A picture kept in the puzzle need not be sharper than twice the size it is
// shown at on a screen of scale 1.
constexpr int kPictureScale = 2;
constexpr int kPictureSide = 4096;
// Labels must not touch; centres a little more than the minimum apart survive
// the rounding to whole twips.
constexpr double kSpacingMargin = 0.25;
// The game puts each label at whole pixels, up to half a pixel (and the
// rounding to whole twips) from where the dots were placed.
constexpr double kPlaceMargin = 0.6;

void fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QSize traceSize(const Drawing& drawing)
{
    const QSizeF canvas = drawing.canvas().size();
    if (drawing.kind() == Drawing::Kind::Raster &&
        std::max(canvas.width(), canvas.height()) <= kTraceSide)
        return canvas.toSize();
    const double scale = kTraceSide / std::max(canvas.width(), canvas.height());
    return {std::max(1, int(std::lround(canvas.width() * scale))),
            std::max(1, int(std::lround(canvas.height() * scale)))};
}

// Where the drawing stands: scale and offset from traced pixels to board pixels,
// so that the figure fills the room for dots and the whole canvas stays on the
// window, left of the side panel.
struct Fit {
    double scale = 1;
    QPointF offset;
};

std::optional<Fit> fitFigure(const QRectF& figure, const QSizeF& canvas, const QRectF& room,
                             const QRectF& window)
{
    double scale = std::min(room.width() / figure.width(), room.height() / figure.height());
    for (int attempt = 0; attempt < 400 && scale > 0; ++attempt, scale *= 0.98) {
        // The offsets that keep the figure in the room and the canvas on the window.
        const double xLow = std::max(room.left() - figure.left() * scale, window.left());
        const double xHigh = std::min(room.right() - figure.right() * scale,
                                      window.right() - canvas.width() * scale);
        const double yLow = std::max(room.top() - figure.top() * scale, window.top());
        const double yHigh = std::min(room.bottom() - figure.bottom() * scale,
                                      window.bottom() - canvas.height() * scale);
        if (xLow > xHigh || yLow > yHigh)
            continue;
        // As near the middle of the room as they allow.
        const QPointF centred = room.center() - figure.center() * scale;
        return Fit{scale,
                   {std::clamp(centred.x(), xLow, xHigh), std::clamp(centred.y(), yLow, yHigh)}};
    }
    return std::nullopt;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(image);
    return bytes;
}

} // namespace

std::optional<Made> make(const Drawing& drawing, const Options& options, QString* error)
{
    if (options.lastIndex != 0 &&
        (options.lastIndex < kMinLastIndex || options.lastIndex > kMaxLastIndex)) {
        fail(error,
             QCoreApplication::translate("PuzzleMaker", "the number of dots must be from %1 to %2")
                 .arg(kMinLastIndex)
                 .arg(kMaxLastIndex));
        return std::nullopt;
    }
    // Letters run out: the puzzle has no more dots than every alphabet has letters.
    const int mostIndex = options.counting && options.counting->letters
                              ? DotCounting::fewestLetters() - 1
                              : kMaxLastIndex;
    if (options.lastIndex > mostIndex) {
        fail(error, QCoreApplication::translate("PuzzleMaker",
                                                "in letters a puzzle has at most %1 dots, not %2")
                        .arg(mostIndex + 1)
                        .arg(options.lastIndex + 1));
        return std::nullopt;
    }
    const PuzzleDefinition& first = PuzzleCatalogue::row(0);
    const DotCounting counting = options.counting.value_or(DotCounting{});
    const QSize label = BoardGeometry::widestDotLabel(counting);
    const QRectF room =
        BoardGeometry::boardArea().adjusted(label.width() / 2.0 + 1, label.height() / 2.0 + 1,
                                            -label.width() / 2.0 - 1, -label.height() / 2.0 - 1);

    // A gap between two strokes narrower than the labels' spacing would be
    // jumped by the dots anyway: the strokes are seen as one line, and what
    // they enclose as the figure. The drawing's ink fills the room about as
    // its figure will, which sets the scale.
    const auto gapWidth = [&room](const QRect& ink) {
        const double scale = std::min(room.width() / std::max(ink.width(), 1),
                                      room.height() / std::max(ink.height(), 1));
        return 2 * Quality::kMinSpacing / scale;
    };
    const QSize traced = traceSize(drawing);
    const std::optional<QPolygonF> outline = Outline::traceFigure(drawing.render(traced), gapWidth);
    if (!outline) {
        fail(error, QCoreApplication::translate(
                        "PuzzleMaker", "the drawing is blank: it has no ink to make a figure of"));
        return std::nullopt;
    }
    const QRectF bounds = outline->boundingRect();
    if (bounds.width() < 2 || bounds.height() < 2) {
        fail(error, QCoreApplication::translate(
                        "PuzzleMaker",
                        "the drawing's largest piece of ink is too small to make a figure of"));
        return std::nullopt;
    }

    const QRectF window(0, 0, double(first.sidePanelPosition.x()) / kTwipsPerPixel,
                        BoardGeometry::client().height());
    const std::optional<Fit> fit = fitFigure(bounds, QSizeF(traced), room, window);
    if (!fit) {
        fail(error, QCoreApplication::translate(
                        "PuzzleMaker",
                        "the drawing's figure is too small a part of its canvas to fit the board"));
        return std::nullopt;
    }

    Made made;
    made.outline = *outline;
    for (QPointF& p : made.outline)
        p = p * fit->scale + fit->offset;

    DotPlacer::Request request;
    request.outline = made.outline;
    request.dots = options.lastIndex > 0 ? options.lastIndex + 1 : 0;
    request.minDots = kMinLastIndex + 1;
    request.maxDots = mostIndex + 1;
    // A little larger than the largest label: a segment that only grazes a
    // label while the dots are placed must not cross it once the labels'
    // places are rounded to whole twips, and then to whole pixels on the board.
    request.labelBox = QSizeF(label) + QSizeF(2 * kPlaceMargin, 2 * kPlaceMargin);
    request.minSpacing = Quality::kMinSpacing + kSpacingMargin;
    const DotPlacer::Result placed = DotPlacer::place(request);
    const int lastIndex = int(placed.centres.size()) - 1;
    if (options.lastIndex > 0 && lastIndex < options.lastIndex) {
        fail(error,
             QCoreApplication::translate(
                 "PuzzleMaker", "the figure has room for only %1 dots a child can hit, not %2; "
                                "ask for fewer with --dots")
                 .arg(lastIndex + 1)
                 .arg(options.lastIndex + 1));
        return std::nullopt;
    }
    if (lastIndex < kMinLastIndex) {
        fail(error, QCoreApplication::translate(
                        "PuzzleMaker",
                        "the figure has room for only %1 dots a child can hit; a puzzle needs %2")
                        .arg(std::max(lastIndex + 1, 0))
                        .arg(kMinLastIndex + 1));
        return std::nullopt;
    }

    PuzzleDefinition& puzzle = made.puzzle;
    puzzle.screenName = options.name;
    puzzle.numberingOrder = options.order;
    puzzle.counting = options.counting;
    puzzle.caption = options.order == NumberingOrder::Crescendo ? QStringLiteral("crescendo")
                                                                : QStringLiteral("decrescendo");
    puzzle.answerWord = options.answers.value(0);
    puzzle.titlePosition = first.titlePosition;
    puzzle.sidePanelPosition = first.sidePanelPosition;
    puzzle.peekButtonPosition = first.peekButtonPosition;
    puzzle.revealStretch = true;
    puzzle.dots.resize(placed.centres.size());
    for (int i = 0; i <= lastIndex; ++i) {
        const int number = options.order == NumberingOrder::Crescendo ? i : lastIndex - i;
        const QSize size =
            (counting.isPlain()
                 ? BoardGeometry::dotLabelSize(number)
                 : DotLabelFit::labelSize(counting.caption(number, Language::current()))) *
            kTwipsPerPixel;
        const QPointF centre = placed.centres[size_t(i)] * kTwipsPerPixel;
        puzzle.dots[size_t(i)] = QPoint(int(std::lround(centre.x() - size.width() / 2.0)),
                                        int(std::lround(centre.y() - size.height() / 2.0)));
    }

    // The canvas on the board, in whole twips, on the window.
    const QRectF canvas(fit->offset, QSizeF(traced) * fit->scale);
    QRect reveal(int(std::lround(canvas.left() * kTwipsPerPixel)),
                 int(std::lround(canvas.top() * kTwipsPerPixel)),
                 std::max(1, int(std::lround(canvas.width() * kTwipsPerPixel))),
                 std::max(1, int(std::lround(canvas.height() * kTwipsPerPixel))));
    const QRect client(QPoint(0, 0), (BoardGeometry::client() * kTwipsPerPixel).toSize());
    reveal = reveal.intersected(client);
    puzzle.revealRect = reveal;
    made.figure = QRectF(reveal.topLeft().toPointF() / kTwipsPerPixel,
                         reveal.size().toSizeF() / kTwipsPerPixel);

    // An SVG stays as it was drawn, unless its own size is beyond what a puzzle
    // file holds; a picture goes in as PNG, no larger than it is ever shown.
    QSize svgSize;
    if (drawing.kind() == Drawing::Kind::Svg) {
        QSvgRenderer renderer;
        PictureCheck::loadSvg(renderer, drawing.bytes());
        svgSize = renderer.defaultSize();
    }
    if (drawing.kind() == Drawing::Kind::Svg && !svgSize.isEmpty() &&
        svgSize.width() <= kPictureSide && svgSize.height() <= kPictureSide) {
        made.picture = drawing.bytes();
        made.pictureFormat = "svg";
        made.pictureSize = svgSize;
    } else {
        const QSize most = (made.figure.size() * kPictureScale)
                               .toSize()
                               .boundedTo(QSize(kPictureSide, kPictureSide));
        QImage image =
            drawing.kind() == Drawing::Kind::Svg
                ? drawing.render(
                      drawing.canvas().size().scaled(QSizeF(most), Qt::KeepAspectRatio).toSize())
                : drawing.image();
        if (image.width() > most.width() || image.height() > most.height())
            image = image.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        made.picture = pngBytes(image);
        made.pictureFormat = "png";
        made.pictureSize = image.size();
    }
    puzzle.revealPictureSize = made.pictureSize;
    puzzle.revealPictureData = made.picture;
    puzzle.otherAnswers = options.answers.mid(1);
    puzzle.answersByLanguage = options.answersByLanguage;
    puzzle.level = options.level;

    std::vector<QPointF> centres;
    std::vector<QRectF> boxes;
    for (const BoardGeometry::Label& l : BoardGeometry::labels(puzzle)) {
        centres.push_back(l.centre);
        boxes.push_back(l.box);
    }
    made.quality = Quality::measure(made.outline, centres, boxes);
    if (!made.quality.similar())
        made.note =
            QCoreApplication::translate(
                "PuzzleMaker",
                "the dots follow the outline only to within %1 % (path) and %2 % (outline) of its "
                "size, "
                "not 2 % and 4 %: it is too intricate or too thin for %3 dots a child can hit")
                .arg(made.quality.pathPercent(), 0, 'f', 1)
                .arg(made.quality.outlinePercent(), 0, 'f', 1)
                .arg(lastIndex + 1);
    return made;
}

} // namespace PuzzleMaker
