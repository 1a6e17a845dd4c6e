// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outline.h"

#include <potracelib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kWordBits = int(sizeof(potrace_word) * 8);
// Seen on white, a pixel is ink when its darkest channel is at least this far
// below white: a pale yellow or pink is still ink, scanner grey is not.
constexpr int kInkDepth = 48;

// potrace's bitmap, owning its words.
struct Bitmap {
    std::vector<potrace_word> words;
    potrace_bitmap_t bitmap{};
};

double polygonArea(const QPolygonF& polygon)
{
    double twice = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

QPointF bezier(const potrace_dpoint_t& p0, const potrace_dpoint_t& p1, const potrace_dpoint_t& p2,
               const potrace_dpoint_t& p3, double t)
{
    const double u = 1 - t;
    const double a = u * u * u;
    const double b = 3 * u * u * t;
    const double c = 3 * u * t * t;
    const double d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

// potrace's curve as a polygon: corners as they are, each Bézier segment in
// steps of about one pixel.
QPolygonF flatten(const potrace_curve_t& curve)
{
    QPolygonF polygon;
    if (curve.n <= 0)
        return polygon;
    potrace_dpoint_t current = curve.c[curve.n - 1][2];
    for (int i = 0; i < curve.n; ++i) {
        const potrace_dpoint_t* c = curve.c[i];
        if (curve.tag[i] == POTRACE_CORNER) {
            polygon << QPointF(c[1].x, c[1].y) << QPointF(c[2].x, c[2].y);
        } else {
            const double length = std::hypot(c[0].x - current.x, c[0].y - current.y) +
                                  std::hypot(c[1].x - c[0].x, c[1].y - c[0].y) +
                                  std::hypot(c[2].x - c[1].x, c[2].y - c[1].y);
            const int steps = std::clamp(int(std::ceil(length)), 2, 64);
            for (int s = 1; s <= steps; ++s)
                polygon << bezier(current, c[0], c[1], c[2], double(s) / steps);
        }
        current = c[2];
    }
    return polygon;
}

} // namespace

namespace Outline {

bool isInk(QRgb premultiplied)
{
    // Premultiplied: seen on white, a channel is its value plus the white that
    // shows through.
    const int clear = 255 - qAlpha(premultiplied);
    const int darkest =
        std::min({qRed(premultiplied), qGreen(premultiplied), qBlue(premultiplied)}) + clear;
    return 255 - darkest >= kInkDepth;
}

std::optional<QPolygonF> traceFigure(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    if (width <= 0 || height <= 0)
        return std::nullopt;

    Bitmap ink;
    const int wordsPerLine = (width + kWordBits - 1) / kWordBits;
    ink.words.assign(size_t(wordsPerLine) * size_t(height), 0);
    bool any = false;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        potrace_word* words = ink.words.data() + size_t(y) * size_t(wordsPerLine);
        for (int x = 0; x < width; ++x) {
            if (isInk(line[x])) {
                words[x / kWordBits] |= potrace_word(1) << (kWordBits - 1 - x % kWordBits);
                any = true;
            }
        }
    }
    if (!any)
        return std::nullopt;
    ink.bitmap.w = width;
    ink.bitmap.h = height;
    ink.bitmap.dy = wordsPerLine;
    ink.bitmap.map = ink.words.data();

    std::unique_ptr<potrace_param_t, decltype(&potrace_param_free)> param(potrace_param_default(),
                                                                          &potrace_param_free);
    if (!param)
        return std::nullopt;
    // Specks smaller than this many pixels are noise of a scan, not ink.
    param->turdsize = 4;
    std::unique_ptr<potrace_state_t, decltype(&potrace_state_free)> state(
        potrace_trace(param.get(), &ink.bitmap), &potrace_state_free);
    if (!state || state->status != POTRACE_STATUS_OK)
        return std::nullopt;

    // The largest piece is the outer path that encloses the most: a hole's path
    // and everything inside it enclose less than the path around them.
    const potrace_path_t* largest = nullptr;
    for (const potrace_path_t* path = state->plist; path; path = path->next) {
        if (path->sign == '+' && (!largest || path->area > largest->area))
            largest = path;
    }
    if (!largest)
        return std::nullopt;
    QPolygonF outline = flatten(largest->curve);
    if (outline.size() < 3)
        return std::nullopt;
    // Rows went into potrace top first, so its coordinates are the picture's.
    if (polygonArea(outline) < 0)
        std::reverse(outline.begin(), outline.end());
    return outline;
}

} // namespace Outline
