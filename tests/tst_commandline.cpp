// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "catalogue/puzzlecatalogue.h"
#include "puzzlefile/puzzlefile.h"
#include "support/commandargs.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <utility>
#include <vector>

namespace {

// Start means answerCommandLine returns no answer, so the game goes on to start; Help and Version
// mean it answers with text and exit status 0.
enum class Expected { Start, Help, Version };

} // namespace

// QTest columns and QFETCH can carry Expected values only once it is registered as a metatype.
Q_DECLARE_METATYPE(Expected)

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersTheTwoOptionsOnly_data();
    void answersTheTwoOptionsOnly();
    void findsThePuzzleFile_data();
    void findsThePuzzleFile();
    void listShowsEveryPuzzleAndEveryFileLeftOut();
};

void TestCommandLine::answersTheTwoOptionsOnly_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Expected>("expected");

    // Only the exact words "--help" and "--version" get an answer; Qt's own options, unknown
    // options and near spellings all leave the game to start.
    QTest::newRow("no argument") << QStringList{} << Expected::Start;
    QTest::newRow("--help") << QStringList{"--help"} << Expected::Help;
    QTest::newRow("--version") << QStringList{"--version"} << Expected::Version;
    QTest::newRow("Qt's own options pass through")
        << QStringList{"-platform", "offscreen"} << Expected::Start;
    QTest::newRow("unknown option ignored") << QStringList{"--fullscreen", "x"} << Expected::Start;
    QTest::newRow("near misses ignored")
        << QStringList{"--helpme", "-help", "--Version", "-h"} << Expected::Start;
    QTest::newRow("found after ignored ones")
        << QStringList{"--fullscreen", "--version"} << Expected::Version;
    // The first recognised option decides, so "--version" before "--help" gives the version text
    // rather than the usage.
    QTest::newRow("first of the two wins")
        << QStringList{"--version", "--help"} << Expected::Version;
    // After "--" no option is recognised, so the "--help" that follows is a plain argument and the
    // game starts.
    QTest::newRow("nothing after --") << QStringList{"--", "--help"} << Expected::Start;
}

// Catches an option that is not recognised, a wrong text or status for it, and an
// argument the game used to ignore that now stops it from starting.
void TestCommandLine::answersTheTwoOptionsOnly()
{
    QFETCH(QStringList, arguments);
    QFETCH(Expected, expected);

    // CommandArgs builds argc and argv from the list, the form answerCommandLine and
    // puzzleFileArgument take.
    const CommandArgs command(arguments);
    const std::optional<CommandLineAnswer> answer =
        answerCommandLine(command.argc(), command.argv());
    if (expected == Expected::Start) {
        // If an answer came back anyway, its text becomes the failure message.
        QVERIFY2(!answer, answer ? answer->text.c_str() : "");
        return;
    }
    QVERIFY(answer);
    QCOMPARE(answer->exitStatus, 0);
    const QString text = QString::fromStdString(answer->text);
    // Help and version text alike must end in a newline.
    QVERIFY(text.endsWith('\n'));
    if (expected == Expected::Help) {
        QVERIFY2(text.startsWith("Usage: plimbora"), qPrintable(text));
        QVERIFY(text.contains("--help"));
        QVERIFY(text.contains("--version"));
    } else {
        // The first line must be exactly the program name and PLIMBORA_VERSION, joined by one
        // space.
        QCOMPARE(text.section('\n', 0, 0), QStringLiteral("plimbora " PLIMBORA_VERSION));
        QVERIFY(text.contains("GPL-3.0-or-later"));
    }
}

void TestCommandLine::findsThePuzzleFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");

    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("alone") << QStringList{"gatto.plimbora"} << "gatto.plimbora";
    QTest::newRow("spaces and accents")
        << QStringList{"/tmp/la mia città/è.plimbora"} << "/tmp/la mia città/è.plimbora";
    QTest::newRow("after options the game ignores")
        << QStringList{"--fullscreen", "-x", "g.plimbora"} << "g.plimbora";
    // Qt's options that take a value consume the next argument, so "offscreen" and "fusion" are
    // skipped and the file is the fifth argument.
    QTest::newRow("Qt's options and their values skipped")
        << QStringList{"-platform", "offscreen", "-style", "fusion", "g.plimbora"} << "g.plimbora";
    QTest::newRow("Qt's options with two dashes")
        << QStringList{"--platform", "xcb", "--qwindowtitle", "t", "g.plimbora"} << "g.plimbora";
    // With "=" the value sits inside the same argument, so the very next argument is the file.
    QTest::newRow("a value given with =")
        << QStringList{"-style=fusion", "g.plimbora"} << "g.plimbora";
    // A value-taking option at the end, with nothing left to consume, yields no file.
    QTest::newRow("Qt's option without its value") << QStringList{"-platform"} << QString();
    QTest::newRow("the first of two") << QStringList{"a.plimbora", "b.plimbora"} << "a.plimbora";
    // After "--" an argument is a name even when it begins with dashes.
    QTest::newRow("after --, a name like an option")
        << QStringList{"--", "--help.plimbora"} << "--help.plimbora";
    QTest::newRow("-- itself is no file") << QStringList{"--"} << QString();
}

// Catches a file name missed among options, the value of one of Qt's own
// options taken for the puzzle file (the game would then refuse to start), or
// a name spoilt on its way through the system's encoding.
void TestCommandLine::findsThePuzzleFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    const CommandArgs command(arguments);
    // No file comes back as an empty string, which QCOMPARE counts equal to the null QString in
    // the data rows.
    QCOMPARE(QString::fromStdString(puzzleFileArgument(command.argc(), command.argv())), file);
    // For every row without "--", the arguments must also leave answerCommandLine silent, so
    // naming a puzzle file never keeps the game from starting.
    if (!arguments.contains(QStringLiteral("--")))
        QVERIFY(!answerCommandLine(command.argc(), command.argv()));
}

// Catches a --list that misses a puzzle the button can draw or a file left out,
// gives a wrong source or answer words, says nothing of why a file was left out,
// or lists puzzles the settings (puzzles=, level=) keep out of the draw.
void TestCommandLine::listShowsEveryPuzzleAndEveryFileLeftOut()
{
    // Two temporary trees become the user's and the system's data directories, each holding its
    // puzzles under plimbora/puzzles.
    QTemporaryDir home;
    QTemporaryDir system;
    const QString mine = home.path() + QStringLiteral("/plimbora/puzzles");
    const QString school = system.path() + QStringLiteral("/plimbora/puzzles");
    QVERIFY(QDir().mkpath(mine));
    QVERIFY(QDir().mkpath(school));
    // The boat gets a second answer and its own level, so its line must read level 3 and both
    // answers, "nave, barca".
    PuzzleDefinition boat = PuzzleCatalogue::row(1);
    boat.otherAnswers = QStringList{QStringLiteral("barca")};
    boat.level = 3; // its own, over the 1 its twelve dots would give
    QVERIFY(writePuzzleFile(boat, mine + QStringLiteral("/barca.plimbora")));
    // This system file has the same name as the user's, so it is hidden and must appear among the
    // files left out.
    QVERIFY(writePuzzleFile(PuzzleCatalogue::row(2), school + QStringLiteral("/barca.plimbora")));
    QVERIFY(writePuzzleFile(PuzzleCatalogue::row(3), school + QStringLiteral("/zampa.plimbora")));
    {
        // The inner scope closes the junk file before it is read back.
        QFile junk(mine + QStringLiteral("/rotto.plimbora"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("this is not a puzzle");
    }
    PuzzleFileError junkError;
    // Reading the junk file here captures the exact error text the list has to repeat.
    QVERIFY(!readPuzzleFile(mine + QStringLiteral("/rotto.plimbora"), &junkError));

    QStringList builtIns;
    // Built-ins are numbered from 1 and show their level in effect and answer word, separated by
    // tabs.
    for (int i = 0; i < PuzzleCatalogue::count(); ++i)
        builtIns << QStringLiteral("built-in %1\tlevel %2\t%3")
                        .arg(i + 1)
                        .arg(PuzzleCatalogue::row(i).levelInEffect())
                        .arg(PuzzleCatalogue::row(i).answerWord);
    const QString boatLine = mine + QStringLiteral("/barca.plimbora\tlevel 3\tnave, barca");
    const QString pawLine =
        school +
        QStringLiteral("/zampa.plimbora\tlevel %1\t").arg(PuzzleCatalogue::row(3).levelInEffect()) +
        PuzzleCatalogue::row(3).answerWord;
    const QStringList leftOut{QStringLiteral("Files left out:"),
                              school + QStringLiteral("/barca.plimbora: hidden by ") + mine +
                                  QStringLiteral("/barca.plimbora, which has the same name"),
                              mine + QStringLiteral("/rotto.plimbora: ") + junkError.text()};
    // The counts follow from the cases: 11 built-ins, plus the boat and the paw, make the 13 of
    // plain --list.
    const auto heading = [](qsizetype count) {
        return QStringLiteral("The next-puzzle button draws among these %1 puzzles:").arg(count);
    };
    // The list follows the settings as the draw does: which puzzles, and the level.
    const std::vector<std::pair<QStringList, QStringList>> cases = {
        {{"--list"},
         QStringList{heading(13)} + builtIns + QStringList{boatLine, pawLine} + leftOut},
        {{"--list", "--level", "3"}, QStringList{heading(1), boatLine} + leftOut},
        {{"--list", "--puzzles=builtin"}, QStringList{heading(11)} + builtIns},
    };

    // The XDG values are saved and put back by the scope guard, even when a QVERIFY returns early.
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
    const QByteArray savedDirs = qgetenv("XDG_DATA_DIRS");
    // Pointing XDG_DATA_HOME and XDG_DATA_DIRS at the two trees makes the list search only them.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(system.path()));
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_DATA_HOME", savedHome);
        qputenv("XDG_DATA_DIRS", savedDirs);
    });
    for (const auto& [arguments, expected] : cases) {
        const CommandArgs command(arguments);
        const std::optional<CommandLineAnswer> answer =
            answerCommandLine(command.argc(), command.argv());
        QVERIFY(answer);
        QCOMPARE(answer->exitStatus, 0);
        // The text ends in a newline, so splitting it gives one trailing empty string, which is
        // appended to the expected lines.
        QCOMPARE(QString::fromStdString(answer->text).split('\n'),
                 expected + QStringList{QString()});
    }
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
