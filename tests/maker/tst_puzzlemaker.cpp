// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game.h"
#include "catalogue/puzzlecatalogue.h"
#include "figuregeometry.h"
#include "maker/drawing.h"
#include "maker/puzzlemaker.h"
#include "platform/layoutfit.h"
#include "platform/picturebox.h"
#include "platform/twipslabel.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "support/gametestcase.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImageWriter>
#include <QLineF>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <sys/stat.h>

#include <cmath>

using namespace FigureGeometry;

namespace {

QString drawingPath(const QString& name)
{
    return QStringLiteral(PLIMBORA_MAKER_DRAWINGS "/") + name;
}

// The board as the game lays it out for a puzzle, read from the widgets of the
// screen it opens from it, in pixels from its client area's top-left corner.
struct GameBoard {
    std::vector<QRectF> boxes;     // the dot labels, index order
    std::vector<QPointF> centres;  // where the lines between dots meet
    QStringList numbers;           // what each label shows
    std::vector<QRectF> keepClear; // the title, the side panel, the peek button
};

GameBoard gameBoard(const PuzzleDefinition& puzzle)
{
    installGame();
    PuzzleScreen* screen = Screens::open(puzzle, 0);
    GameBoard board;
    // Shrunk to a smaller room, the labels would not be the size a child meets.
    if (!QTest::qWaitForWindowExposed(screen) || LayoutFit::factorOf(screen) != 1.0)
        return board;
    const auto boxOf = [screen](const QWidget* widget) {
        return QRectF(QRect(widget->mapTo(screen, QPoint(0, 0)), widget->size()));
    };
    for (const TwipsLabel* label : screen->dotLabels()) {
        board.boxes.push_back(boxOf(label));
        const QPointF parent = label->parentWidget()->mapTo(screen, QPoint(0, 0));
        board.centres.push_back(parent + QPointF(label->centreX(), label->centreY()) / 15);
        board.numbers << label->text();
    }
    const PuzzleControls& controls = screen->controls();
    board.keepClear = {boxOf(controls.Label1[0]), boxOf(controls.Label1[1]), boxOf(controls.Frame1),
                       boxOf(controls.Picture1)};
    return board;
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
    const std::optional<Drawing> drawing =
        Drawing::fromFile(QFileInfo(name).isAbsolute() ? name : drawingPath(name), error);
    if (!drawing)
        return std::nullopt;
    return PuzzleMaker::make(*drawing, options, error);
}

// A drawing of a disc and what follows it, to be read as a stranger's SVG.
QByteArray svgDrawing(const QByteArray& inside, const QByteArray& root = {})
{
    return (root.isEmpty() ? QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" "
                                        "height=\"300\">")
                           : root) +
           "<circle cx=\"200\" cy=\"150\" r=\"100\"/>" + inside + "</svg>";
}

// A progressive JPEG whose last scan comes again and again: a few bytes
// each, and each a walk over the whole picture for the decoder.
QByteArray jpegOfManyScans(int repeats)
{
    QImage image(512, 512, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    if (!writer.write(image))
        qFatal("cannot write a progressive JPEG");
    const qsizetype last = jpeg.lastIndexOf("\xff\xda");
    const QByteArray scan = jpeg.mid(last, jpeg.size() - 2 - last);
    return jpeg.left(jpeg.size() - 2) + scan.repeated(repeats) + "\xff\xd9";
}

} // namespace

// Makes puzzles from drawings of every kind and checks them from outside: a
// placement that lets labels crowd, overlap or sit across a segment, a path
// that strays from the figure without saying so, a picture put off the window,
// or a maker that gives a different file for the same drawing would fail here.
class TestMaker : public GameTestCase {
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

    // Judged on the board the game itself lays out from the puzzle.
    const GameBoard board = gameBoard(puzzle);
    QCOMPARE(board.boxes.size(), size_t(puzzle.lastIndex() + 1));
    // Numbering: dot 0 shows 0 (crescendo) or lastIndex (decrescendo).
    const QString first =
        QString::number(order == int(NumberingOrder::Crescendo) ? 0 : puzzle.lastIndex());
    const QString last =
        QString::number(order == int(NumberingOrder::Crescendo) ? puzzle.lastIndex() : 0);
    QCOMPARE(board.numbers.front(), first);
    QCOMPARE(board.numbers.back(), last);

    // Every label on the board, clear of the side panel, the peek button and the title.
    for (const QRectF& box : board.boxes) {
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(792, 573)).contains(box));
        for (const QRectF& control : board.keepClear)
            QVERIFY(!box.intersects(control));
    }
    // Targets a child can hit: these rules are hard, whatever the drawing.
    const QString problem = targetsProblem(board.centres, board.boxes);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Similarity, measured here: the path near the outline and the outline near the path.
    const QPolygonF path(QList<QPointF>(board.centres.begin(), board.centres.end()));
    const QRectF bounds = made->outline.boundingRect();
    const Strays measured = strays(path, made->outline);
    // The maker says so exactly when it falls short.
    QCOMPARE(made->note.isEmpty(), measured.similar());
    if (similar)
        QVERIFY2(measured.similar(), qPrintable(measured.text()));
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
    QTest::newRow("many, along thin legs") << "deer-thin-legs.svg" << 40;
}

// Catches a --dots that is ignored, or met by crowding the labels on the board
// the game lays out.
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
    const GameBoard board = gameBoard(made->puzzle);
    QCOMPARE(board.boxes.size(), size_t(lastIndex + 1));
    const QString problem = targetsProblem(board.centres, board.boxes);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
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
    // A drawing kept in the tree, or one made here: its name and its bytes
    // ("pipe": a named pipe of that name).
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QByteArray>("made");
    QTest::addColumn<QString>("says");
    QTest::newRow("no file") << "no-such-drawing.svg" << QByteArray() << "no file";
    QTest::newRow("not a picture") << "not-a-picture.txt" << QByteArray() << "not a picture";
    QTest::newRow("SVG with an external reference")
        << "external.svg" << QByteArray() << "outside itself";
    QTest::newRow("20000 x 20000 PNG") << "huge-20000.png" << QByteArray() << "20000 x 20000";
    QTest::newRow("blank SVG") << "empty.svg" << QByteArray() << "blank";
    QTest::newRow("blank PNG") << "blank.png" << QByteArray() << "blank";
    QTest::newRow("named pipe") << "pipe.svg" << QByteArray("pipe") << "not a regular file";
    QByteArray rules;
    for (int i = 0; i < 3000; ++i)
        rules += ".c" + QByteArray::number(i) + "{fill:red}";
    QTest::newRow("style sheet of many rules over many elements")
        << "style.svg"
        << svgDrawing("<style>" + rules + "</style>" +
                      QByteArray("<rect class=\"c1\" width=\"1\" height=\"1\"/>").repeated(1000))
        << "3000 style rules over 1003 elements";
    QTest::newRow("viewBox too small to scale")
        << "tiny.svg"
        << svgDrawing("", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1e-30 1e-30\">")
        << "no drawing area";
    QByteArray zigzag = "M0 0";
    for (int i = 0; i < 3000; ++i)
        zigzag += " L" + QByteArray::number(i % 2 * 400) + " " + QByteArray::number(i * 7 % 300);
    QTest::newRow("path zigzagging across the whole drawing")
        << "zigzag.svg" << svgDrawing("<path d=\"" + zigzag + "\"/>") << "too long to draw";
    QTest::newRow("JPEG of 200 scans")
        << "scans.jpg" << jpegOfManyScans(200) << "too long to decode";
    // 5000 x 5000 in colour and alpha at sixteen bits a channel, which Qt
    // decodes at 64 bits a pixel: the header alone, refused before the data is
    // looked at.
    QTest::newRow("PNG of 16 bits a channel, 5000 x 5000")
        << "deep.png"
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x13\x88\0\0\x13\x88\x10\x06\0\0\0"
                      "\x0d\x08\x5b\x88\0\0\0\x08IDAT\x78\x9c\x03\0\0\0\0\x01\x48\x06\x89\xd2"
                      "\0\0\0\0IEND\xae\x42\x60\x82",
                      65)
        << "190 MiB once decoded";
}

// Catches a bad drawing that is made into something, or refused with no
// reason, or with a reason spread over several lines.
void TestMaker::refusesBadDrawings()
{
    QFETCH(QString, drawing);
    QFETCH(QByteArray, made);
    QFETCH(QString, says);
    QTemporaryDir scratch;
    if (!made.isEmpty()) {
        QVERIFY(scratch.isValid());
        drawing = scratch.filePath(drawing);
        if (made == "pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(drawing).constData(), 0600), 0);
        } else {
            QFile file(drawing);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(made) == made.size());
        }
    }
    QString error;
    QVERIFY(!makeFrom(drawing, {}, &error));
    QVERIFY2(error.contains(says), qPrintable(error));
    QVERIFY(!error.contains(QLatin1Char('\n')));
}

QTEST_MAIN(TestMaker)
#include "tst_puzzlemaker.moc"
