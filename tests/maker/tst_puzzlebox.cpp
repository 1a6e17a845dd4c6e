// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/answerwords.h"
#include "figuregeometry.h"
#include "maker/boardgeometry.h"
#include "maker/drawing.h"
#include "maker/puzzlemaker.h"
#include "puzzlefile/puzzlefile.h"
#include "settings/classroomsettings.h"
#include "support/programrun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace FigureGeometry;

namespace {

const QString kBox = QStringLiteral(PLIMBORA_SOURCE_DIR "/data/box");
const QString kDrawings = QStringLiteral("/usr/share/openclipart/svg");

// The box was made with Debian 12's Qt (data/box/README.md): the maker traces a
// drawing through Qt's SVG renderer, so the same dots and bytes come from it.
bool onTheBoxsQt()
{
    return QLatin1String(qVersion()) == QLatin1String("6.4.2");
}

// One row of the box's list, its columns by name.
struct Row {
    QString name;
    QString drawing;
    int dots = 0;
    QString order;
    int level = 0;
    QMap<QString, QStringList> words; // by language code
};

std::vector<Row> readList()
{
    std::vector<Row> rows;
    QFile file(kBox + QStringLiteral("/box.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QStringList header;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (line.startsWith(QLatin1String("#name\t"))) {
            header = cells;
            continue;
        }
        if (line.startsWith(QLatin1Char('#')) || line.isEmpty())
            continue;
        Row row;
        row.name = cells.value(0);
        row.drawing = cells.value(1);
        row.dots = cells.value(2).toInt();
        row.order = cells.value(3);
        row.level = cells.value(4).toInt();
        for (qsizetype column = 5; column < header.size() && column < cells.size(); ++column)
            row.words[header[column]] = cells[column].split(QLatin1Char(','));
        rows.push_back(row);
    }
    return rows;
}

} // namespace

// Reads every puzzle of the box as the game does and measures it from outside:
// a file the game or `plimbora-maker check` would refuse, dots that crowd,
// overlap or sit across a segment, a path that no longer follows its figure, a
// language of the game without its words, a level, numbering or number of dots
// other than the list's, or a file the list's command no longer makes byte for
// byte, would fail here.
class TestPuzzleBox : public QObject {
    Q_OBJECT
private slots:
    void keepsItsRow_data();
    void keepsItsRow();
    void checkPassesEveryFile();
    void theListMakesTheSameBytes();
};

void TestPuzzleBox::keepsItsRow_data()
{
    QTest::addColumn<int>("index");
    const std::vector<Row> rows = readList();
    QVERIFY2(rows.size() >= 50, "the box's list has fewer than 50 puzzles");
    for (size_t i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(rows[i].name)) << int(i);
}

void TestPuzzleBox::keepsItsRow()
{
    QFETCH(int, index);
    const Row row = readList().at(size_t(index));
    PuzzleFileError error;
    const std::optional<PuzzleDefinition> puzzle =
        readPuzzleFile(kBox + QLatin1Char('/') + row.name + QStringLiteral(".plimbora"), &error);
    QVERIFY2(puzzle, qPrintable(error.text()));

    QCOMPARE(int(puzzle->dots.size()), row.dots);
    QCOMPARE(puzzle->caption, row.order);
    QCOMPARE(puzzle->numberingOrder, row.order == QLatin1String("decrescendo")
                                         ? NumberingOrder::Decrescendo
                                         : NumberingOrder::Crescendo);
    QCOMPARE(puzzle->level, row.level);
    // The level suits the dots: a level's puzzles have no more than it allows.
    const int most = row.level == 1   ? PuzzleDefinition::kLevelOneDots
                     : row.level == 2 ? PuzzleDefinition::kLevelTwoDots
                                      : PuzzleMaker::kMaxLastIndex + 1;
    QVERIFY2(row.level >= 1 && row.level <= 3 && row.dots <= most,
             qPrintable(QStringLiteral("%1 dots at level %2").arg(row.dots).arg(row.level)));
    // The words of every language the game speaks, its own ones first.
    for (const char* code : kLanguageCodes) {
        const QString language = QLatin1String(code);
        QVERIFY2(!row.words.value(language).isEmpty(), code);
        QCOMPARE(AnswerWords::forLanguage(*puzzle, language), row.words.value(language));
    }

    // Targets a child can hit, on the board the game draws.
    const std::vector<BoardGeometry::Label> labels = BoardGeometry::labels(*puzzle);
    const QString problem = targetsProblem(labels);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Similarity to the figure: the file keeps its drawing as the picture, so the
    // maker traces it again; the dots it makes of it are the file's, and the path
    // through them follows its outline as the maker promises. The tracing goes
    // through Qt's SVG renderer, and another Qt may place a dot a pixel apart:
    // it is repeated on the Qt that made the box.
    if (!onTheBoxsQt())
        QSKIP("the box is traced again only on the Qt that made it");
    QString why;
    const std::optional<Drawing> drawing = Drawing::fromBytes(puzzle->revealPictureData, &why);
    QVERIFY2(drawing, qPrintable(why));
    PuzzleMaker::Options options;
    options.lastIndex = row.dots - 1;
    options.order = puzzle->numberingOrder;
    options.answers = {row.name};
    const std::optional<PuzzleMaker::Made> made = PuzzleMaker::make(*drawing, options, &why);
    QVERIFY2(made, qPrintable(why));
    QCOMPARE(made->puzzle.dots, puzzle->dots);
    const Strays measured = strays(pathThrough(labels), made->outline);
    QVERIFY2(measured.similar(), qPrintable(measured.text()));
}

// The teacher's check, run once over the whole box.
void TestPuzzleBox::checkPassesEveryFile()
{
    QStringList files;
    for (const Row& row : readList())
        files << kBox + QLatin1Char('/') + row.name + QStringLiteral(".plimbora");
    // Every file in the folder is a row of the list: a stray one would be installed too.
    QCOMPARE(QDir(kBox).entryList({QStringLiteral("*.plimbora")}, QDir::Files).size(),
             files.size());
    const ProgramRun run =
        runProgram(QStringLiteral(PLIMBORA_MAKER), QStringList{QStringLiteral("check")} + files,
                   offscreenEnvironment(), 60000);
    QVERIFY2(run.status == 0, run.err.constData());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out.count(": ok\n"), files.size());
}

// A few rows, one of each level and of both numberings, made again from the
// drawings by the list's own command: the same bytes as the files kept here.
void TestPuzzleBox::theListMakesTheSameBytes()
{
    if (!QDir(kDrawings).exists())
        QSKIP("openclipart-svg is not installed");
    if (!onTheBoxsQt())
        QSKIP("the same bytes come only from the Qt that made the box");
    const QStringList names{QStringLiteral("mela"), QStringLiteral("gatto"),
                            QStringLiteral("giraffa")};
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const ProgramRun run =
        runProgram(QStringLiteral("sh"),
                   QStringList{QStringLiteral(PLIMBORA_SOURCE_DIR "/tools/box/make-box.sh"),
                               QStringLiteral("--maker"), QStringLiteral(PLIMBORA_MAKER),
                               QStringLiteral("--out"), folder.path()} +
                       names,
                   offscreenEnvironment(), 120000);
    QVERIFY2(run.status == 0, run.err.constData());
    for (const QString& name : names) {
        QFile made(folder.filePath(name + QStringLiteral(".plimbora")));
        QFile kept(kBox + QLatin1Char('/') + name + QStringLiteral(".plimbora"));
        QVERIFY(made.open(QIODevice::ReadOnly) && kept.open(QIODevice::ReadOnly));
        QVERIFY2(made.readAll() == kept.readAll(), qPrintable(name));
    }
}

QTEST_MAIN(TestPuzzleBox)
#include "tst_puzzlebox.moc"
