// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// shotprobe IMAGE QUERY...: answers the whole-program test's questions about a
// screenshot with one number on standard output.
//
//   line X1 Y1 X2 Y2        percentage of points along the middle of the segment
//                           that have a dark pixel within 3 pixels across it
//   match X Y W H RRGGBB T  pixels of the rectangle within T of the colour in
//                           every channel
//   differ X Y W H RRGGBB T pixels of the rectangle that are not
//   centre RRGGBB T         "X Y", the middle of the pixels of the whole image
//                           within T of the colour, or "none"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QLineF>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void usage(const char* why)
{
    std::fprintf(stderr, "shotprobe: %s\n", why);
    std::exit(2);
}

int toInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        usage("not a number");
    return value;
}

bool isDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The ends of a segment lie under the dot labels, and labels can sit close
// beside it: only its middle, looked at across the line, tells whether it is there.
int linePercent(const QImage& image, QPointF from, QPointF to)
{
    const QLineF segment(from, to);
    if (segment.length() < 1)
        usage("the segment has no length");
    const QPointF across = QPointF(-segment.dy(), segment.dx()) / segment.length();
    const int samples = std::max(4, int(segment.length() / 2));
    int found = 0;
    int looked = 0;
    for (int i = 0; i <= samples; ++i) {
        const QPointF p = segment.pointAt(0.3 + 0.4 * i / samples);
        bool dark = false;
        // Fine steps make the path across 4-connected: a thin diagonal line,
        // a staircase of pixels, cannot slip through it.
        for (double d = -3; d <= 3 && !dark; d += 0.1) {
            const QPoint q = (p + across * d).toPoint();
            dark = image.valid(q) && isDark(image.pixel(q));
        }
        found += dark;
        ++looked;
    }
    return 100 * found / looked;
}

long matching(const QImage& image, const QRect& rect, QColor colour, int tolerance)
{
    long count = 0;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += std::abs(qRed(p) - colour.red()) <= tolerance &&
                     std::abs(qGreen(p) - colour.green()) <= tolerance &&
                     std::abs(qBlue(p) - colour.blue()) <= tolerance;
        }
    return count;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        usage("usage: shotprobe IMAGE line X1 Y1 X2 Y2 | match|differ X Y W H RRGGBB TOL");
    const QImage image = QImage(args.at(1)).convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        usage("cannot read the image");
    const QString& query = args.at(2);
    if (query == QLatin1String("line") && args.size() == 7) {
        std::printf("%d\n", linePercent(image, QPointF(toInt(args.at(3)), toInt(args.at(4))),
                                        QPointF(toInt(args.at(5)), toInt(args.at(6)))));
        return 0;
    }
    if ((query == QLatin1String("match") || query == QLatin1String("differ")) && args.size() == 9) {
        const QRect rect(toInt(args.at(3)), toInt(args.at(4)), toInt(args.at(5)),
                         toInt(args.at(6)));
        const QColor colour(QLatin1Char('#') + args.at(7));
        if (!colour.isValid())
            usage("not a colour");
        const long same = matching(image, rect, colour, toInt(args.at(8)));
        const long all =
            long(rect.intersected(image.rect()).width()) * rect.intersected(image.rect()).height();
        std::printf("%ld\n", query == QLatin1String("match") ? same : all - same);
        return 0;
    }
    if (query == QLatin1String("centre") && args.size() == 5) {
        const QColor colour(QLatin1Char('#') + args.at(3));
        if (!colour.isValid())
            usage("not a colour");
        const int tolerance = toInt(args.at(4));
        long sumX = 0, sumY = 0, count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (std::abs(qRed(p) - colour.red()) <= tolerance &&
                    std::abs(qGreen(p) - colour.green()) <= tolerance &&
                    std::abs(qBlue(p) - colour.blue()) <= tolerance) {
                    sumX += x;
                    sumY += y;
                    ++count;
                }
            }
        if (count == 0)
            std::printf("none\n");
        else
            std::printf("%ld %ld\n", sumX / count, sumY / count);
        return 0;
    }
    usage("unknown query");
}
