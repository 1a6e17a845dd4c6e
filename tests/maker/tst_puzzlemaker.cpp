// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/puzzlecatalogue.h"
#include "maker/boardgeometry.h"
#include "maker/drawing.h"
#include "maker/puzzlemaker.h"

#include <QFile>
#include <QLineF>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

namespace {

QString drawingPath(const QString& name)
{
    return QStringLiteral(PLIMBORA_MAKER_DRAWINGS "/") + name;
}

// The test's own geometry, apart from the maker's, so that a fault in the
// maker's measures cannot hide a fault in its puzzles.
double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + ab * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

double distanceToPolyline(const QPointF& p, const QPolygonF& line, bool closed)
{
    double best = std::numeric_limits<double>::infinity();
    const qsizetype segments = closed ? line.size() : line.size() - 1;
    for (qsizetype i = 0; i < segments; ++i)
        best = std::min(best, distanceToSegment(p, line[i], line[(i + 1) % line.size()]));
    return best;
}

// Points every half pixel along a polyline.
QPolygonF densely(const QPolygonF& line, bool closed)
{
    QPolygonF points;
    const qsizetype segments = closed ? line.size() : line.size() - 1;
    for (qsizetype i = 0; i < segments; ++i) {
        const QLineF segment(line[i], line[(i + 1) % line.size()]);
        const int steps = std::max(1, int(std::ceil(segment.length() * 2)));
        for (int s = 0; s < steps; ++s)
            points << segment.pointAt(double(s) / steps);
    }
    points << line.back();
    return points;
}

// Whether the segment passes through the inside of the rectangle: sampled
// finely, a point strictly inside (a hair in from the edges) is a crossing.
bool segmentCrossesBox(const QPointF& a, const QPointF& b, const QRectF& box)
{
    const QRectF inside = box.adjusted(0.3, 0.3, -0.3, -0.3);
    const QLineF segment(a, b);
    const int steps = std::max(1, int(std::ceil(segment.length() * 4)));
    for (int s = 0; s <= steps; ++s)
        if (inside.contains(segment.pointAt(double(s) / steps)))
            return true;
    return false;
}

// The figure a person sees in a drawing made for these tests of polylines and
// polygons: every point they list, in order, as one closed polygon, in board
// pixels where the maker put the drawing's canvas. An open-stroke drawing
// leaves out bits of that polygon's edges; a silhouette fills it.
QPolygonF drawnSilhouette(const QString& name, const QRectF& figure)
{
    QFile file(drawingPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QRectF viewBox;
    QPolygonF polygon;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            const QStringList box = attributes.value(QLatin1String("viewBox"))
                                        .toString()
                                        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (box.size() == 4)
                viewBox = QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(),
                                 box[3].toDouble());
        } else if (xml.name() == QLatin1String("polyline") ||
                   xml.name() == QLatin1String("polygon")) {
            for (const QString& pair : attributes.value(QLatin1String("points"))
                                           .toString()
                                           .split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QStringList xy = pair.split(QLatin1Char(','));
                if (xy.size() == 2)
                    polygon << QPointF(xy[0].toDouble(), xy[1].toDouble());
            }
        }
    }
    if (viewBox.isEmpty())
        return {};
    for (QPointF& p : polygon)
        p = figure.topLeft() +
            QPointF((p.x() - viewBox.left()) * figure.width() / viewBox.width(),
                    (p.y() - viewBox.top()) * figure.height() / viewBox.height());
    return polygon;
}

std::optional<PuzzleMaker::Made> makeFrom(const QString& name, const PuzzleMaker::Options& options,
                                          QString* error = nullptr)
{
    const std::optional<Drawing> drawing = Drawing::fromFile(drawingPath(name), error);
    if (!drawing)
        return std::nullopt;
    return PuzzleMaker::make(*drawing, options, error);
}

} // namespace

// Makes puzzles from drawings of every kind and checks them from outside: a
// placement that lets labels crowd, overlap or sit across a segment, a path
// that strays from the figure without saying so, a picture put off the window,
// or a maker that gives a different file for the same drawing would fail here.
class TestMaker : public QObject {
    Q_OBJECT
private slots:
    void makesAPlayablePuzzle_data();
    void makesAPlayablePuzzle();
    void givesTheDotsAskedFor_data();
    void givesTheDotsAskedFor();
    void saysWhenTheDotsCannotBe_data();
    void saysWhenTheDotsCannotBe();
    void refusesBadDrawings_data();
    void refusesBadDrawings();
};

void TestMaker::makesAPlayablePuzzle_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<bool>("similar"); // whether the figure can be followed closely
    QTest::addColumn<int>("order");
    // Whether the drawing's own polygon is the figure to follow (see drawnSilhouette).
    QTest::addColumn<bool>("silhouette");

    QTest::newRow("line drawing (strokes)")
        << "house-line.svg" << true << int(NumberingOrder::Crescendo) << false;
    QTest::newRow("line drawing with a separate eye")
        << "fish-line.svg" << true << int(NumberingOrder::Decrescendo) << false;
    QTest::newRow("silhouette") << "rabbit-silhouette.svg" << false
                                << int(NumberingOrder::Crescendo) << false;
    QTest::newRow("holes") << "key-holes.svg" << true << int(NumberingOrder::Decrescendo) << false;
    QTest::newRow("two separate pieces")
        << "pear-two-pieces.svg" << false << int(NumberingOrder::Crescendo) << false;
    QTest::newRow("huge canvas") << "star-huge.svg" << true << int(NumberingOrder::Crescendo)
                                 << false;
    QTest::newRow("parts thinner than the labels")
        << "giraffe-thin.svg" << true << int(NumberingOrder::Crescendo) << false;
    QTest::newRow("raster rendered small, enlarged")
        << "boat-enlarged.png" << true << int(NumberingOrder::Crescendo) << false;
    QTest::newRow("JPEG at quality 60")
        << "cat-face.jpg" << true << int(NumberingOrder::Decrescendo) << false;
    QTest::newRow("grey scan with noise")
        << "teapot-grey-scan.png" << true << int(NumberingOrder::Crescendo) << false;
    QTest::newRow("transparent ground")
        << "flower-transparent.png" << true << int(NumberingOrder::Crescendo) << false;
    QTest::newRow("line drawing in open strokes, seen as its silhouette")
        << "dog-open-strokes.svg" << true << int(NumberingOrder::Crescendo) << true;
    QTest::newRow("silhouette with legs thinner than the labels' spacing")
        << "deer-thin-legs.svg" << true << int(NumberingOrder::Decrescendo) << true;
}

void TestMaker::makesAPlayablePuzzle()
{
    QFETCH(QString, drawing);
    QFETCH(bool, similar);
    QFETCH(int, order);
    QFETCH(bool, silhouette);

    PuzzleMaker::Options options;
    options.order = NumberingOrder(order);
    options.answers = {QStringLiteral("prova")};
    QString error;
    const std::optional<PuzzleMaker::Made> made = makeFrom(drawing, options, &error);
    QVERIFY2(made, qPrintable(error));
    const PuzzleDefinition& puzzle = made->puzzle;

    QVERIFY(puzzle.lastIndex() >= 8 && puzzle.lastIndex() <= 50);
    QCOMPARE(puzzle.numberingOrder, NumberingOrder(order));
    QCOMPARE(puzzle.caption, order == int(NumberingOrder::Crescendo)
                                 ? QStringLiteral("crescendo")
                                 : QStringLiteral("decrescendo"));
    const QRect client(QPoint(0, 0), QSize(11880, 8595));
    QVERIFY(client.contains(puzzle.revealRect));
    QVERIFY(!made->picture.isEmpty());

    const std::vector<BoardGeometry::Label> labels = BoardGeometry::labels(puzzle);
    // Numbering: dot 0 shows 0 (crescendo) or lastIndex (decrescendo).
    QCOMPARE(labels.front().number,
             order == int(NumberingOrder::Crescendo) ? 0 : puzzle.lastIndex());
    QCOMPARE(labels.back().number,
             order == int(NumberingOrder::Crescendo) ? puzzle.lastIndex() : 0);

    // Every label on the board, clear of the side panel, the peek button and the title.
    const QRectF panel(QPointF(puzzle.sidePanelPosition) / 15, QSizeF(3375, 5895) / 15);
    const QRectF peek(QPointF(puzzle.peekButtonPosition) / 15, QSizeF(855, 855) / 15);
    const QRectF title(QPointF(puzzle.titlePosition) / 15, QSizeF(4815 + 25, 615 + 25) / 15);
    for (const BoardGeometry::Label& label : labels) {
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(792, 573)).contains(label.box));
        QVERIFY(!label.box.intersects(panel) && !label.box.intersects(peek) &&
                !label.box.intersects(title));
    }

    // Targets a child can hit: these rules are hard, whatever the drawing.
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const QLineF between(labels[i].centre, labels[j].centre);
            QVERIFY2(between.length() >= 24,
                     qPrintable(QStringLiteral("labels %1 and %2 are %3 px apart")
                                    .arg(i)
                                    .arg(j)
                                    .arg(between.length())));
            QVERIFY2(!labels[i].box.intersects(labels[j].box),
                     qPrintable(QStringLiteral("labels %1 and %2 overlap").arg(i).arg(j)));
        }
    }
    for (size_t i = 0; i + 1 < labels.size(); ++i)
        for (size_t j = 0; j < labels.size(); ++j)
            if (j != i && j != i + 1)
                QVERIFY2(
                    !segmentCrossesBox(labels[i].centre, labels[i + 1].centre, labels[j].box),
                    qPrintable(
                        QStringLiteral("segment %1-%2 crosses label %3").arg(i).arg(i + 1).arg(j)));

    // Similarity, measured here: the path near the outline and the outline near the path.
    QPolygonF path;
    for (const BoardGeometry::Label& label : labels)
        path << label.centre;
    const QRectF bounds = made->outline.boundingRect();
    const double diagonal = std::hypot(bounds.width(), bounds.height());
    double pathStray = 0;
    for (const QPointF& p : densely(path, false))
        pathStray = std::max(pathStray, distanceToPolyline(p, made->outline, true));
    double outlineStray = 0;
    for (const QPointF& p : densely(made->outline, true))
        outlineStray = std::max(outlineStray, distanceToPolyline(p, path, false));
    const bool measuredSimilar =
        pathStray <= 0.02 * diagonal + 0.05 && outlineStray <= 0.04 * diagonal + 0.05;
    // The maker says so exactly when it falls short.
    QCOMPARE(made->note.isEmpty(), measuredSimilar);
    if (similar)
        QVERIFY2(measuredSimilar,
                 qPrintable(QStringLiteral("path %1 %, outline %2 % of the diagonal")
                                .arg(100 * pathStray / diagonal)
                                .arg(100 * outlineStray / diagonal)));
    // Judged against the figure a person sees in the drawing, where the test
    // knows it: the path near every part of it (legs, ears, a tail included)
    // and near nothing else. Its strokes' half width is allowed for.
    if (silhouette) {
        const QPolygonF seen = drawnSilhouette(drawing, made->figure);
        QVERIFY(seen.size() >= 3);
        const QRectF seenBounds = seen.boundingRect();
        const double seenDiagonal = std::hypot(seenBounds.width(), seenBounds.height());
        constexpr double kHalfStroke = 3;
        double stray = 0;
        for (const QPointF& p : densely(path, false))
            stray = std::max(stray, distanceToPolyline(p, seen, true));
        double missed = 0;
        for (const QPointF& p : densely(seen, true))
            missed = std::max(missed, distanceToPolyline(p, path, false));
        QVERIFY2(stray <= 0.02 * seenDiagonal + kHalfStroke &&
                     missed <= 0.04 * seenDiagonal + kHalfStroke,
                 qPrintable(QStringLiteral("path %1 %, figure %2 % of the diagonal from each other")
                                .arg(100 * stray / seenDiagonal)
                                .arg(100 * missed / seenDiagonal)));
    }
    // The outline stands inside the reveal picture's rectangle.
    QVERIFY(made->figure.adjusted(-1, -1, 1, 1).contains(bounds));

    // The same drawing, the same puzzle, down to the picture's bytes.
    const std::optional<PuzzleMaker::Made> again = makeFrom(drawing, options);
    QVERIFY(again);
    QCOMPARE(again->puzzle.dots, puzzle.dots);
    QCOMPARE(again->puzzle.revealRect, puzzle.revealRect);
    QCOMPARE(again->picture, made->picture);
}

void TestMaker::givesTheDotsAskedFor_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<int>("lastIndex");
    QTest::newRow("fewest") << "rabbit-silhouette.svg" << 8;
    QTest::newRow("more than needed") << "house-line.svg" << 30;
    QTest::newRow("many, on a long outline") << "sun-rays.svg" << 45;
}

// Catches a --dots that is ignored, or met by crowding the labels.
void TestMaker::givesTheDotsAskedFor()
{
    QFETCH(QString, drawing);
    QFETCH(int, lastIndex);
    PuzzleMaker::Options options;
    options.lastIndex = lastIndex;
    QString error;
    const std::optional<PuzzleMaker::Made> made = makeFrom(drawing, options, &error);
    QVERIFY2(made, qPrintable(error));
    QCOMPARE(made->puzzle.lastIndex(), lastIndex);
    QVERIFY(made->quality.targetsHittable());
}

void TestMaker::saysWhenTheDotsCannotBe_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<int>("lastIndex");
    QTest::addColumn<QString>("says");
    QTest::newRow("below the fewest") << "house-line.svg" << 7 << "from 8 to 50";
    QTest::newRow("above the most") << "house-line.svg" << 51 << "from 8 to 50";
    QTest::newRow("more than the figure has room for") << "house-line.svg" << 50 << "room for only";
}

// Catches a --dots that cannot be kept and is quietly given fewer dots, or
// crowded labels instead of a refusal.
void TestMaker::saysWhenTheDotsCannotBe()
{
    QFETCH(QString, drawing);
    QFETCH(int, lastIndex);
    QFETCH(QString, says);
    PuzzleMaker::Options options;
    options.lastIndex = lastIndex;
    QString error;
    QVERIFY(!makeFrom(drawing, options, &error));
    QVERIFY2(error.contains(says), qPrintable(error));
}

void TestMaker::refusesBadDrawings_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("says");
    QTest::newRow("no file") << "no-such-drawing.svg"
                             << "no file";
    QTest::newRow("not a picture") << "not-a-picture.txt"
                                   << "not a picture";
    QTest::newRow("SVG with an external reference") << "external.svg"
                                                    << "outside itself";
    QTest::newRow("20000 x 20000 PNG") << "huge-20000.png"
                                       << "20000 x 20000";
    QTest::newRow("blank SVG") << "empty.svg"
                               << "blank";
    QTest::newRow("blank PNG") << "blank.png"
                               << "blank";
}

// Catches a bad drawing that is made into something, or refused with no
// reason, or with a reason spread over several lines.
void TestMaker::refusesBadDrawings()
{
    QFETCH(QString, drawing);
    QFETCH(QString, says);
    QString error;
    QVERIFY(!makeFrom(drawing, {}, &error));
    QVERIFY2(error.contains(says), qPrintable(error));
    QVERIFY(!error.contains(QLatin1Char('\n')));
}

QTEST_MAIN(TestMaker)
#include "tst_puzzlemaker.moc"
