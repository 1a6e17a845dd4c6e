// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// plimbora-iconrender SVG OUTDIR SIZE...: renders the program's icon as square PNGs,
// OUTDIR/<SIZE>.png for each size, for the hicolor icon theme.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    // arguments() turns argv into QStrings, so file names with non-ASCII characters survive.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Needs the SVG, the directory and at least one size. Usage errors exit with 2 and I/O
    // failures with 1.
    if (args.size() < 4) {
        std::fputs("usage: plimbora-iconrender SVG OUTDIR SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "plimbora-iconrender: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QDir outDir(args.at(2));
    // mkpath(".") creates OUTDIR and any missing parents. It also succeeds when the directory
    // already exists.
    if (!outDir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "plimbora-iconrender: cannot create %s\n", qPrintable(args.at(2)));
        return 1;
    }
    // Sizes are handled in order; the first bad one stops the run, and PNGs already written stay.
    for (const QString& sizeText : args.mid(3)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        // Only 1 to 4096 is accepted, so "0", "-5" and "48px" are rejected.
        if (!ok || size <= 0 || size > 4096) {
            std::fprintf(stderr, "plimbora-iconrender: not a size: %s\n", qPrintable(sizeText));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The painter lives in its own block, so it is destroyed and painting is finished
            // before save().
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        // The file name uses the argument text as given, so "048" writes 048.png at 48 pixels.
        const QString file = outDir.filePath(sizeText + QStringLiteral(".png"));
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "plimbora-iconrender: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
