// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game.h"
#include "catalogue/puzzlecatalogue.h"
#include "figuregeometry.h"
#include "platform/imagecontrol.h"
#include "platform/intervaltimer.h"
#include "platform/twipslabel.h"
#include "puzzlefile/puzzlefile.h"
#include "screen/dotlabelfit.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "support/gametestcase.h"
#include "support/playing.h"
#include "support/programrun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLineF>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

QString drawingPath(const QString& name)
{
    return QStringLiteral(PLIMBORA_MAKER_DRAWINGS "/") + name;
}

ProgramRun runMaker(const QStringList& arguments)
{
    return runProgram(QStringLiteral(PLIMBORA_MAKER), arguments, offscreenEnvironment(), 60000);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Runs plimbora-maker as a teacher does: a bad drawing or argument that writes
// or half-writes a file, says nothing or too much, or exits 0; a made file that
// differs from run to run, that the game cannot read or play, or whose dots
// break the rules for targets when read back from outside, would fail here.
class TestMakerCommand : public GameTestCase {
    Q_OBJECT
private slots:
    void refusesInOneLine_data();
    void refusesInOneLine();
    void checkSaysOneLineAFile();
    void makesTheSameFileEveryTime();
    void dotsDescribeTheBoard();
    void builtInDotsMatchTheCatalogue();
    void theGamePlaysAMadePuzzle();
};

void TestMakerCommand::refusesInOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");
    const QString house = drawingPath(QStringLiteral("house-line.svg"));
    QTest::newRow("no file") << QStringList{drawingPath(QStringLiteral("missing.svg")), "-n",
                                            "casa"}
                             << "no file";
    QTest::newRow("not a picture")
        << QStringList{drawingPath(QStringLiteral("not-a-picture.txt")), "-n", "casa"}
        << "not a picture";
    QTest::newRow("SVG with an external reference")
        << QStringList{drawingPath(QStringLiteral("external.svg")), "-n", "casa"}
        << "outside itself";
    QTest::newRow("20000 x 20000 PNG")
        << QStringList{drawingPath(QStringLiteral("huge-20000.png")), "-n", "casa"}
        << "20000 x 20000";
    QTest::newRow("blank drawing")
        << QStringList{drawingPath(QStringLiteral("empty.svg")), "-n", "casa"} << "blank";
    QTest::newRow("no answer word") << QStringList{house} << "-n WORD";
    QTest::newRow("too many dots")
        << QStringList{house, "-n", "casa", "--dots", "51"} << "from 8 to 50";
    QTest::newRow("dots not a number")
        << QStringList{house, "-n", "casa", "--dots", "many"} << "from 8 to 50";
    QTest::newRow("level out of range")
        << QStringList{house, "-n", "casa", "--level", "4"} << "1, 2 or 3, not '4'";
    QTest::newRow("level not a number")
        << QStringList{house, "-n", "casa", "--level", "big"} << "1, 2 or 3, not 'big'";
    QTest::newRow("unknown order")
        << QStringList{house, "-n", "casa", "--order", "sideways"} << "crescendo or decrescendo";
    QTest::newRow("counting by 3")
        << QStringList{house, "-n", "casa", "--count-by", "3"} << "1, 2, 5 or 10";
    QTest::newRow("counting by 10 and in letters")
        << QStringList{house, "-n", "casa", "--count-by", "10", "--letters"}
        << "exclude each other";
    QTest::newRow("more dots than letters")
        << QStringList{house, "-n", "casa", "--letters", "--dots", "30"} << "at most 21 dots";
    QTest::newRow("answer with a line break") << QStringList{house, "-n", "ca\nsa"} << "";
    QTest::newRow("a language the game does not speak")
        << QStringList{house, "-n", "casa", "-n", "pt:casa"} << "no language 'pt'";
    QTest::newRow("a language without its word")
        << QStringList{house, "-n", "casa", "-n", "en:"} << "needs a word after the language";
}

void TestMakerCommand::refusesInOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A puzzle already there must survive a failed make untouched.
    const QString output = folder.filePath(QStringLiteral("old.plimbora"));
    QFile old(output);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("the teacher's earlier puzzle") > 0);
    old.close();

    const ProgramRun run =
        runMaker(QStringList{QStringLiteral("make")} + arguments + QStringList{"-o", output});
    QCOMPARE(run.status, 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.err.endsWith('\n'));
    QVERIFY2(run.err.contains(says.toUtf8()), run.err.constData());
    QCOMPARE(readAll(output), QByteArray("the teacher's earlier puzzle"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"old.plimbora"});
}

// Catches Qt's or libpng's own warnings printed beside a file's verdict: a
// picture Qt warns about yet draws, and a PNG cut short, each get one line.
void TestMakerCommand::checkSaysOneLineAFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    PuzzleDefinition puzzle = PuzzleCatalogue::row(0);
    puzzle.revealPicture.clear();
    puzzle.revealPictureData = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" "
                               "height=\"10\"><use href=\"#nothing\"/><path d=\"M0 0 L1 x\"/>"
                               "<rect width=\"5\" height=\"5\"/></svg>";
    const QString warned = folder.filePath(QStringLiteral("warned.plimbora"));
    PuzzleFileError error;
    QVERIFY2(writePuzzleFile(puzzle, warned, &error), qPrintable(error.text()));
    // Cut short, and whole chunks that only libpng finds wrong.
    QStringList bad;
    for (const char* name : {"bad-png-cut-short", "bad-png-with-its-data-before-its-header",
                             "bad-png-whose-data-falls-short-of-its-rows"}) {
        bad << QStringLiteral(PLIMBORA_MAKER_DRAWINGS "/../../fuzz/corpus/%1.plimbora")
                   .arg(QLatin1String(name));
        QVERIFY2(QFile::exists(bad.last()), qPrintable(bad.last()));
    }
    // A drawing of 4 x 4 pixels whose data inflates to nothing.
    const QString drawing = folder.filePath(QStringLiteral("short.png"));
    QFile shortPng(drawing);
    QVERIFY(shortPng.open(QIODevice::WriteOnly));
    shortPng.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x04\x08\x02\0\0\0"
                              "\x26\x93\x09\x29\0\0\0\x08IDAT\x78\x9c\x03\0\0\0\0\x01\x48\x06"
                              "\x89\xd2\0\0\0\0IEND\xae\x42\x60\x82",
                              65));
    shortPng.close();

    const ProgramRun good = runMaker({"check", warned});
    QCOMPARE(good.status, 0);
    QCOMPARE(good.out, (warned + QStringLiteral(": ok\n")).toUtf8());
    QCOMPARE(good.err, QByteArray());
    for (const QString& file : bad) {
        const ProgramRun checked = runMaker({"check", file});
        QCOMPARE(checked.status, 1);
        QCOMPARE(checked.err.count('\n'), 1);
        QVERIFY2(checked.err.contains("neither a readable PNG"), checked.err.constData());
    }
    const ProgramRun made = runMaker(
        {"make", drawing, "-n", "casa", "-o", folder.filePath(QStringLiteral("x.plimbora"))});
    QVERIFY(made.status != 0);
    QCOMPARE(made.err.count('\n'), 1);
    QVERIFY2(made.err.contains("damaged or cut short"), made.err.constData());
}

void TestMakerCommand::makesTheSameFileEveryTime()
{
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("first.plimbora"));
    const QString second = folder.filePath(QStringLiteral("second.plimbora"));
    for (const QString& drawing :
         {QStringLiteral("fish-line.svg"), QStringLiteral("cat-face.jpg")}) {
        const QStringList arguments{
            "make",    drawingPath(drawing), "-n",      "pesce", "-n", "gatto",
            "--order", "decrescendo",        "--level", "3"};
        const ProgramRun one = runMaker(arguments + QStringList{"-o", first});
        QVERIFY2(one.status == 0, one.err.constData());
        const ProgramRun two = runMaker(arguments + QStringList{"-o", second});
        QCOMPARE(two.status, 0);
        QVERIFY(!readAll(first).isEmpty());
        QCOMPARE(readAll(first), readAll(second));
        const ProgramRun check = runMaker({"check", first});
        QVERIFY2(check.status == 0, check.err.constData());
        // The level asked for is written, whatever the number of dots would tell.
        const std::optional<PuzzleDefinition> made = readPuzzleFile(first);
        QVERIFY(made);
        QCOMPARE(made->level, 3);
    }
}

// Reads a made puzzle back through the dots command only, and checks the rules
// for targets a child can hit on what it says: labels crowded, overlapping or
// crossed by a segment of the figure would fail here.
void TestMakerCommand::dotsDescribeTheBoard()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("rabbit.plimbora"));
    QCOMPARE(runMaker({"make", drawingPath(QStringLiteral("rabbit-silhouette.svg")), "-n",
                       "coniglio", "--dots", "20", "-o", file})
                 .status,
             0);
    const ProgramRun run = runMaker({"dots", file});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out.count('\n'), 1);
    // The keys in the order the format gives them.
    QVERIFY(
        run.out.startsWith("{\"window\": {\"width\": 792, \"height\": 573}, \"figure\": {\"x\": "));
    QVERIFY(run.out.indexOf("\"order\"") < run.out.indexOf("\"answers\"") &&
            run.out.indexOf("\"answers\"") < run.out.indexOf("\"dots\""));
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(json["order"].toString(), QStringLiteral("crescendo"));
    QCOMPARE(json["answers"].toArray(), QJsonArray{"coniglio"});
    const QJsonArray dots = json["dots"].toArray();
    QCOMPARE(dots.size(), 21);
    const QJsonObject figure = json["figure"].toObject();
    const QRectF figureRect(figure["x"].toDouble(), figure["y"].toDouble(),
                            figure["width"].toDouble(), figure["height"].toDouble());
    QVERIFY(QRectF(0, 0, 792, 573).contains(figureRect));
    std::vector<QPointF> centres;
    std::vector<QRectF> boxes;
    for (int i = 0; i < dots.size(); ++i) {
        const QJsonObject dot = dots[i].toObject();
        QCOMPARE(dot["number"].toInt(), i);
        const QJsonArray box = dot["box"].toArray();
        boxes.emplace_back(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(),
                           box[3].toDouble());
        centres.emplace_back(dot["x"].toDouble(), dot["y"].toDouble());
        // The centre is the middle of the box, give or take the half pixel by
        // which the game puts its labels at whole pixels.
        QVERIFY(std::abs(centres.back().x() - boxes.back().center().x()) <= 0.55 &&
                std::abs(centres.back().y() - boxes.back().center().y()) <= 0.55);
        QVERIFY(figureRect.adjusted(-20, -20, 20, 20).contains(centres.back()));
    }
    // Apart, not overlapping, and no segment across another dot's label.
    const QString fault = FigureGeometry::targetsProblem(centres, boxes);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestMakerCommand::builtInDotsMatchTheCatalogue()
{
    const ProgramRun run = runMaker({"dots", "1"});
    QCOMPARE(run.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json["answers"].toArray(), QJsonArray{"casa"});
    const QJsonObject figure = json["figure"].toObject();
    QCOMPARE(figure["x"].toDouble(), 48.0); // 720 twips
    QCOMPARE(figure["width"].toDouble(), 445.0);
    const QJsonArray dots = json["dots"].toArray();
    QCOMPARE(dots.size(), 13);
    // Dot 0 of the house stands at (1200, 3720) twips.
    const QJsonArray box = dots[0].toObject()["box"].toArray();
    QCOMPARE(box[0].toDouble(), 80.0);
    QCOMPARE(box[1].toDouble(), 248.0);
}

// The whole road: a puzzle made from a drawing with words in several
// languages is read by the game's reader with each language's words, which
// check reports, played on the game's screen and named, and its picture is
// revealed. Made counting by 10, its labels show tens whatever the classroom's counting.
void TestMakerCommand::theGamePlaysAMadePuzzle()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pear.plimbora"));
    QCOMPARE(runMaker({"make", drawingPath(QStringLiteral("pear-two-pieces.svg")), "-n", "pera",
                       "-n", "en:pear", "-n", "fr:poire", "-n", "it:pere", "-n", "EN:pears",
                       "--count-by", "10", "-o", file})
                 .status,
             0);
    PuzzleFileError error;
    const std::optional<PuzzleDefinition> puzzle = readPuzzleFile(file, &error);
    QVERIFY2(puzzle, qPrintable(error.text()));
    QCOMPARE(puzzle->answerWord, QStringLiteral("pera"));
    QCOMPARE(puzzle->otherAnswers, QStringList{QStringLiteral("pere")});
    QCOMPARE(puzzle->answersByLanguage.value(QStringLiteral("en")),
             QStringList({QStringLiteral("pear"), QStringLiteral("pears")}));
    QCOMPARE(puzzle->answersByLanguage.value(QStringLiteral("fr")),
             QStringList{QStringLiteral("poire")});
    const ProgramRun check = runMaker({"check", file});
    QCOMPARE(check.status, 0);
    QVERIFY2(check.out.contains("\n  en: pear, pears\n") && check.out.contains("\n  fr: poire\n"),
             check.out.constData());
    QVERIFY(puzzle->lastIndex() >= 8);
    QCOMPARE(puzzle->counting, (DotCounting{10, false}));
    installGame();
    // Its dots kept room for labels of up to three digits.
    QCOMPARE(DotLabelFit::whyNot(*puzzle, *puzzle->counting, QStringLiteral("it")), QString());
    Screens::setCounting(DotCounting{1, true});
    PuzzleScreen* screen = Screens::open(*puzzle, 0);
    Screens::setCounting({});
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    for (int i = 0; i <= puzzle->lastIndex(); ++i)
        QCOMPARE(screen->dotLabels()[std::size_t(i)]->text(),
                 QString::number(10 * (puzzle->numberingOrder == NumberingOrder::Crescendo
                                           ? i
                                           : puzzle->lastIndex() - i)));
    playWholeFigure(screen);
    QVERIFY(screen->controls().Text1->isVisible());
    QVERIFY(!screen->controls().Image1->isVisible());
    QTest::keyClicks(screen->controls().Text1, QStringLiteral("pere"));
    emit screen->controls().Timer1->tick();
    QVERIFY(screen->controls().Image1->isVisible());
    closeAllScreens();
}

QTEST_MAIN(TestMakerCommand)
#include "tst_makercommand.moc"
