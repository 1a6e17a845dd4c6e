// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long one paint of a picture takes at the board's size, as the reveal,
// the peek and the maker's preview draw it: the SVG files named, each parsed
// once and painted three times; prints the parse, the paint cost the reader
// counts, and the slowest paint.
// Usage: plimbora-paintbench FILE.svg...

#include "puzzlefile/paintcost.h"
#include <QElapsedTimer>
#include <QFile>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>

namespace {

// The board's client area, 11880 x 8595 twips at 15 twips a pixel.
constexpr QSize kBoard(792, 573);

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    std::printf("%-28s %10s %10s %10s  %s\n", "picture", "parse ms", "cost", "paint ms",
                "viewBox, size");
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // Each step as it is done, so that a run stopped on the way still tells
        // how far it came.
        std::printf("%-28s", qPrintable(file.fileName().section(u'/', -1)));
        std::fflush(stdout);
        QElapsedTimer clock;
        clock.start();
        QSvgRenderer renderer;
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
        if (qEnvironmentVariableIsSet("PLIMBORA_TINY"))
            renderer.setOptions(QtSvg::Tiny12FeaturesOnly);
#endif
        renderer.load(bytes);
        const double parse = clock.nsecsElapsed() / 1e6;
        const qint64 cost = PaintCost::of(renderer, kBoard);
        std::printf(" %10.1f %10lld", parse, cost);
        std::fflush(stdout);
        double slowest = 0;
        for (int round = 0; round < 3; ++round) {
            QImage board(kBoard, QImage::Format_ARGB32_Premultiplied);
            board.fill(Qt::white);
            QPainter painter(&board);
            painter.setRenderHint(QPainter::Antialiasing);
            clock.restart();
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(kBoard)));
            painter.end();
            slowest = std::max(slowest, clock.nsecsElapsed() / 1e6);
        }
        const QRectF box = renderer.viewBoxF();
        std::printf(" %10.1f  %g %g %g %g, %d x %d\n", slowest, box.x(), box.y(), box.width(),
                    box.height(), renderer.defaultSize().width(), renderer.defaultSize().height());
    }
    return 0;
}
