// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "makercommands.h"

#include "catalogue/puzzlecatalogue.h"
#include "makecommands.h"
#include "puzzlefile/puzzlefile.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// The commands' words, translated as one context.
struct Text {
    // Same context as the other maker commands, so kHelp, marked under "MakerCommands", is found
    // when translated through Text::tr.
    Q_DECLARE_TR_FUNCTIONS(MakerCommands)
};

// Status 1: some file was bad or could not be written.
constexpr int kBadFile = 1;
// Status 2: the command line is wrong.
constexpr int kUsage = 2;

// QT_TRANSLATE_NOOP only marks the text for translation under "MakerCommands"; the translation
// happens when runMakerCommand prints it through Text::tr.
const char* const kHelp = QT_TRANSLATE_NOOP(
    "MakerCommands",
    "Usage: plimbora-maker COMMAND [ARGUMENT]...\n"
    "Makes and checks puzzle files (.plimbora) for the join-the-dots game Plimbora?.\n"
    "Without a command it opens its window, which needs a display; the commands\n"
    "need none.\n"
    "\n"
    "Commands:\n"
    "  check FILE...       check that each FILE is a puzzle the game can play;\n"
    "                      print one line for each bad one, saying what is wrong,\n"
    "                      and the answers each good one has in each language\n"
    "  export N -o FILE    write the game's built-in puzzle N (1 to 11) to FILE\n"
    "  make DRAWING -n WORD [-n WORD]... [--dots N] [--order crescendo|decrescendo]\n"
    "       [--level L] [-o FILE]\n"
    "                      make a puzzle from a drawing (SVG, PNG or JPEG): dots on\n"
    "                      the outline of its largest figure, N from 8 to 50 (chosen\n"
    "                      from the figure if not given), the words as answers;\n"
    "                      -n LANG:WORD is an answer in one language only (it, en,\n"
    "                      fr, de, es), e.g. -n en:house -n fr:maison; L is the\n"
    "                      children it suits: 1 (about 4 and 5 years), 2 (6 and 7)\n"
    "                      or 3 (8 and older), told by the dots if not given\n"
    "  dots FILE|N         print a puzzle's dot labels as JSON (pixels at scale 1)\n"
    "  worksheet FILE|N [-o OUT.pdf]\n"
    "                      print a puzzle on A4 (or Letter) paper as a PDF\n"
    "  booklet [--level N] [-o OUT.pdf] [FILE|N|FOLDER]...\n"
    "                      print many puzzles as one PDF: a cover, a worksheet for\n"
    "                      each, and their answers for the teacher; a FOLDER gives\n"
    "                      its puzzle files, no argument every puzzle the game\n"
    "                      draws from under its settings; --level N keeps those\n"
    "                      of level N (1 to 3)\n"
    "\n"
    "Options:\n"
    "      --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Exit status: 0 if all went well, 1 if a file is bad or cannot be written,\n"
    "2 if the command line is wrong.\n"
    "Report bugs at <https://github.com/plimbora/plimbora/issues>.\n");

// Not translated; the version comes from PLIMBORA_VERSION at build time.
const char* const kVersion = "plimbora-maker " PLIMBORA_VERSION "\n"
                             "Copyright 2026 The Plimbora developers\n"
                             "License GPL-3.0-or-later <https://gnu.org/licenses/gpl.html>.\n"
                             "This is free software: you are free to change and redistribute it.\n"
                             "There is NO WARRANTY, to the extent permitted by law.\n";

int usage(QTextStream& err, const QString& problem)
{
    err << "plimbora-maker: " << problem << "\n"
        << Text::tr("Try 'plimbora-maker --help' for more information.") << "\n";
    return kUsage;
}

// Every file is checked even after a bad one, so one run reports all of them; the status is
// kBadFile if any failed.
int check(const QStringList& files, QTextStream& out, QTextStream& err)
{
    if (files.isEmpty())
        return usage(err, Text::tr("check needs at least one FILE"));
    int status = 0;
    for (const QString& file : files) {
        PuzzleFileError error;
        if (const std::optional<PuzzleDefinition> puzzle = readPuzzleFile(file, &error)) {
            out << Text::tr("%1: ok").arg(file) << "\n";
            // The words of each language it carries, one line each.
            const QMap<QString, QStringList>& byLanguage = puzzle->answersByLanguage;
            // QMap iterates in key order, so the language lines come out sorted by language code.
            for (auto it = byLanguage.cbegin(); it != byLanguage.cend(); ++it)
                out << "  " << it.key() << ": " << it.value().join(QStringLiteral(", ")) << "\n";
        } else {
            // Bad files go to err without the program prefix, as "FILE: reason".
            err << file << ": " << error.text() << "\n";
            status = kBadFile;
        }
    }
    return status;
}

// The first plain argument is the number; anything else, an unknown option included, that is not
// -o or --output is taken as the number if none is set yet, and then fails the number check.
int exportBuiltIn(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QString number;
    QString target;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("-o") || argument == QLatin1String("--output")) {
            if (i + 1 >= arguments.size())
                return usage(err, Text::tr("%1 needs a FILE").arg(argument));
            target = arguments[++i];
        } else if (argument.startsWith(QLatin1String("--output="))) {
            // "--output=" with nothing after it leaves the target empty, which is refused below.
            target = argument.mid(int(qstrlen("--output=")));
        } else if (number.isEmpty()) {
            number = argument;
        } else {
            return usage(err, Text::tr("unexpected argument '%1'").arg(argument));
        }
    }
    bool isNumber = false;
    const int n = number.toInt(&isNumber);
    // The number is checked before the target, so "export 99" with no -o reports the number.
    if (!isNumber || n < 1 || n > PuzzleCatalogue::count())
        return usage(
            err,
            Text::tr("export needs a puzzle number from 1 to %1").arg(PuzzleCatalogue::count()));
    if (target.isEmpty())
        return usage(err, Text::tr("export needs -o FILE"));
    PuzzleFileError error;
    if (!writePuzzleFile(PuzzleCatalogue::row(n - 1), target, &error)) {
        err << target << ": " << error.text() << "\n";
        return kBadFile;
    }
    out << Text::tr("%1: built-in puzzle %2 (%3)")
               .arg(target, QString::number(n), PuzzleCatalogue::row(n - 1).answerWord)
        << "\n";
    return 0;
}

} // namespace

// --help and --version win wherever they stand before a "--", whatever the command: "check --help"
// prints the help, and the first of the two seen decides.
int runMakerCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--help")) {
            out << Text::tr(kHelp);
            return 0;
        }
        if (argument == QLatin1String("--version")) {
            out << kVersion;
            return 0;
        }
    }
    // No arguments at all is a usage error, status 2.
    if (arguments.isEmpty())
        return usage(err, Text::tr("no command given"));
    const QString& command = arguments.front();
    QStringList rest = arguments.mid(1);
    // Every "--" after the command is dropped, so it serves only to stop the --help and --version
    // scan; the command itself is still the first argument.
    rest.removeAll(QStringLiteral("--"));
    if (command == QLatin1String("check"))
        return check(rest, out, err);
    if (command == QLatin1String("export"))
        return exportBuiltIn(rest, out, err);
    // Commands that draw are handed on; main has already made the GUI application they need.
    if (MakeCommands::handles(command))
        return MakeCommands::run(command, rest, out, err);
    return usage(err, Text::tr("unknown command '%1'").arg(command));
}
