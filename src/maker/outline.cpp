// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outline.h"

#include <potracelib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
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

// The squared distance of every cell of a line to the nearest feature, where
// f holds 0 at features and a huge value elsewhere (Felzenszwalb and
// Huttenlocher's lower envelope of parabolas). v and z are work space of n and
// n + 1 cells.
void distanceLine(const double* f, int n, double* d, int* v, double* z)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    int k = 0;
    v[0] = 0;
    z[0] = -kInfinity;
    z[1] = kInfinity;
    auto meet = [&](int q, int p) {
        return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * q - 2.0 * p);
    };
    for (int q = 1; q < n; ++q) {
        double s = meet(q, v[k]);
        // z[0] is minus infinity: k never goes below 0.
        while (s <= z[k]) {
            --k;
            s = meet(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kInfinity;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q)
            ++k;
        const double dq = q - v[k];
        d[q] = dq * dq + f[v[k]];
    }
}

// The cells of a width x height grid within radius of a set cell.
std::vector<uint8_t> dilate(const std::vector<uint8_t>& set, int width, int height, double radius)
{
    constexpr double kFar = 1e12;
    std::vector<double> grid(set.size());
    for (size_t i = 0; i < set.size(); ++i)
        grid[i] = set[i] ? 0 : kFar;
    const auto longest = size_t(std::max(width, height));
    std::vector<double> f(longest);
    std::vector<double> d(longest);
    std::vector<double> z(longest + 1);
    std::vector<int> v(longest);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            f[size_t(y)] = grid[size_t(y) * size_t(width) + size_t(x)];
        distanceLine(f.data(), height, d.data(), v.data(), z.data());
        for (int y = 0; y < height; ++y)
            grid[size_t(y) * size_t(width) + size_t(x)] = d[size_t(y)];
    }
    std::vector<uint8_t> within(set.size());
    const double limit = radius * radius;
    for (int y = 0; y < height; ++y) {
        double* row = grid.data() + size_t(y) * size_t(width);
        distanceLine(row, width, d.data(), v.data(), z.data());
        for (int x = 0; x < width; ++x)
            within[size_t(y) * size_t(width) + size_t(x)] = d[size_t(x)] <= limit ? 1 : 0;
    }
    return within;
}

// The cells of a grid within radius of a set cell, or farther (outside).
std::vector<uint8_t> grow(const std::vector<uint8_t>& set, int width, int height, double radius,
                          bool farther = false)
{
    std::vector<uint8_t> cells = dilate(set, width, height, radius);
    if (farther)
        for (uint8_t& cell : cells)
            cell = cell ? 0 : 1;
    return cells;
}

// The set closed by a disc of radius: every cell no disc of paper covers.
std::vector<uint8_t> close(const std::vector<uint8_t>& set, int width, int height, double radius)
{
    const std::vector<uint8_t> paper = grow(set, width, height, radius, true);
    return grow(paper, width, height, radius, true);
}

// What the strokes of ink enclose once gaps narrower than twice radius are
// bridged: the cells no disc of that radius reaches from outside the picture,
// and the bridges themselves. Worked out at half the picture's resolution.
std::vector<uint8_t> enclosedByStrokes(const std::vector<uint8_t>& ink, int width, int height,
                                       double radius)
{
    constexpr int kStep = 2;
    const double r = radius / kStep;
    // A margin round the picture, so that the closings see empty paper past its edges.
    const int margin = int(std::ceil(2 * r)) + 2;
    const int w = (width + kStep - 1) / kStep + 2 * margin;
    const int h = (height + kStep - 1) / kStep + 2 * margin;
    auto at = [w](int x, int y) { return size_t(y) * size_t(w) + size_t(x); };
    std::vector<uint8_t> small(size_t(w) * size_t(h), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (ink[size_t(y) * size_t(width) + size_t(x)])
                small[at(x / kStep + margin, y / kStep + margin)] = 1;

    // The paper a disc can reach from outside; the rest of the paper is enclosed.
    const std::vector<uint8_t> closed = close(small, w, h, r);
    std::vector<uint8_t> outside(closed.size(), 0);
    std::vector<size_t> stack;
    auto reach = [&](size_t i) {
        if (!closed[i] && !outside[i]) {
            outside[i] = 1;
            stack.push_back(i);
        }
    };
    reach(0);
    while (!stack.empty()) {
        const size_t i = stack.back();
        stack.pop_back();
        const int x = int(i % size_t(w));
        const int y = int(i / size_t(w));
        if (x > 0)
            reach(i - 1);
        if (x + 1 < w)
            reach(i + 1);
        if (y > 0)
            reach(i - size_t(w));
        if (y + 1 < h)
            reach(i + size_t(w));
    }
    // The paper no disc reaches is enclosed, and with it the narrow parts of
    // the inside that open onto it (ears, tails): every cell of paper reached
    // from there without passing where a disc from outside goes.
    std::vector<uint8_t> inside(closed.size(), 0);
    for (size_t i = 0; i < closed.size(); ++i) {
        if (!closed[i] && !outside[i]) {
            inside[i] = 1;
            stack.push_back(i);
        }
    }
    if (stack.empty())
        return {};
    auto enter = [&](size_t i) {
        if (!inside[i] && !outside[i] && !small[i]) {
            inside[i] = 1;
            stack.push_back(i);
        }
    };
    while (!stack.empty()) {
        const size_t i = stack.back();
        stack.pop_back();
        const int x = int(i % size_t(w));
        const int y = int(i / size_t(w));
        if (x > 0)
            enter(i - 1);
        if (x + 1 < w)
            enter(i + 1);
        if (y > 0)
            enter(i - size_t(w));
        if (y + 1 < h)
            enter(i + size_t(w));
    }
    std::vector<uint8_t> enclosed(ink.size(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            enclosed[size_t(y) * size_t(width) + size_t(x)] =
                inside[at(x / kStep + margin, y / kStep + margin)];
    return enclosed;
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

std::optional<QPolygonF> traceFigure(const QImage& picture, const GapWidth& gapWidth)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    if (width <= 0 || height <= 0)
        return std::nullopt;

    std::vector<uint8_t> cells(size_t(width) * size_t(height), 0);
    QRect bounds;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uint8_t* row = cells.data() + size_t(y) * size_t(width);
        int first = -1;
        int last = -1;
        for (int x = 0; x < width; ++x) {
            if (isInk(line[x])) {
                row[x] = 1;
                last = x;
                if (first < 0)
                    first = x;
            }
        }
        if (first >= 0)
            bounds |= QRect(first, y, last - first + 1, 1);
    }
    if (bounds.isEmpty())
        return std::nullopt;
    // Strokes that nearly meet enclose a figure: it is ink.
    const double gap = gapWidth ? gapWidth(bounds) : 0;
    if (gap >= 2) {
        const std::vector<uint8_t> enclosed = enclosedByStrokes(cells, width, height, gap / 2);
        for (size_t i = 0; i < enclosed.size(); ++i)
            cells[i] |= enclosed[i];
    }

    Bitmap ink;
    const int wordsPerLine = (width + kWordBits - 1) / kWordBits;
    ink.words.assign(size_t(wordsPerLine) * size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = cells.data() + size_t(y) * size_t(width);
        potrace_word* words = ink.words.data() + size_t(y) * size_t(wordsPerLine);
        for (int x = 0; x < width; ++x)
            if (row[x])
                words[x / kWordBits] |= potrace_word(1) << (kWordBits - 1 - x % kWordBits);
    }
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
