// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing.h"

#include "puzzlefile/picturecheck.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

// Writes the reason only when the caller passed somewhere to put it; a null error pointer means
// the caller wants just the empty optional, and nothing else is done either way.
void fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// An SVG is told by its content, not its name: an XML document whose first
// element is <svg>. Looked for only in the first few kilobytes.
bool looksLikeSvg(const QByteArray& bytes)
{
    // Only the first 4096 bytes are searched, so a long file costs no more than a short one here;
    // ":svg" also catches a root element written with a namespace prefix, as in "svg:svg".
    const QByteArray head = bytes.left(4096);
    return head.contains("<svg") || head.contains(":svg");
}

// Checks that an SVG stands on its own before Qt's renderer sees it, with the
// same checks as a puzzle file's picture, and says in one line what it refuses.
bool svgIsSelfContained(const QByteArray& bytes, QString* error, QRectF* box)
{
    QString detail;
    // The checker fills detail with what it found and box with the drawing area, which fromBytes
    // later takes as the canvas.
    switch (PictureCheck::svg(bytes, &detail, box)) {
    case PictureCheck::Verdict::Ok:
        return true;
    case PictureCheck::Verdict::NotSvg:
        fail(error, QCoreApplication::translate("Drawing",
                                                "the file is not a well-formed SVG drawing (%1)")
                        .arg(detail));
        break;
    case PictureCheck::Verdict::LinksOut:
        fail(error,
             QCoreApplication::translate(
                 "Drawing",
                 "the SVG refers to something outside itself (%1), which the maker does not read")
                 .arg(detail));
        break;
    case PictureCheck::Verdict::HasDtd:
        fail(error, QCoreApplication::translate(
                        "Drawing", "the SVG has entities or other declarations in its document "
                                   "type (%1), which the maker does not read")
                        .arg(detail));
        break;
    case PictureCheck::Verdict::TooComplex:
        fail(error, QCoreApplication::translate(
                        "Drawing", "the SVG is nested too deeply or has too many elements (%1)")
                        .arg(detail));
        break;
    case PictureCheck::Verdict::TooCostly:
        fail(error,
             QCoreApplication::translate("Drawing", "the SVG would take too long to draw (%1)")
                 .arg(detail));
        break;
    case PictureCheck::Verdict::Unreadable:
    // These three verdicts share one message and leave detail out of it.
    case PictureCheck::Verdict::TooBig:
    case PictureCheck::Verdict::NoSize:
        fail(error, QCoreApplication::translate("Drawing",
                                                "the SVG has no drawing area the maker can use"));
        break;
    }
    return false;
}

} // namespace

// The checks run in order of cost: existence, regular file, open, reported size and then the read
// itself, so a bad path fails before any bytes are read.
std::optional<Drawing> Drawing::fromFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.exists()) {
        fail(error, QCoreApplication::translate("Drawing", "there is no file %1").arg(path));
        return std::nullopt;
    }
    // A folder, a device or a named pipe could block or never end.
    if (!QFileInfo(path).isFile()) {
        fail(
            error,
            QCoreApplication::translate("Drawing", "cannot read %1: not a regular file").arg(path));
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, QCoreApplication::translate("Drawing", "cannot read %1: %2")
                        .arg(path, file.errorString()));
        return std::nullopt;
    }
    // The reported size is checked before reading, so an oversized file is never loaded into
    // memory.
    if (file.size() > DrawingLimits::kFileBytes) {
        fail(error, QCoreApplication::translate("Drawing", "%1 is larger than %2 MiB")
                        .arg(path)
                        .arg(DrawingLimits::kFileBytes >> 20));
        return std::nullopt;
    }
    // Asking for one byte more than the limit catches a file that returns more than its reported
    // size: a read of kFileBytes + 1 bytes is refused, while a read of exactly kFileBytes is kept.
    const QByteArray bytes = file.read(DrawingLimits::kFileBytes + 1);
    if (bytes.size() > DrawingLimits::kFileBytes) {
        fail(error, QCoreApplication::translate("Drawing", "%1 is larger than %2 MiB")
                        .arg(path)
                        .arg(DrawingLimits::kFileBytes >> 20));
        return std::nullopt;
    }
    QString why;
    // The reason is gathered separately so the caller's message comes out as "path: reason".
    std::optional<Drawing> drawing = fromBytes(bytes, &why);
    if (!drawing)
        fail(error, QStringLiteral("%1: %2").arg(path, why));
    return drawing;
}

// The kind is told by content, never by file name: PNG and JPEG signatures first, and anything
// else must look like an SVG and pass its checks.
std::optional<Drawing> Drawing::fromBytes(const QByteArray& bytes, QString* error)
{
    Drawing drawing;
    // The bytes are stored first because the buffer below reads from this copy, and an SVG keeps
    // them for render().
    drawing.fileBytes = bytes;
    const bool png = PictureCheck::isPng(bytes);
    const bool jpeg = PictureCheck::isJpeg(bytes);
    // What makes libpng print a line of its own, a broken chunk or a header
    // out of place, is found here first; data that does not inflate below.
    if (png && (!PictureCheck::pngWhole(bytes) || !PictureCheck::pngHeaderSound(bytes))) {
        fail(error,
             QCoreApplication::translate("Drawing", "the PNG picture is damaged or cut short"));
        return std::nullopt;
    }
    if (png || jpeg) {
        QBuffer buffer(&drawing.fileBytes);
        buffer.open(QIODevice::ReadOnly);
        // The format is named rather than guessed, so the reader cannot switch to another decoder.
        QImageReader reader(&buffer, png ? "png" : "jpeg");
        QSize size;
        // The header is read for its size without decoding pixels; only the Unreadable and TooBig
        // verdicts stop the read here.
        const PictureCheck::Verdict header = PictureCheck::rasterHeader(
            reader, DrawingLimits::kRasterSide, DrawingLimits::kRasterPixels, &size);
        if (header == PictureCheck::Verdict::Unreadable) {
            fail(error, QCoreApplication::translate("Drawing", "the %1 picture cannot be read")
                            .arg(png ? "PNG" : "JPEG"));
            return std::nullopt;
        }
        if (header == PictureCheck::Verdict::TooBig) {
            fail(error, QCoreApplication::translate(
                            "Drawing", "the picture is %1 x %2 pixels; the maker reads at most %3 "
                                       "pixels each way and %4 million in all")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(DrawingLimits::kRasterSide)
                            .arg(DrawingLimits::kRasterPixels / 1'000'000));
            return std::nullopt;
        }
        if (jpeg) {
            QString detail;
            // The JPEG's scans are checked before decoding, because they set how long a decode
            // takes.
            if (PictureCheck::jpegScans(bytes, &detail) != PictureCheck::Verdict::Ok) {
                fail(error, QCoreApplication::translate(
                                "Drawing", "the JPEG picture would take too long to decode (%1)")
                                .arg(detail));
                return std::nullopt;
            }
            // Decoded no larger than the maker ever uses it, which a JPEG does
            // at a fraction of the time and memory.
            if (qint64(size.width()) * size.height() > DrawingLimits::kDecodedPixels)
                reader.setScaledSize(size.scaled(DrawingLimits::kDecodedSide,
                                                 DrawingLimits::kDecodedSide, Qt::KeepAspectRatio));
        }
        // Sixteen bits a channel take twice the memory of eight: refused past
        // what the largest picture takes at eight, before anything is decoded.
        const qint64 decodedMiB = PictureCheck::decodedBytes(reader, size) >> 20;
        // Only a PNG is refused here, since a large JPEG has already been scaled down above.
        if (png && decodedMiB > DrawingLimits::kDecodedMiB) {
            fail(error, QCoreApplication::translate(
                            "Drawing", "the picture would take %1 MiB once decoded; the maker "
                                       "decodes at most %2 MiB")
                            .arg(decodedMiB)
                            .arg(DrawingLimits::kDecodedMiB));
            return std::nullopt;
        }
        // The compressed data is tested only after the size limits have passed, so an oversized
        // picture is refused without any of its data being inflated.
        if (png && !PictureCheck::pngDataSound(bytes)) {
            fail(error,
                 QCoreApplication::translate("Drawing", "the PNG picture is damaged or cut short"));
            return std::nullopt;
        }
        // And the same limit for Qt's reader.
        reader.setAllocationLimit(DrawingLimits::kDecodedMiB);
        // EXIF orientation is applied, so the canvas below takes the size of the picture after any
        // rotation.
        reader.setAutoTransform(true);
        QImage image = reader.read();
        if (image.isNull()) {
            fail(error, QCoreApplication::translate("Drawing", "the %1 picture is damaged: %2")
                            .arg(png ? "PNG" : "JPEG", reader.errorString()));
            return std::nullopt;
        }
        drawing.drawingKind = Kind::Raster;
        // In place where it can be: no second copy of a large picture.
        drawing.rasterImage = std::move(image).convertToFormat(QImage::Format_ARGB32);
        drawing.canvasRect = QRectF(QPointF(0, 0), QSizeF(drawing.rasterImage.size()));
        return drawing;
    }
    if (!looksLikeSvg(bytes)) {
        fail(error, QCoreApplication::translate(
                        "Drawing", "the file is not a picture the maker reads (SVG, PNG or JPEG)"));
        return std::nullopt;
    }
    QRectF box;
    // On failure, svgIsSelfContained has already written the reason.
    if (!svgIsSelfContained(bytes, error, &box))
        return std::nullopt;
    // A zero or negative side, an infinity or NaN, or a side over 1e7 is refused: for example, a
    // box of width 0 and height 100 is not valid.
    if (!box.isValid() || !std::isfinite(box.width()) || !std::isfinite(box.height()) ||
        box.width() > 1e7 || box.height() > 1e7) {
        fail(error, QCoreApplication::translate("Drawing",
                                                "the SVG has no drawing area the maker can use"));
        return std::nullopt;
    }
    // An SVG is not rendered here; only its bytes and box are kept.
    drawing.drawingKind = Kind::Svg;
    drawing.canvasRect = box;
    return drawing;
}

// The whole canvas is stretched to size: a raster is drawn into the full target rectangle, so its
// aspect ratio is not kept. Each call builds a fresh renderer from the stored bytes.
QImage Drawing::render(const QSize& size) const
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts uninitialised, so it is cleared to transparent before anything is
    // painted on it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF target(QPointF(0, 0), QSizeF(size));
    if (drawingKind == Kind::Svg) {
        QSvgRenderer renderer;
        PictureCheck::loadSvg(renderer, fileBytes);
        renderer.render(&painter, target);
    } else {
        painter.drawImage(target, rasterImage);
    }
    // Painting is ended before the image is returned, so no painter is still open on it.
    painter.end();
    return picture;
}
