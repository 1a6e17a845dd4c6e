// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes a puzzle from each drawing given (files or folders of them) and prints
// one line a drawing: similarity, label spacing, overlaps, crossings, the
// narrowest gap on its A4 worksheet between a number and another number or dot
// (mm), and time; then the median and the longest time, and on how many of the
// drawings (refused ones included) the rules for targets and similarity hold.
// With --draw FOLDER it also draws each puzzle there (FOLDER/NAME.png): the
// figure's outline in red, the path through the dots in blue, the labels' boxes.
// Usage: plimbora-makerbench [--dots N] [--draw FOLDER] DRAWING|FOLDER...

#include "maker/boardgeometry.h"
#include "maker/drawing.h"
#include "maker/puzzlemaker.h"
#include "maker/worksheet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

// The narrowest gap on the puzzle's A4 worksheet between a number and any
// other number or dot, in millimetres.
double sheetGap(const PuzzleDefinition& puzzle)
{
    // The worksheet's layout as `Worksheet::pdfLayout` gives it for an A4 page; the gaps below are
    // measured in its units and converted to millimetres only at the end.
    const Worksheet::Layout sheet = Worksheet::pdfLayout(puzzle, QPageSize(QPageSize::A4));
    // Distance from a point to a rectangle, zero when the point is inside; e.g. point (10, 5) and
    // a box from x 0 to 4, y 0 to 10 gives dx 6, dy 0, so 6.
    auto toRect = [](const QPointF& p, const QRectF& r) {
        return std::hypot(std::max({r.left() - p.x(), 0.0, p.x() - r.right()}),
                          std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()}));
    };
    // With fewer than two numbers the loops never lower this, and the result stays infinite.
    double gap = std::numeric_limits<double>::infinity();
    for (const auto& a : sheet.numbers) {
        for (const auto& b : sheet.numbers) {
            // Each ordered pair is visited, both ways round, because the dot test is one-sided: it
            // checks b's dot against a's box, never a's own dot.
            if (&a == &b)
                continue;
            // The edge of b's dot, not its centre, so a dot overlapping a's box makes the gap
            // negative.
            gap = std::min(gap, toRect(b.dot, a.box) - sheet.dotRadius);
            // Box-to-box gap along each axis, clamped at zero; overlapping boxes give 0. E.g. a's
            // right at 10 and b's left at 13 give dx 3.
            const double dx =
                std::max({b.box.left() - a.box.right(), 0.0, a.box.left() - b.box.right()});
            const double dy =
                std::max({b.box.top() - a.box.bottom(), 0.0, a.box.top() - b.box.bottom()});
            gap = std::min(gap, std::hypot(dx, dy));
        }
    }
    // `sheet.millimetre` is the layout's units per millimetre.
    return gap / sheet.millimetre;
}

void drawPuzzle(const Drawing& drawing, const PuzzleMaker::Made& made, const QString& out)
{
    // Twice the board's client size; with the scale below, everything is drawn in board
    // coordinates at double resolution.
    QImage board(QSizeF(BoardGeometry::client()).toSize() * 2, QImage::Format_RGB32);
    board.fill(Qt::white);
    QPainter painter(&board);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(2, 2);
    // The drawing is faded behind the overlay, rendered at twice the figure's size so it stays
    // sharp under the scale.
    painter.setOpacity(0.3);
    painter.drawImage(made.figure, drawing.render((made.figure.size() * 2).toSize()));
    painter.setOpacity(1);
    painter.setPen(QPen(Qt::red, 0.6));
    painter.drawPolygon(made.outline);
    const std::vector<BoardGeometry::Label> labels = BoardGeometry::labels(made.puzzle);
    QPolygonF path;
    // The labels are joined in the order `BoardGeometry::labels` returns them, which is the path a
    // player follows.
    for (const BoardGeometry::Label& label : labels)
        path << label.centre;
    painter.setPen(QPen(Qt::blue, 1));
    painter.drawPolyline(path);
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    for (const BoardGeometry::Label& label : labels) {
        painter.setPen(QPen(QColor(0, 120, 0), 0.5));
        painter.drawRect(label.box);
        painter.drawText(label.box, Qt::AlignCenter, QString::number(label.number));
    }
    painter.end();
    board.save(out);
}

} // namespace

int main(int argc, char* argv[])
{
    // Without a display the offscreen platform is used; a platform already set in the environment
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    PuzzleMaker::Options options;
    options.answers = {QStringLiteral("prova")};
    // Only the first `--dots` is taken, and it is removed with its value so it is not read as a
    // file. Given last with no value, it stays in the list and is tried as a drawing.
    const qsizetype dots = arguments.indexOf(QStringLiteral("--dots"));
    if (dots >= 0 && dots + 1 < arguments.size()) {
        options.lastIndex = arguments.at(dots + 1).toInt();
        arguments.remove(dots, 2);
    }
    QString drawFolder;
    const qsizetype draw = arguments.indexOf(QStringLiteral("--draw"));
    if (draw >= 0 && draw + 1 < arguments.size()) {
        drawFolder = arguments.at(draw + 1);
        arguments.remove(draw, 2);
    }
    QStringList files;
    for (const QString& argument : arguments) {
        const QFileInfo info(argument);
        // A folder is expanded to its own SVG, PNG and JPEG files, sorted by name, without
        // entering subfolders; any other argument is passed on as it is.
        if (info.isDir()) {
            for (const QFileInfo& entry : QDir(argument).entryInfoList(
                     {QStringLiteral("*.svg"), QStringLiteral("*.png"), QStringLiteral("*.jpg")},
                     QDir::Files, QDir::Name))
                files << entry.filePath();
        } else {
            files << argument;
        }
    }

    QTextStream out(stdout);
    // A negative field width left-aligns the name in 28 columns.
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10\n")
               .arg(QStringLiteral("drawing"), -28)
               .arg(QStringLiteral("dots"), 5)
               .arg(QStringLiteral("path%"), 6)
               .arg(QStringLiteral("outl%"), 6)
               .arg(QStringLiteral("similar"), 7)
               .arg(QStringLiteral("spacing"), 7)
               .arg(QStringLiteral("overlaps"), 8)
               .arg(QStringLiteral("crossings"), 9)
               .arg(QStringLiteral("sheetmm"), 7)
               .arg(QStringLiteral("ms"), 6);
    std::vector<double> times;
    int dissimilar = 0;
    int broken = 0;
    int refused = 0;
    for (const QString& file : files) {
        QElapsedTimer timer;
        // The time covers both loading and making, so refused drawings also count towards the
        // median and the longest time.
        timer.start();
        QString error;
        // `error` is filled by whichever step fails.
        const std::optional<Drawing> drawing = Drawing::fromFile(file, &error);
        std::optional<PuzzleMaker::Made> made;
        if (drawing)
            made = PuzzleMaker::make(*drawing, options, &error);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const QString name = QFileInfo(file).fileName();
        times.push_back(ms);
        if (!made) {
            ++refused;
            out << QStringLiteral("%1 refused: %2\n").arg(name, -28).arg(error);
            continue;
        }
        // The image is named after the drawing's base name, so two drawings differing only in
        // extension write the same file.
        if (!drawFolder.isEmpty())
            drawPuzzle(*drawing, *made,
                       QDir(drawFolder)
                           .filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".png")));
        const Quality::Figures& q = made->quality;
        // Counts only made puzzles; refused ones are counted separately.
        dissimilar += q.similar() ? 0 : 1;
        broken += q.targetsHittable() ? 0 : 1;
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10\n")
                   .arg(name, -28)
                   .arg(made->puzzle.lastIndex() + 1, 5)
                   .arg(q.pathPercent(), 6, 'f', 2)
                   .arg(q.outlinePercent(), 6, 'f', 2)
                   .arg(q.similar() ? QStringLiteral("yes") : QStringLiteral("no"), 7)
                   .arg(q.minSpacing, 7, 'f', 1)
                   .arg(q.overlaps, 8)
                   .arg(q.crossings, 9)
                   .arg(sheetGap(made->puzzle), 7, 'f', 1)
                   .arg(ms, 6, 'f', 0);
        out.flush();
    }
    // With no drawings there is no median to take.
    if (times.empty())
        return 1;
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    // Odd count: the middle time. Even count: the mean of the two middle ones; e.g. 3, 5, 8, 10
    // gives 6.5.
    const double median = sorted.size() % 2
                              ? sorted[sorted.size() / 2]
                              : (sorted[sorted.size() / 2 - 1] + sorted[sorted.size() / 2]) / 2;
    const int all = int(times.size());
    const int made = all - refused;
    // Percentages are of all drawings, refused ones included; e.g. 10 drawings, 2 refused, 1
    // breaking the target rules gives 7 of 10, "70". `all` is never zero here, because of the
    // check above.
    auto percent = [all](int n) { return QString::number(100.0 * n / all, 'f', 0); };
    out << QStringLiteral("%1 drawings, %2 made, %3 refused; median %4 ms, longest %5 ms; "
                          "rules for targets on %6 (%7 %), similarity on %8 (%9 %)\n")
               .arg(all)
               .arg(made)
               .arg(refused)
               .arg(median, 0, 'f', 0)
               .arg(sorted.back(), 0, 'f', 0)
               .arg(made - broken)
               .arg(percent(made - broken))
               .arg(made - dissimilar)
               .arg(percent(made - dissimilar));
    return 0;
}
