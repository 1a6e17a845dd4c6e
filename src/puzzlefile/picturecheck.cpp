// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturecheck.h"

#include "paintcost.h"
#include "puzzlelimits.h"
#include "svgguard.h"

#include <QImageReader>
#include <QSvgRenderer>

#include <array>
#include <cmath>
#include <dlfcn.h>
#include <png.h>
#include <vector>

namespace PictureCheck {

namespace {

// The scans of a JPEG: its start-of-scan markers, found by walking its
// segments (each scan's data runs to the next marker).
qint64 countScans(const QByteArray& bytes)
{
    qint64 scans = 0;
    qsizetype i = 2;
    while (i + 3 < bytes.size()) {
        if (uchar(bytes[i]) != 0xff) {
            ++i; // entropy-coded data
            continue;
        }
        const uchar marker = uchar(bytes[i + 1]);
        if (marker == 0x00 || marker == 0xff || (marker >= 0xd0 && marker <= 0xd7)) {
            ++i; // a stuffed byte, fill or a restart inside a scan
            continue;
        }
        if (marker == 0xd9)
            break;
        if (marker == 0xda)
            ++scans;
        const int length = (uchar(bytes[i + 2]) << 8) | uchar(bytes[i + 3]);
        i += 2 + length;
    }
    return scans;
}

quint32 crc32(const char* data, qsizetype size)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320 ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xffffffff;
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ uchar(data[i])) & 0xff] ^ (crc >> 8);
    return ~crc;
}

quint32 bigEndian(const QByteArray& bytes, qsizetype at)
{
    return (quint32(uchar(bytes[at])) << 24) | (quint32(uchar(bytes[at + 1])) << 16) |
           (quint32(uchar(bytes[at + 2])) << 8) | quint32(uchar(bytes[at + 3]));
}

// libpng's quiet interface, from the library Qt's PNG reader has loaded:
// opened by its run-time name the first time a PNG is checked. Null where it
// cannot be opened, and every PNG is then refused.
struct QuietPng {
    decltype(&::png_image_begin_read_from_memory) beginReadFromMemory = nullptr;
    decltype(&::png_image_finish_read) finishRead = nullptr;
    decltype(&::png_image_free) free = nullptr;

    static const QuietPng* instance()
    {
        static const QuietPng* const opened = []() -> const QuietPng* {
            void* library = dlopen(PLIMBORA_LIBPNG_SONAME, RTLD_NOW | RTLD_LOCAL);
            if (!library)
                return nullptr;
            static QuietPng png;
            png.beginReadFromMemory = reinterpret_cast<decltype(png.beginReadFromMemory)>(
                dlsym(library, "png_image_begin_read_from_memory"));
            png.finishRead =
                reinterpret_cast<decltype(png.finishRead)>(dlsym(library, "png_image_finish_read"));
            png.free = reinterpret_cast<decltype(png.free)>(dlsym(library, "png_image_free"));
            return png.beginReadFromMemory && png.finishRead && png.free ? &png : nullptr;
        }();
        return opened;
    }

    // Reads bytes' header into image: the library, to go on with and to free
    // image with, or null where there is none or the header is not sound. The
    // simplified interface keeps libpng's errors and warnings in image.message
    // instead of printing them.
    static const QuietPng* beginRead(const QByteArray& bytes, png_image& image)
    {
        const QuietPng* png = instance();
        image.version = PNG_IMAGE_VERSION;
        if (!png || !png->beginReadFromMemory(&image, bytes.constData(), size_t(bytes.size())))
            return nullptr;
        return png;
    }
};

// The largest and smallest sides an SVG may have, in its own units: scaled to
// the largest picture a puzzle holds, every coordinate stays a finite number
// far inside what the painter rounds to whole pixels.
constexpr double kSmallestSide = 1e-3;
constexpr double kLargestSide = 1e7;

bool drawable(const QRectF& box)
{
    const auto finite = [](double v) { return std::isfinite(v) && std::abs(v) <= kLargestSide; };
    return finite(box.x()) && finite(box.y()) && finite(box.width()) && finite(box.height()) &&
           box.width() >= kSmallestSide && box.height() >= kSmallestSide;
}

} // namespace

bool isPng(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

bool isJpeg(const QByteArray& bytes)
{
    return bytes.startsWith("\xff\xd8\xff");
}

Verdict rasterHeader(QImageReader& reader, int side, qint64 pixels, QSize* size)
{
    // Measured before decoding: the size is in the header.
    const QSize read = reader.size();
    if (size)
        *size = read;
    if (!read.isValid() || read.isEmpty())
        return Verdict::Unreadable;
    if (read.width() > side || read.height() > side ||
        qint64(read.width()) * read.height() > pixels)
        return Verdict::TooBig;
    return Verdict::Ok;
}

qint64 decodedBytes(const QImageReader& reader, QSize size)
{
    return qint64(size.width()) * size.height() *
           QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel() / 8;
}

bool pngWhole(const QByteArray& bytes)
{
    qsizetype at = 8;
    while (at + 12 <= bytes.size()) {
        const quint32 length = bigEndian(bytes, at);
        if (length > quint32(bytes.size() - at - 12))
            return false;
        const qsizetype end = at + 8 + qsizetype(length);
        if (crc32(bytes.constData() + at + 4, 4 + qsizetype(length)) != bigEndian(bytes, end))
            return false;
        if (bytes.mid(at + 4, 4) == "IEND")
            return end + 4 == bytes.size();
        at = end + 4;
    }
    return false;
}

bool pngHeaderSound(const QByteArray& bytes)
{
    png_image image{};
    const QuietPng* png = QuietPng::beginRead(bytes, image);
    if (!png)
        return false;
    png->free(&image);
    return true;
}

bool pngDataSound(const QByteArray& bytes)
{
    png_image image{};
    const QuietPng* png = QuietPng::beginRead(bytes, image);
    if (!png)
        return false;
    // Grey and alpha, two bytes a pixel: every row is inflated and checked as
    // in any other format, in at most half the memory of the picture's own.
    image.format = PNG_FORMAT_GA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    const bool read = png->finishRead(&image, nullptr, pixels.data(), 0, nullptr);
    png->free(&image);
    return read;
}

Verdict jpegScans(const QByteArray& bytes, QString* detail)
{
    const qint64 scans = countScans(bytes);
    if (scans <= PuzzleLimits::kJpegScans)
        return Verdict::Ok;
    if (detail)
        *detail = QStringLiteral("it has %1 scans; a picture needs at most %2")
                      .arg(scans)
                      .arg(PuzzleLimits::kJpegScans);
    return Verdict::TooCostly;
}

bool loadSvg(QSvgRenderer& renderer, const QByteArray& bytes)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    renderer.setOptions(QtSvg::Tiny12FeaturesOnly);
#endif
    return renderer.load(bytes);
}

Verdict svg(const QByteArray& bytes, QString* detail, QRectF* viewBox)
{
    switch (SvgGuard::check(bytes, detail)) {
    case SvgGuard::Verdict::Ok:
        break;
    case SvgGuard::Verdict::NotSvg:
        return Verdict::NotSvg;
    case SvgGuard::Verdict::LinksOut:
        return Verdict::LinksOut;
    case SvgGuard::Verdict::HasDtd:
        return Verdict::HasDtd;
    case SvgGuard::Verdict::TooComplex:
        return Verdict::TooComplex;
    case SvgGuard::Verdict::TooCostly:
        return Verdict::TooCostly;
    }
    QSvgRenderer renderer;
    if (!loadSvg(renderer, bytes) || !renderer.isValid())
        return Verdict::Unreadable;
    const QRectF box = renderer.viewBoxF();
    if (viewBox)
        *viewBox = box;
    if (!drawable(box) || renderer.defaultSize().isEmpty()) {
        if (detail)
            *detail = QStringLiteral("its size is not finite, or too small or too large to draw");
        return Verdict::NoSize;
    }
    // Counted at the board's size, where the reveal picture is drawn. Text
    // needs fonts, which a command without a display has none of: the shapes
    // are counted without it, the same everywhere, and the letters by the guard.
    const QSize board(PuzzleLimits::kBoardWidth / PuzzleLimits::kTwipsPerPixel,
                      PuzzleLimits::kBoardHeight / PuzzleLimits::kTwipsPerPixel);
    qint64 cost = 0;
    if (!bytes.contains("text")) {
        cost = PaintCost::of(renderer, board);
    } else {
        QSvgRenderer shapes;
        loadSvg(shapes, SvgGuard::withoutText(bytes));
        cost = PaintCost::of(shapes, board);
    }
    if (cost > PuzzleLimits::kSvgPaintCost) {
        if (detail)
            *detail = QStringLiteral("one paint at the board's size costs %1 rows of edges; a "
                                     "picture may cost at most %2")
                          .arg(cost)
                          .arg(PuzzleLimits::kSvgPaintCost);
        return Verdict::TooCostly;
    }
    return Verdict::Ok;
}

} // namespace PictureCheck
