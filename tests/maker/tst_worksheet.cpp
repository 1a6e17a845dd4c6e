// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/answerwords.h"
#include "catalogue/puzzlecatalogue.h"
#include "maker/boardgeometry.h"
#include "maker/worksheet.h"
#include "puzzlefile/puzzlefile.h"
#include "support/programrun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Runs program without a display, in environment.
ProgramRun run(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    return runProgram(program, arguments, offscreenEnvironment(environment), 60000);
}

QProcessEnvironment paperLocale(const QString& lcPaper,
                                const QString& lang = QStringLiteral("it_IT.UTF-8"))
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No puzzle folder and no classroom settings of the machine's own.
    for (const char* name :
         {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
        env.insert(QLatin1String(name), QStringLiteral("/nonexistent/plimbora-test"));
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), lang);
    // The characters stay UTF-8 whichever locales the machine has made: where
    // LANG's is missing, Qt 6.8 would warn on standard error.
    env.insert(QStringLiteral("LC_CTYPE"), QStringLiteral("C.UTF-8"));
    if (!lcPaper.isEmpty())
        env.insert(QStringLiteral("LC_PAPER"), lcPaper);
    else
        env.remove(QStringLiteral("LC_PAPER"));
    return env;
}

// A puzzle whose labels stand as close as the game lets them: a ribbon
// of dots 24.5 px apart going to and fro, the rows 26 px apart, and one dot far
// off so that the ribbon is printed small.
PuzzleDefinition crowdedPuzzle()
{
    PuzzleDefinition puzzle = PuzzleCatalogue::row(0);
    puzzle.dots.clear();
    std::vector<QPointF> centres;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 10; ++column)
            centres.emplace_back(40 + 24.5 * (row % 2 ? 9 - column : column), 40 + 26 * row);
    centres.emplace_back(480, 500);
    for (size_t i = 0; i < centres.size(); ++i) {
        const QSizeF size = QSizeF(BoardGeometry::dotLabelSize(int(i))) * 15;
        puzzle.dots.emplace_back(int(std::lround(centres[i].x() * 15 - size.width() / 2)),
                                 int(std::lround(centres[i].y() * 15 - size.height() / 2)));
    }
    puzzle.numberingOrder = NumberingOrder::Crescendo;
    return puzzle;
}

double pointToRect(const QPointF& p, const QRectF& r)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

double rectToRect(const QRectF& a, const QRectF& b)
{
    const double dx = std::max({b.left() - a.right(), 0.0, a.left() - b.right()});
    const double dy = std::max({b.top() - a.bottom(), 0.0, a.top() - b.bottom()});
    return std::hypot(dx, dy);
}

// Whether the segment passes within clearance of the rectangle, sampled finely.
bool segmentNear(const QPointF& a, const QPointF& b, const QRectF& r, double clearance)
{
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    const int steps = std::max(1, int(std::ceil(length * 8)));
    for (int s = 0; s <= steps; ++s)
        if (pointToRect(a + (b - a) * (double(s) / steps), r) < clearance)
            return true;
    return false;
}

// The words of each page of pdf, with where they stand, as poppler reads them.
struct PdfWord {
    QString text;
    QRectF box;
};
std::vector<PdfWord> wordsOnPage(const QString& pdf, int page, QSizeF* pageSize)
{
    const ProgramRun text =
        run(QStringLiteral("pdftotext"),
            {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    const QString xml = QString::fromUtf8(text.out);
    static const QRegularExpression size(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    if (const QRegularExpressionMatch m = size.match(xml); m.hasMatch())
        *pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    for (auto match = word.globalMatch(xml); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        words.push_back(
            {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// How many pixels of a page rendered by poppler differ from a reference
// picture, both blurred a little: a font's hinting may move a glyph's edge by
// a pixel; a moved or missing number changes whole blocks. -1 when the
// pictures cannot be read or their sizes differ.
int differingPixels(const QString& png, const QString& referencePng)
{
    const QImage page = QImage(png).convertToFormat(QImage::Format_Grayscale8);
    const QImage reference = QImage(referencePng).convertToFormat(QImage::Format_Grayscale8);
    if (page.isNull() || reference.isNull() || page.size() != reference.size())
        return -1;
    const QImage a = page.scaled(page.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b =
        reference.scaled(reference.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(int(a.constScanLine(y)[x]) - int(b.constScanLine(y)[x])) > 64)
                ++differing;
    return differing;
}

} // namespace

// Prints worksheets as a teacher does: a sheet on the wrong paper, numbers
// drawn as shapes instead of text, a number missing, a name line not in the
// teacher's language, or a page that no longer looks like the reference would
// fail here.
class TestWorksheet : public QObject {
    Q_OBJECT
private slots:
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void printsEveryNumberAsText_data();
    void printsEveryNumberAsText();
    void numbersStandApart_data();
    void numbersStandApart();
    void looksLikeTheReference_data();
    void looksLikeTheReference();
    void bookletHoldsItsPages_data();
    void bookletHoldsItsPages();
    void bookletRefusesWhatItCannotPrint_data();
    void bookletRefusesWhatItCannotPrint();
};

void TestWorksheet::paperFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("paper");
    QTest::newRow("Italy") << "it_IT.UTF-8" << int(QPageSize::A4);
    QTest::newRow("United Kingdom") << "en_GB.UTF-8" << int(QPageSize::A4);
    QTest::newRow("United States") << "en_US.UTF-8" << int(QPageSize::Letter);
    QTest::newRow("French Canada") << "fr_CA.UTF-8" << int(QPageSize::Letter);
    QTest::newRow("C") << "C.UTF-8" << int(QPageSize::A4);
}

void TestWorksheet::paperFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, paper);
    QCOMPARE(int(Worksheet::pageSizeFor(locale).id()), paper);
}

void TestWorksheet::printsEveryNumberAsText_data()
{
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<int>("lastIndex");
    QTest::addColumn<QString>("lcPaper");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("nameLine");
    QTest::addColumn<QStringList>("counting"); // --counting and its value, or nothing
    QTest::addColumn<int>("step");             // what the numbers on the sheet count by
    const QString italian = QStringLiteral("Il nome dell'oggetto è ...");
    QTest::newRow("the house on A4") << "1" << 12 << ""
                                     << "595 x 842 pts (A4)"
                                     << "it_IT.UTF-8" << italian << QStringList{} << 1;
    QTest::newRow("the extinguisher on Letter") << "6" << 17 << "en_US.UTF-8"
                                                << "612 x 792 pts (letter)"
                                                << "it_IT.UTF-8" << italian << QStringList{} << 1;
    QTest::newRow("in English") << "1" << 12 << ""
                                << "595 x 842 pts (A4)"
                                << "en_GB.UTF-8"
                                << "It's called ..." << QStringList{} << 1;
    QTest::newRow("in French") << "1" << 12 << ""
                               << "595 x 842 pts (A4)"
                               << "fr_FR.UTF-8"
                               << "Ça s'appelle ..." << QStringList{} << 1;
    QTest::newRow("in German") << "1" << 12 << ""
                               << "595 x 842 pts (A4)"
                               << "de_DE.UTF-8"
                               << "Das heißt ..." << QStringList{} << 1;
    QTest::newRow("in Spanish") << "1" << 12 << ""
                                << "595 x 842 pts (A4)"
                                << "es_ES.UTF-8"
                                << "Se llama ..." << QStringList{} << 1;
    QTest::newRow("the house counting by ten")
        << "1" << 12 << ""
        << "595 x 842 pts (A4)"
        << "it_IT.UTF-8" << italian << QStringList{"--counting", "10"} << 10;
}

void TestWorksheet::printsEveryNumberAsText()
{
    QFETCH(QString, puzzle);
    QFETCH(int, lastIndex);
    QFETCH(QString, lcPaper);
    QFETCH(QString, pageSize);
    QFETCH(QString, lang);
    QFETCH(QString, nameLine);
    QFETCH(QStringList, counting);
    QFETCH(int, step);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    const ProgramRun made =
        run(QStringLiteral(PLIMBORA_MAKER), QStringList{"worksheet", puzzle, "-o", pdf} + counting,
            paperLocale(lcPaper, lang));
    QVERIFY2(made.status == 0, made.err.constData());

    const ProgramRun info = run(QStringLiteral("pdfinfo"), {pdf});
    QCOMPARE(info.status, 0);
    QVERIFY2(
        QString::fromUtf8(info.out).contains(QRegularExpression(QStringLiteral("Pages: +1\\n"))),
        info.out.constData());
    QVERIFY2(info.out.contains(pageSize.toUtf8()), info.out.constData());

    const ProgramRun text = run(QStringLiteral("pdftotext"), {pdf, "-"});
    QCOMPARE(text.status, 0);
    const QString words = QString::fromUtf8(text.out);
    QVERIFY2(words.contains(nameLine), qPrintable(words));
    QSet<int> numbers;
    const QRegularExpression number(QStringLiteral("\\b\\d+\\b"));
    for (auto match = number.globalMatch(words); match.hasNext();)
        numbers.insert(match.next().captured().toInt());
    for (int n = 0; n <= lastIndex; ++n)
        QVERIFY2(numbers.contains(n * step),
                 qPrintable(QStringLiteral("%1 is not on the sheet").arg(n * step)));
}

void TestWorksheet::numbersStandApart_data()
{
    QTest::addColumn<int>("builtIn"); // its row, or -1 for the crowded ribbon
    QTest::newRow("the house") << 0;
    QTest::newRow("the extinguisher") << 5;
    QTest::newRow("a crowded ribbon") << -1;
}

// Catches numbers printed where they touch each other or a line, read by a
// text extractor (and a child) as one number, or standing nearer another
// number's dot than their own.
void TestWorksheet::numbersStandApart()
{
    QFETCH(int, builtIn);
    const PuzzleDefinition puzzle = builtIn >= 0 ? PuzzleCatalogue::row(builtIn) : crowdedPuzzle();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    const QPageSize a4(QPageSize::A4);
    QString error;
    QVERIFY2(Worksheet::writePdf(puzzle, pdf, a4, &error), qPrintable(error));
    const Worksheet::Layout sheet = Worksheet::pdfLayout(puzzle, a4);
    QCOMPARE(int(sheet.numbers.size()), puzzle.lastIndex() + 1);
    const double millimetre = 72 / 25.4;

    // What poppler reads: each number a word of its own, once, nearest its dot.
    const ProgramRun text = run(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    QCOMPARE(text.status, 0);
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<std::pair<int, QRectF>> words;
    for (auto match = word.globalMatch(QString::fromUtf8(text.out)); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        bool isNumber = false;
        const int number = m.captured(5).toInt(&isNumber);
        if (isNumber)
            words.emplace_back(number,
                               QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                      QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())));
    }
    QCOMPARE(int(words.size()), puzzle.lastIndex() + 1);
    std::vector<int> seen(words.size(), 0);
    for (const auto& [number, box] : words) {
        QVERIFY2(number >= 0 && number < int(seen.size()) && ++seen[size_t(number)] == 1,
                 qPrintable(QStringLiteral("%1 is read twice or is not a dot's").arg(number)));
        const auto own = std::find_if(sheet.numbers.begin(), sheet.numbers.end(),
                                      [&](const auto& n) { return n.number == number; });
        QVERIFY(own != sheet.numbers.end());
        for (const Worksheet::Layout::Number& other : sheet.numbers)
            if (other.number != number)
                QVERIFY2(pointToRect(own->dot, box) + millimetre < pointToRect(other.dot, box),
                         qPrintable(QStringLiteral("%1 is not clearly nearest its dot: %2's is "
                                                   "as near")
                                        .arg(number)
                                        .arg(other.number)));
        for (const auto& [otherNumber, otherBox] : words)
            QVERIFY2(otherNumber == number || !box.intersects(otherBox),
                     qPrintable(QStringLiteral("%1 and %2 touch").arg(number).arg(otherNumber)));
    }

    // Where the numbers' ink stands: 2 mm from every other number and dot,
    // clear of every line the child will draw.
    for (size_t i = 0; i < sheet.numbers.size(); ++i) {
        const Worksheet::Layout::Number& number = sheet.numbers[i];
        for (size_t j = 0; j < sheet.numbers.size(); ++j) {
            if (j == i)
                continue;
            const Worksheet::Layout::Number& other = sheet.numbers[j];
            QVERIFY2(rectToRect(number.box, other.box) >= 2 * millimetre - 0.01,
                     qPrintable(QStringLiteral("%1 and %2 are %3 mm apart")
                                    .arg(number.number)
                                    .arg(other.number)
                                    .arg(rectToRect(number.box, other.box) / millimetre)));
            QVERIFY2(pointToRect(other.dot, number.box) - sheet.dotRadius >= 2 * millimetre - 0.01,
                     qPrintable(QStringLiteral("%1 is %2 mm from the dot of %3")
                                    .arg(number.number)
                                    .arg((pointToRect(other.dot, number.box) - sheet.dotRadius) /
                                         millimetre)
                                    .arg(other.number)));
            if (j + 1 < sheet.numbers.size())
                QVERIFY2(!segmentNear(other.dot, sheet.numbers[j + 1].dot, number.box, 0.3),
                         qPrintable(QStringLiteral("the line %1-%2 touches %3")
                                        .arg(other.number)
                                        .arg(sheet.numbers[j + 1].number)
                                        .arg(number.number)));
        }
        QVERIFY2(pointToRect(number.dot, number.box) > sheet.dotRadius,
                 qPrintable(QStringLiteral("%1 covers its dot").arg(number.number)));
    }
}

void TestWorksheet::looksLikeTheReference_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("reference");
    QTest::newRow("a worksheet") << QStringList{"worksheet", "1"} << 1 << "worksheet-form1.png";
    // A booklet's sheet is the worksheet itself, its page number aside.
    QTest::newRow("a booklet's sheet")
        << QStringList{"booklet", "1", "6"} << 2 << "worksheet-form1.png";
    QTest::newRow("a booklet's cover")
        << QStringList{"booklet", "1", "6"} << 1 << "booklet-cover.png";
}

// Rendered by poppler and compared with the page as it looked when it was
// checked by eye: the numbers, dots, first segment and name line in their
// places; the cover's title, picture and lines.
void TestWorksheet::looksLikeTheReference()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, page);
    QFETCH(QString, reference);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    QCOMPARE(
        run(QStringLiteral(PLIMBORA_MAKER), arguments + QStringList{"-o", pdf}, paperLocale({}))
            .status,
        0);
    const QString stem = folder.filePath(QStringLiteral("page"));
    QCOMPARE(run(QStringLiteral("pdftoppm"), {"-r", "40", "-gray", "-png", "-singlefile", "-f",
                                              QString::number(page), pdf, stem})
                 .status,
             0);
    const QImage rendered(stem + QStringLiteral(".png"));
    const int differing = differingPixels(stem + QStringLiteral(".png"),
                                          QStringLiteral(PLIMBORA_MAKER_DATA "/") + reference);
    const int allowed = rendered.width() * rendered.height() / 4 / 400;
    QVERIFY2(
        differing >= 0 && differing <= allowed,
        qPrintable(QStringLiteral("%1 pixels differ; the page is in %2").arg(differing).arg(stem)));
    folder.setAutoRemove(differing >= 0 && differing <= allowed);
}

void TestWorksheet::bookletHoldsItsPages_data()
{
    QTest::addColumn<QStringList>("arguments"); // "FOLDER": a folder of two files and a bad one
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("lcPaper");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<int>("level");         // the built-in puzzles of this level, or 0
    QTest::addColumn<int>("puzzles");       // else this many
    QTest::addColumn<QStringList>("texts"); // on its pages
    QTest::addColumn<QString>("leftOut");   // said on standard error
    QTest::addColumn<QString>("classroom"); // the settings, the folder as the puzzle folder
    QTest::addColumn<int>("answerPages");
    QTest::newRow("three, in Italian") << QStringList{"1", "6", "3"} << "it_IT.UTF-8"
                                       << ""
                                       << "A4" << 0 << 3
                                       << QStringList{"Plimbora?",
                                                      "Unisci i puntini",
                                                      "3 puzzle",
                                                      "Nome:",
                                                      "Il nome dell'oggetto è ...",
                                                      "Soluzioni",
                                                      "Per l'insegnante",
                                                      "pag. 2: casa",
                                                      "pag. 3: estintore",
                                                      "pag. 4: scarpa"}
                                       << ""
                                       << "" << 1;
    QTest::newRow("a level of all, in English, on Letter")
        << QStringList{"--level", "1"} << "en_US.UTF-8"
        << "en_US.UTF-8"
        << "letter" << 1 << 0
        << QStringList{"Join the dots", "Level 1", "Answers", "It's called ..."} << ""
        << "" << 1;
    QTest::newRow("a folder, in French")
        << QStringList{"FOLDER"} << "fr_FR.UTF-8"
        << ""
        << "A4" << 0 << 2
        << QStringList{"Relie les points", "2 jeux", "Solutions", "bateau", "livre"}
        << "broken.plimbora"
        << "" << 1;
    QTest::newRow("the classroom's own files")
        << QStringList{} << "it_IT.UTF-8"
        << ""
        << "A4" << 0 << 2 << QStringList{"2 puzzle", "pag. 2: nave", "pag. 3: libro"}
        << "broken.plimbora"
        << "puzzles=files\n"
        << 1;
    QTest::newRow("counting by five")
        << QStringList{"--counting", "5", "1"} << "it_IT.UTF-8"
        << ""
        << "A4" << 0 << 1 << QStringList{"1 puzzle", "55", "60", "pag. 2: casa"} << ""
        << "" << 1;
    QTest::newRow("in German") << QStringList{"1"} << "de_DE.UTF-8"
                               << ""
                               << "A4" << 0 << 1
                               << QStringList{"Verbinde die Punkte", "1 Rätsel", "Lösungen",
                                              "S. 2: Haus"}
                               << ""
                               << "" << 1;
    QTest::newRow("in Spanish") << QStringList{"1", "3"} << "es_ES.UTF-8"
                                << ""
                                << "A4" << 0 << 2
                                << QStringList{"Une los puntos", "2 juegos", "Soluciones",
                                               "pág. 2: casa", "pág. 3: zapato"}
                                << ""
                                << "" << 1;
    QStringList fifty;
    for (int i = 0; i < 50; ++i)
        fifty << QString::number(i % 11 + 1);
    // The answers on two pages, the longest names whole in their narrow cells.
    QTest::newRow("fifty, in English")
        << fifty << "en_GB.UTF-8"
        << ""
        << "A4" << 0 << 50
        << QStringList{"p. 7: fire", "extinguisher", "p. 51: fire", "p. 42:", "mushroom"} << ""
        << "" << 2;
}

// A booklet with a page too few or too many, a label drawn as shapes or left
// untranslated, an answer under the wrong page or in the wrong language, a
// level's puzzle missing or another level's let in, a bad file in a folder
// that stops the booklet or goes unsaid, the classroom's choice of puzzles
// not followed, a name cut short, or pages without their numbers, fails here.
void TestWorksheet::bookletHoldsItsPages()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, lang);
    QFETCH(QString, lcPaper);
    QFETCH(QString, pageSize);
    QFETCH(int, level);
    QFETCH(int, puzzles);
    QFETCH(QStringList, texts);
    QFETCH(QString, leftOut);
    QFETCH(QString, classroom);
    QFETCH(int, answerPages);
    QTemporaryDir folder;
    const QString puzzleFolder = folder.filePath(QStringLiteral("data/plimbora/puzzles"));
    QVERIFY(QDir().mkpath(puzzleFolder));
    PuzzleFileError fault;
    QVERIFY(writePuzzleFile(PuzzleCatalogue::row(1), puzzleFolder + "/a-ship.plimbora", &fault));
    QVERIFY(writePuzzleFile(PuzzleCatalogue::row(10), puzzleFolder + "/c-book.plimbora", &fault));
    QFile broken(puzzleFolder + QStringLiteral("/broken.plimbora"));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a puzzle") > 0);
    broken.close();
    arguments.replaceInStrings(QStringLiteral("FOLDER"), puzzleFolder);

    // The level's puzzles, and the others, by their names in English.
    QStringList inLevel;
    QStringList notInLevel;
    for (int row = 0; level > 0 && row < PuzzleCatalogue::count(); ++row) {
        const PuzzleDefinition puzzle = PuzzleCatalogue::row(row);
        (puzzle.levelInEffect() == level ? inLevel : notInLevel)
            << AnswerWords::builtIn(puzzle.screenName, QStringLiteral("en")).value(0);
    }
    if (level > 0)
        puzzles = int(inLevel.size());
    QVERIFY(puzzles > 0);

    QProcessEnvironment environment = paperLocale(lcPaper, lang);
    if (!classroom.isEmpty()) {
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("config/plimbora"))));
        QFile settings(folder.filePath(QStringLiteral("config/plimbora/plimbora.conf")));
        QVERIFY(settings.open(QIODevice::WriteOnly) && settings.write(classroom.toUtf8()) > 0);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           folder.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           folder.filePath(QStringLiteral("data")));
    }
    const QString pdf = folder.filePath(QStringLiteral("booklet.pdf"));
    const ProgramRun made =
        run(QStringLiteral(PLIMBORA_MAKER),
            QStringList{"booklet"} + arguments + QStringList{"-o", pdf}, environment);
    QVERIFY2(made.status == 0, made.err.constData());
    if (leftOut.isEmpty())
        QVERIFY2(made.err.isEmpty(), made.err.constData());
    else
        QVERIFY2(made.err.count('\n') == 1 && made.err.contains(leftOut.toUtf8()),
                 made.err.constData());

    // The cover, a page for each puzzle, the answers.
    const int pages = 1 + puzzles + answerPages;
    const ProgramRun info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(QString::fromUtf8(info.out).contains(
                 QRegularExpression(QStringLiteral("Pages: +%1\n").arg(pages))),
             info.out.constData());
    QVERIFY2(info.out.contains("(" + pageSize.toUtf8() + ")"), info.out.constData());

    const QString words = QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, "-"}).out);
    for (const QString& text : texts)
        QVERIFY2(words.contains(text), qPrintable(text + QStringLiteral(" is not in:\n") + words));
    QVERIFY2(!words.contains(QChar(0x2026)), "a name is cut short");
    for (const QString& name : inLevel)
        QVERIFY2(words.contains(QStringLiteral(": ") + name), qPrintable(name));
    for (const QString& name : notInLevel)
        QVERIFY2(!words.contains(QStringLiteral(": ") + name), qPrintable(name));

    // Every page but the cover bears its number in the margin below the sheet.
    for (int page = 1; page <= pages; ++page) {
        QSizeF paper;
        const std::vector<PdfWord> onPage = wordsOnPage(pdf, page, &paper);
        const bool numbered = std::any_of(onPage.begin(), onPage.end(), [&](const PdfWord& w) {
            return w.text == QString::number(page) && w.box.top() > paper.height() - 15 * 72 / 25.4;
        });
        QVERIFY2(numbered == (page > 1), qPrintable(QStringLiteral("page %1").arg(page)));
    }
}

void TestWorksheet::bookletRefusesWhatItCannotPrint_data()
{
    QTest::addColumn<QStringList>("arguments"); // FOLDER: an empty folder; OUT: the output
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::newRow("an unreadable file")
        << QStringList{"1", "FOLDER/broken.plimbora", "-o", "OUT"} << 1 << "broken.plimbora: ";
    QTest::newRow("a missing file")
        << QStringList{"FOLDER/none.plimbora", "-o", "OUT"} << 1 << "none.plimbora: ";
    QTest::newRow("no such built-in puzzle")
        << QStringList{"12", "-o", "OUT"} << 1 << "there is no built-in puzzle 12";
    QTest::newRow("a level with no puzzles")
        << QStringList{"1", "--level", "3", "-o", "OUT"} << 1 << "no puzzle of level 3";
    QTest::newRow("a folder without puzzles")
        << QStringList{"FOLDER/empty", "-o", "OUT"} << 1 << "no puzzle file";
    QTest::newRow("a folder that cannot be written")
        << QStringList{"1", "-o", "FOLDER/none/booklet.pdf"} << 1 << "booklet.pdf: ";
    QTest::newRow("an unknown option")
        << QStringList{"1", "--colour", "-o", "OUT"} << 2 << "unknown option '--colour'";
    QTest::newRow("a level that is not one")
        << QStringList{"--level=4", "-o", "OUT"} << 2 << "--level takes 1, 2 or 3, not '4'";
    QTest::newRow("a level without its number")
        << QStringList{"-o", "OUT", "--level"} << 2 << "--level takes 1, 2 or 3";
    QTest::newRow("-o without its file") << QStringList{"1", "-o"} << 2 << "-o needs a FILE";
}

// A booklet written in part, or a failure that exits 0, says nothing or says
// more than one line, fails here.
void TestWorksheet::bookletRefusesWhatItCannotPrint()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, said);
    QTemporaryDir folder;
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("empty"))));
    QFile broken(folder.filePath(QStringLiteral("broken.plimbora")));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("PK\x03\x04 not a puzzle") > 0);
    broken.close();
    const QString out = folder.filePath(QStringLiteral("booklet.pdf"));
    arguments.replaceInStrings(QStringLiteral("FOLDER"), folder.path());
    arguments.replaceInStrings(QStringLiteral("OUT"), out);
    const ProgramRun made = run(QStringLiteral(PLIMBORA_MAKER), QStringList{"booklet"} + arguments,
                                paperLocale({}, QStringLiteral("C.UTF-8")));
    QCOMPARE(made.status, status);
    QVERIFY(made.out.isEmpty());
    const QList<QByteArray> lines = made.err.trimmed().split('\n');
    QVERIFY2(lines.first().startsWith("plimbora-maker: ") && lines.first().contains(said.toUtf8()),
             made.err.constData());
    // A wrong command line says where help is, as the other commands do.
    QCOMPARE(lines.size(), status == 2 ? 2 : 1);
    QCOMPARE(QDir(folder.path()).entryList({"*.pdf"}, QDir::Files), QStringList());
}

QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
