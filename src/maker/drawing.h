// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

// A teacher's drawing, read as untrusted input: an SVG, a PNG or a JPEG.
//
// An SVG is read only when it stands on its own: no entities, no document type
// but the standard one that declares nothing,
// no reference to a file or an embedded image, no style sheet from elsewhere,
// nothing nested or repeated beyond what a drawing needs.
// A PNG or JPEG is measured before it is decoded, so that a picture of absurd
// size is refused without the memory it would take.
namespace DrawingLimits {

inline constexpr qint64 kFileBytes = qint64(32) * 1024 * 1024;
// Pixels of a PNG or JPEG, each way and in all.
inline constexpr int kRasterSide = 10000;
inline constexpr qint64 kRasterPixels = 25'000'000;

} // namespace DrawingLimits

class Drawing {
public:
    enum class Kind { Svg, Raster };

    // Reads a drawing from the bytes of its file; on failure says why in one line.
    static std::optional<Drawing> fromBytes(const QByteArray& bytes, QString* error = nullptr);
    // Reads the file at path (its size checked first).
    static std::optional<Drawing> fromFile(const QString& path, QString* error = nullptr);

    Kind kind() const { return drawingKind; }
    // The whole canvas in the drawing's own units: the SVG's viewBox, or every
    // pixel of the image.
    QRectF canvas() const { return canvasRect; }
    // The file's bytes (an SVG as read; a PNG or JPEG as read).
    const QByteArray& bytes() const { return fileBytes; }
    // A PNG or JPEG decoded (ARGB32); null for an SVG.
    const QImage& image() const { return rasterImage; }

    // The whole canvas drawn into an image of the given size, on a transparent ground.
    QImage render(const QSize& size) const;

private:
    Kind drawingKind = Kind::Raster;
    QRectF canvasRect;
    QByteArray fileBytes;
    QImage rasterImage;
};
