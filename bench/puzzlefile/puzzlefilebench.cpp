// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, for each built-in puzzle written as a file: the file's size, its
// picture's size, and how long reading it takes (the median of many reads: zip,
// manifest, the SVG look-through and the renderer's parse), beside how long the
// renderer alone takes to parse the built-in picture.

#include "catalogue/puzzlecatalogue.h"
#include "puzzlefile/puzzlefile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

template <typename Work> double medianMicroseconds(int runs, Work work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    constexpr int kRuns = 200;
    std::printf("%-8s %10s %12s %14s %16s\n", "puzzle", "file (B)", "picture (B)", "read (us)",
                "svg parse (us)");
    qint64 totalBytes = 0;
    double totalRead = 0;
    for (int i = 0; i < PuzzleCatalogue::count(); ++i) {
        const PuzzleDefinition& row = PuzzleCatalogue::row(i);
        const QByteArray file = serialisePuzzle(row).value_or(QByteArray());
        QFile resource(row.revealPicture);
        resource.open(QIODevice::ReadOnly);
        const QByteArray picture = resource.readAll();
        const double read = medianMicroseconds(kRuns, [&] {
            if (!parsePuzzle(file))
                std::abort();
        });
        const double parse = medianMicroseconds(kRuns, [&] { QSvgRenderer svg(picture); });
        std::printf("%-8s %10lld %12lld %14.0f %16.0f\n", qPrintable(row.screenName),
                    static_cast<long long>(file.size()), static_cast<long long>(picture.size()),
                    read, parse);
        totalBytes += file.size();
        totalRead += read;
    }
    std::printf("all eleven: %lld bytes, %.0f us to read them all\n",
                static_cast<long long>(totalBytes), totalRead);
    return 0;
}
