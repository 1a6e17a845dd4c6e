// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/puzzlecatalogue.h"
#include "puzzlefile/puzzlefile.h"
#include "support/programrun.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs plimbora-maker as a teacher would, with no display at all; in the
// language of lang (a LANG value) where one is given.
Run maker(const QStringList& arguments, const QString& lang = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    if (!lang.isEmpty()) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(name);
        environment.insert(QStringLiteral("LANG"), lang);
    }
    const ProgramRun run = runProgram(PLIMBORA_MAKER, arguments, environment, 30000);
    if (!run.finished)
        qFatal("plimbora-maker did not finish");
    return {run.status, QString::fromUtf8(run.out), QString::fromUtf8(run.err)};
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

// plimbora-maker's commands as a teacher meets them: the exit status, one line
// per bad file, the built-in puzzles written out.
class TestMaker : public QObject {
    Q_OBJECT
private slots:
    void checkNamesEachBadFileOnItsOwnLine();
    void exportWritesTheBuiltInPuzzle_data();
    void exportWritesTheBuiltInPuzzle();
    void wrongCommandLineIsRefused_data();
    void wrongCommandLineIsRefused();
    void helpAndVersionNeedNoDisplay();
    void speaksTheTeachersLanguage_data();
    void speaksTheTeachersLanguage();
};

// Catches a check that stops at the first bad file, passes a bad one, names the
// wrong file, exits 0 with a bad file among good ones, or leaves out a language's
// words of a good one.
void TestMaker::checkNamesEachBadFileOnItsOwnLine()
{
    QTemporaryDir dir;
    const QString good = dir.filePath("la mia casa.plimbora");
    const QString notZip = dir.filePath("disegno.plimbora");
    const QString missing = dir.filePath("perso.plimbora");
    const QString cut = dir.filePath("tagliato.plimbora");
    QVERIFY(writePuzzleFile(PuzzleCatalogue::row(0), good));
    write(notZip, "<svg/>");
    QByteArray bytes;
    {
        QFile file(good);
        QVERIFY(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    write(cut, bytes.left(bytes.size() - 10));

    const Run all = maker({"check", good, notZip, missing, cut});
    QCOMPARE(all.status, 1);
    // The good one with the words of each language it carries (the house's).
    QCOMPARE(all.out, good + ": ok\n  de: Haus\n  en: house, home\n  es: casa\n  fr: maison\n");
    QCOMPARE(all.err, notZip + ": is not a Plimbora puzzle file\n" + missing +
                          ": cannot be read: no such file\n" + cut + ": is damaged or cut short\n");

    const Run alone = maker({"check", good});
    QCOMPARE(alone.status, 0);
    QCOMPARE(alone.err, QString());
}

// Catches an export of the wrong puzzle, or one that the game would not read.
void TestMaker::exportWritesTheBuiltInPuzzle_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("1, with its icon") << 1;
    QTest::newRow("4, with its lines") << 4;
    QTest::newRow("11") << 11;
}

void TestMaker::exportWritesTheBuiltInPuzzle()
{
    QFETCH(int, number);
    QTemporaryDir dir;
    const QString path = dir.filePath("però.plimbora");
    const Run run = maker({"export", QString::number(number), "-o", path});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), serialisePuzzle(PuzzleCatalogue::row(number - 1)).value());
    QCOMPARE(maker({"check", path}).status, 0);
}

// Catches a wrong command line taken for a command, or answered with status 0
// or 1 (which scripts read as "the files are good" or "a file is bad").
void TestMaker::wrongCommandLineIsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");
    QTest::newRow("unknown command") << QStringList{"draw"} << "unknown command 'draw'";
    QTest::newRow("check without files") << QStringList{"check"} << "check needs at least one FILE";
    QTest::newRow("export 0") << QStringList{"export", "0", "-o", "x.plimbora"}
                              << "export needs a puzzle number from 1 to 11";
    QTest::newRow("export 12") << QStringList{"export", "12", "-o", "x.plimbora"}
                               << "export needs a puzzle number from 1 to 11";
    QTest::newRow("export in words") << QStringList{"export", "uno", "-o", "x.plimbora"}
                                     << "export needs a puzzle number from 1 to 11";
    QTest::newRow("export without -o") << QStringList{"export", "3"} << "export needs -o FILE";
    QTest::newRow("-o without a file") << QStringList{"export", "3", "-o"} << "-o needs a FILE";
    QTest::newRow("two numbers") << QStringList{"export", "3", "4", "-o", "x.plimbora"}
                                 << "unexpected argument '4'";
}

void TestMaker::wrongCommandLineIsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    const Run run = maker(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, "plimbora-maker: " + problem +
                          "\nTry 'plimbora-maker --help' for more information.\n");
}

// Catches --help or --version that needs a display or returns a failure, and
// the window, asked for with no command, that aborts or says nothing when there
// is no display.
void TestMaker::helpAndVersionNeedNoDisplay()
{
    const Run window = maker({});
    QCOMPARE(window.status, 1);
    QCOMPARE(window.out, QString());
    QVERIFY2(window.err.startsWith("plimbora-maker: no graphical display found") &&
                 window.err.count('\n') == 1,
             qPrintable(window.err));
    const Run help = maker({"--help"});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.startsWith("Usage: plimbora-maker COMMAND"));
    QVERIFY(help.out.contains("export N -o FILE"));
    const Run version = maker({"check", "--version"});
    QCOMPARE(version.status, 0);
    QVERIFY(version.out.startsWith("plimbora-maker " PLIMBORA_VERSION "\n"));
    QCOMPARE(version.err, QString());
}

// Catches a language whose help or error lines are left in English, or taken
// from another language's translation.
void TestMaker::speaksTheTeachersLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("hint");
    const QString english = QStringLiteral("Try 'plimbora-maker --help' for more information.");
    QTest::newRow("C") << "C"
                       << "Usage: plimbora-maker COMMAND"
                       << "unknown command 'draw'" << english;
    QTest::newRow("English") << "en_GB.UTF-8"
                             << "Usage: plimbora-maker COMMAND"
                             << "unknown command 'draw'" << english;
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << "Utilisation\u00a0: plimbora-maker COMMANDE"
                            << "commande inconnue «\u00a0draw\u00a0»"
                            << "Essayez «\u00a0plimbora-maker --help\u00a0» pour en savoir plus.";
    QTest::newRow("German") << "de_AT.UTF-8"
                            << "Aufruf: plimbora-maker BEFEHL"
                            << "unbekannter Befehl „draw“"
                            << "„plimbora-maker --help“ gibt weitere Auskunft.";
    QTest::newRow("Spanish") << "es_ES.UTF-8"
                             << "Uso: plimbora-maker COMANDO"
                             << "comando desconocido «draw»"
                             << "Pruebe «plimbora-maker --help» para saber más.";
}

void TestMaker::speaksTheTeachersLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, usage);
    QFETCH(QString, problem);
    QFETCH(QString, hint);
    const Run help = maker({"--help"}, lang);
    QCOMPARE(help.status, 0);
    QVERIFY2(help.out.startsWith(usage), qPrintable(help.out));
    QVERIFY2(help.out.contains("-n en:house"), qPrintable(help.out));
    const Run wrong = maker({"draw"}, lang);
    QCOMPARE(wrong.status, 2);
    QCOMPARE(wrong.err, "plimbora-maker: " + problem + "\n" + hint + "\n");
}

QTEST_GUILESS_MAIN(TestMaker)
#include "tst_maker.moc"
