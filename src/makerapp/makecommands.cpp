// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "makecommands.h"

#include "app/classroom.h"
#include "catalogue/answerwords.h"
#include "catalogue/puzzlecatalogue.h"
#include "library/puzzlelibrary.h"
#include "maker/booklet.h"
#include "maker/drawing.h"
#include "maker/puzzlejson.h"
#include "maker/puzzlemaker.h"
#include "maker/worksheet.h"
#include "platform/language.h"
#include "puzzlefile/puzzlefile.h"
#include "settings/classroomsettings.h"
#include "settings/settingsreader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <optional>

namespace {

// The commands' words, translated as one context.
struct Text {
    // Gives Text a static tr() that looks words up in the MakerCommands context, the same context
    // the other maker commands translate in, so one set of translations serves both.
    Q_DECLARE_TR_FUNCTIONS(MakerCommands)
};

// Exit status for a command that understood its line but could not do its work (a bad value, a
// file that cannot be read or written).
constexpr int kFailed = 1;
// Exit status for a command line that cannot be understood; only usage() returns it.
constexpr int kUsage = 2;

// Writes one prefixed line to err and gives kFailed, so each caller can return its result
// directly.
int failure(QTextStream& err, const QString& line)
{
    err << "plimbora-maker: " << line << "\n";
    return kFailed;
}

// A command line that cannot be understood: the line, and where help is.
int usage(QTextStream& err, const QString& line)
{
    // The second line points at the help, unlike failure(), and the status is kUsage (2) rather
    // than 1.
    err << "plimbora-maker: " << line << "\n"
        << Text::tr("Try 'plimbora-maker --help' for more information.") << "\n";
    return kUsage;
}

// The value after an option, or nothing when the option ends the line.
std::optional<QString> valueAfter(const QStringList& arguments, qsizetype& i)
{
    // With i on the last argument there is no value to take; i is then left unchanged.
    if (i + 1 >= arguments.size())
        return std::nullopt;
    // Advances i past the value, so the caller's loop resumes at the argument after it.
    return arguments.at(++i);
}

// "-n WORD" is one of the file's own words; "-n LANG:WORD" a word of one
// language, LANG one the game speaks ("it" is the file's own words, which the
// game takes in Italian). False, with the line that says why, for an unknown
// language or a language without its word.
bool takeAnswer(const QString& value, PuzzleMaker::Options& options, QString* problem)
{
    // A tag is two or three ASCII letters and a colon: "EN:house" is tagged, while "a:b" or
    // "abcd:x" do not match and are taken whole as one of the file's own words.
    static const QRegularExpression tagged(QStringLiteral("^([A-Za-z]{2,3}):(.*)$"));
    const QRegularExpressionMatch match = tagged.match(value);
    if (!match.hasMatch()) {
        options.answers << value;
        return true;
    }
    // Lowercased so "EN" and "en" name the same language; the word keeps its case.
    const QString language = match.captured(1).toLower();
    const QString word = match.captured(2);
    QStringList languages;
    // The languages the game speaks, gathered here both for the lookup and to list them in the
    // error line.
    for (const char* code : kLanguageCodes)
        languages << QLatin1String(code);
    if (!languages.contains(language)) {
        *problem = Text::tr("make: -n %1: there is no language '%2' (the languages are %3)")
                       .arg(value, language, languages.join(QStringLiteral(", ")));
        return false;
    }
    if (word.isEmpty()) {
        *problem = Text::tr("make: -n %1 needs a word after the language").arg(value);
        return false;
    }
    // A word tagged with the file's own language goes with the untagged words rather than into the
    // per-language map.
    if (language == QLatin1String(AnswerWords::kOwnLanguage))
        options.answers << word;
    else
        options.answersByLanguage[language] << word;
    return true;
}

// Reads all options before touching any file, so a bad command line fails without reading the
// drawing or writing output; then reads the drawing, makes the puzzle and writes it.
int make(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QString drawingPath;
    QString output;
    PuzzleMaker::Options options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Every option that takes a value is listed here so that its value is consumed by
        // valueAfter and never mistaken for the DRAWING.
        if (argument == QLatin1String("-n") || argument == QLatin1String("--name") ||
            argument == QLatin1String("--dots") || argument == QLatin1String("--order") ||
            argument == QLatin1String("--count-by") || argument == QLatin1String("--level") ||
            argument == QLatin1String("-o")) {
            const std::optional<QString> value = valueAfter(arguments, i);
            if (!value)
                return failure(err, Text::tr("make: %1 needs a value").arg(argument));
            if (argument == QLatin1String("-n") || argument == QLatin1String("--name")) {
                QString problem;
                if (!takeAnswer(*value, options, &problem))
                    return failure(err, problem);
            } else if (argument == QLatin1String("--dots")) {
                bool ok = false;
                // toInt sets ok to false for text that is not a whole number, so "ten" and "8.5"
                // both fail; the range check then keeps N within the maker's bounds.
                options.lastIndex = value->toInt(&ok);
                if (!ok || options.lastIndex < PuzzleMaker::kMinLastIndex ||
                    options.lastIndex > PuzzleMaker::kMaxLastIndex)
                    return failure(err,
                                   Text::tr("make: --dots takes a number from %1 to %2, not '%3'")
                                       .arg(PuzzleMaker::kMinLastIndex)
                                       .arg(PuzzleMaker::kMaxLastIndex)
                                       .arg(*value));
            } else if (argument == QLatin1String("--count-by")) {
                bool ok = false;
                const int step = value->toInt(&ok);
                // Refused when the step is not one DotCounting accepts, or when a counting in
                // letters was set earlier by --letters; a later --count-by replaces an earlier
                // one.
                if (!ok || !DotCounting::isStep(step) ||
                    options.counting.value_or(DotCounting{}).letters)
                    return failure(err, Text::tr("make: --count-by takes 1, 2, 5 or 10, not '%1', "
                                                 "and not beside --letters")
                                            .arg(*value));
                options.counting = DotCounting{step, false};
            } else if (argument == QLatin1String("--level")) {
                bool ok = false;
                options.level = value->toInt(&ok);
                // The level must lie from 1 to PuzzleDefinition::kLevels; "0" or "4" fail even
                // though they parse.
                if (!ok || options.level < 1 || options.level > PuzzleDefinition::kLevels)
                    return failure(err,
                                   Text::tr("make: --level takes 1, 2 or 3, not '%1'").arg(*value));
            } else if (argument == QLatin1String("--order")) {
                if (*value == QLatin1String("crescendo"))
                    options.order = NumberingOrder::Crescendo;
                else if (*value == QLatin1String("decrescendo"))
                    options.order = NumberingOrder::Decrescendo;
                else
                    return failure(err,
                                   Text::tr("make: --order is crescendo or decrescendo, not '%1'")
                                       .arg(*value));
            } else {
                // Only -o is left in this branch; a later -o replaces an earlier one.
                output = *value;
            }
        } else if (argument == QLatin1String("--letters")) {
            // --letters after --count-by fails here; --letters repeated is accepted, since the
            // counting already holds letters.
            if (options.counting && !options.counting->letters)
                return failure(err, Text::tr("make: --letters and --count-by exclude each other"));
            options.counting = DotCounting{1, true};
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            return failure(err, Text::tr("make: unknown option '%1'").arg(argument));
        } else if (drawingPath.isEmpty()) {
            // Only the first plain argument is the drawing; a second one fails below.
            drawingPath = argument;
        } else {
            return failure(err, Text::tr("make: unexpected argument '%1'").arg(argument));
        }
    }
    if (drawingPath.isEmpty())
        return failure(err, Text::tr("make needs a DRAWING (SVG, PNG or JPEG)"));
    // At least one untagged -n word (or one tagged with the file's own language) is needed; tagged
    // words alone leave answers empty.
    if (options.answers.isEmpty())
        return failure(err, Text::tr("make needs the object's name: -n WORD"));
    const QFileInfo drawingInfo(drawingPath);
    // completeBaseName drops the folder and the last suffix, so "drawings/cat.svg" gives "cat."
    // plus the puzzle suffix, written in the working folder.
    if (output.isEmpty())
        output = drawingInfo.completeBaseName() + QStringLiteral(".") +
                 QLatin1String(PuzzleFile::kSuffix);
    // The puzzle's name is the drawing's base name cut to 64 characters and trimmed; a name made
    // only of spaces, or of nothing as for ".svg", becomes "Puzzle".
    options.name = drawingInfo.completeBaseName().left(64).trimmed();
    if (options.name.isEmpty())
        options.name = QStringLiteral("Puzzle");

    QString error;
    const std::optional<Drawing> drawing = Drawing::fromFile(drawingPath, &error);
    if (!drawing)
        return failure(err, error);
    const std::optional<PuzzleMaker::Made> made = PuzzleMaker::make(*drawing, options, &error);
    // The maker's error is prefixed with the drawing's path, since it speaks of the drawing.
    if (!made)
        return failure(err, QStringLiteral("%1: %2").arg(drawingPath, error));
    PuzzleFileError fileError;
    if (!writePuzzleFile(made->puzzle, output, &fileError))
        return failure(err, QStringLiteral("%1: %2").arg(output, fileError.text()));
    // A note from the maker is reported on err, yet the puzzle has been written and the status
    // stays 0.
    if (!made->note.isEmpty())
        err << "plimbora-maker: " << drawingPath << ": " << made->note << "\n";
    // lastIndex() counts from zero, so a puzzle whose last index is 19 reports 20 dots.
    out << Text::tr("%1: %2 dots").arg(output, QString::number(made->puzzle.lastIndex() + 1))
        << "\n";
    return 0;
}

// A puzzle from a file, or built-in N (1 to 11).
std::optional<PuzzleDefinition> puzzleFrom(const QString& which, QString* error)
{
    // A number names a built-in puzzle only while no file of that name exists: "3" gives catalogue
    // row 2, unless a file called "3" is in the working folder, which is then read instead.
    bool isNumber = false;
    const int n = which.toInt(&isNumber);
    if (isNumber && !QFileInfo::exists(which)) {
        // The bound comes from the catalogue itself, so the message's range follows however many
        // puzzles it holds.
        if (n < 1 || n > PuzzleCatalogue::count()) {
            *error = Text::tr("there is no built-in puzzle %1 (1 to %2)")
                         .arg(which)
                         .arg(PuzzleCatalogue::count());
            return std::nullopt;
        }
        return PuzzleCatalogue::row(n - 1);
    }
    PuzzleFileError fileError;
    std::optional<PuzzleDefinition> puzzle = readPuzzleFile(which, &fileError);
    // The file's error is prefixed with the path so the line says which argument failed.
    if (!puzzle)
        *error = QStringLiteral("%1: %2").arg(which, fileError.text());
    return puzzle;
}

int dots(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // Exactly one argument: none or two both fail with status 1.
    if (arguments.size() != 1)
        return failure(err, Text::tr("dots needs one FILE (or a built-in puzzle's number)"));
    QString error;
    const std::optional<PuzzleDefinition> puzzle = puzzleFrom(arguments.front(), &error);
    if (!puzzle)
        return failure(err, error);
    out << puzzleDotsJson(*puzzle) << "\n";
    return 0;
}

// Parses options, loads the puzzle, settles its counting, checks that letters suffice, then writes
// the PDF and prints its path.
int worksheet(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QString which;
    QString output;
    std::optional<DotCounting> counting;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("-o")) {
            const std::optional<QString> value = valueAfter(arguments, i);
            if (!value)
                return failure(err, Text::tr("worksheet: -o needs a FILE"));
            output = *value;
        } else if (argument == QLatin1String("--counting")) {
            const std::optional<QString> value = valueAfter(arguments, i);
            // An --counting at the end of the line has no value and fails just as an unknown value
            // does.
            counting = value ? DotCounting::fromText(*value) : std::nullopt;
            if (!counting)
                return failure(err, Text::tr("worksheet: --counting takes 1, 2, 5, 10 or letters"));
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            return failure(err, Text::tr("worksheet: unknown option '%1'").arg(argument));
        } else if (which.isEmpty()) {
            which = argument;
        } else {
            return failure(err, Text::tr("worksheet: unexpected argument '%1'").arg(argument));
        }
    }
    if (which.isEmpty())
        return failure(err, Text::tr("worksheet needs a FILE or a built-in puzzle's number"));
    QString error;
    std::optional<PuzzleDefinition> puzzle = puzzleFrom(which, &error);
    if (!puzzle)
        return failure(err, error);
    // A puzzle's own counting stands; the option counts for the others.
    if (!puzzle->counting && counting)
        puzzle->counting = counting;
    // With letters in effect, a puzzle needs lastIndex() below the alphabet's size: with an
    // alphabet of 26 letters, a last index of 25 (26 dots) passes and 26 (27 dots) fails.
    if (puzzle->countingIn({}).letters &&
        puzzle->lastIndex() >= DotCounting::alphabet(Language::current()).size())
        return failure(err,
                       Text::tr("worksheet: %1 has %2 dots, more than the alphabet's %3 letters")
                           .arg(which)
                           .arg(puzzle->lastIndex() + 1)
                           .arg(DotCounting::alphabet(Language::current()).size()));
    // The default PDF is named after the argument's base name in the working folder, so built-in
    // puzzle "3" gives "3.pdf".
    if (output.isEmpty())
        output = QFileInfo(which).completeBaseName() + QStringLiteral(".pdf");
    // The paper size follows the locale, as localPageSize gives it.
    if (!Worksheet::writePdf(*puzzle, output, Worksheet::localPageSize(), &error))
        return failure(err, QStringLiteral("%1: %2").arg(output, error));
    out << output << "\n";
    return 0;
}

// The puzzle files of folder, by name, as the game lists a puzzle folder: no
// more than the game takes from all its folders.
QStringList puzzleFilesIn(const QString& folder)
{
    // Only this folder is listed; its subfolders are not searched.
    QDir dir(folder);
    QStringList files;
    for (const QFileInfo& info :
         dir.entryInfoList({QStringLiteral("*") + QLatin1String(PuzzleLibrary::kSuffix)},
                           QDir::Files | QDir::Readable, QDir::Name)) {
        // Files past the game's limit are dropped in name order, so the first
        // PuzzleLibrary::kMaxFiles names are kept.
        if (files.size() >= PuzzleLibrary::kMaxFiles)
            break;
        files << info.filePath();
    }
    return files;
}

// Gathers puzzles from the classroom's settings (no arguments) or from the named files, numbers
// and folders, then filters them by level and by whether letters suffice, and writes one PDF;
// command line errors here return kUsage (2), file errors 1.
int booklet(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QStringList which;
    QString output;
    Booklet::Contents contents;
    std::optional<DotCounting> counting;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("-o")) {
            const std::optional<QString> value = valueAfter(arguments, i);
            if (!value)
                return usage(err, Text::tr("booklet: -o needs a FILE"));
            output = *value;
        } else if (argument == QLatin1String("--counting")) {
            const std::optional<QString> value = valueAfter(arguments, i);
            counting = value ? DotCounting::fromText(*value) : std::nullopt;
            if (!counting)
                return usage(err, Text::tr("booklet: --counting takes 1, 2, 5, 10 or letters"));
        } else if (argument == QLatin1String("--level") ||
                   argument.startsWith(QLatin1String("--level="))) {
            // "--level=2" carries its value after the equals sign; plain "--level" takes the next
            // argument. "--level=" yields an empty value, which fails the parse below.
            std::optional<QString> value = argument.size() > qsizetype(qstrlen("--level"))
                                               ? argument.mid(qsizetype(qstrlen("--level=")))
                                               : valueAfter(arguments, i);
            bool ok = false;
            // A missing value leaves the level at 0 with ok false, so it is reported as wrong.
            contents.level = value ? value->toInt(&ok) : 0;
            if (!ok || contents.level < 1 || contents.level > PuzzleDefinition::kLevels)
                return usage(err, Text::tr("booklet: --level takes 1, 2 or 3, not '%1'")
                                      .arg(value.value_or(QString())));
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            return usage(err, Text::tr("booklet: unknown option '%1'").arg(argument));
        } else {
            // Every plain argument is kept, in order; each is resolved only after all options are
            // read.
            which << argument;
        }
    }

    // A file found in a folder that proves bad is left out, and said; one
    // named on the command line stops the booklet.
    const auto leftOut = [&err](const QString& path, const PuzzleFileError& fault) {
        err << "plimbora-maker: "
            << Text::tr("%1: %2 (left out of the booklet)").arg(path, fault.text()) << "\n";
    };
    // Used for files found by listing (a folder, or the game's library), whose faults are reported
    // without stopping the booklet.
    const auto readFound = [&](const QString& path) {
        PuzzleFileError fault;
        if (std::optional<PuzzleDefinition> puzzle = readPuzzleFile(path, &fault))
            contents.puzzles.push_back(std::move(*puzzle));
        else
            leftOut(path, fault);
    };
    if (which.isEmpty()) {
        // Every puzzle the game draws from under the classroom's settings
        // (which puzzles, their level), unless a level is asked for here.
        ClassroomSettings settings = readSettings(SettingsSources::standard({})).settings;
        // Level 0 in the settings lets every level through, so the level asked for here is applied
        // by the filter below rather than twice.
        if (contents.level > 0)
            settings.level = 0;
        // The classroom's counting too, unless one is asked for here.
        if (!counting && settings.countBy != 1)
            counting =
                settings.countBy == 0 ? DotCounting{1, true} : DotCounting{settings.countBy, false};
        const PuzzleLibrary library = drawnPuzzles(settings, QString());
        // Files the library refused are reported the same way as faulty files and left out.
        for (const RejectedFile& rejected : library.rejected())
            err << "plimbora-maker: "
                << Text::tr("%1: %2 (left out of the booklet)").arg(rejected.path, rejected.reason)
                << "\n";
        for (int i = 0; i < library.count(); ++i) {
            const LibraryEntry& entry = library.entry(i);
            // Built-in entries come from the catalogue by index; the others are files, read here
            // and possibly left out.
            if (entry.isBuiltIn())
                contents.puzzles.push_back(PuzzleCatalogue::row(entry.catalogueIndex));
            else
                readFound(entry.path);
        }
    }
    // Named arguments are added after any library puzzles, in the order given; a folder expands to
    // its files in name order.
    for (const QString& argument : which) {
        if (QFileInfo(argument).isDir()) {
            const QStringList files = puzzleFilesIn(argument);
            // An empty folder stops the whole booklet with status 1, unlike a bad file inside a
            // folder.
            if (files.isEmpty())
                return failure(err, Text::tr("%1: there is no puzzle file (*.plimbora) in this "
                                             "folder")
                                        .arg(argument));
            for (const QString& file : files)
                readFound(file);
            continue;
        }
        QString error;
        std::optional<PuzzleDefinition> puzzle = puzzleFrom(argument, &error);
        // A file or number named on the command line that fails stops the booklet.
        if (!puzzle)
            return failure(err, error);
        contents.puzzles.push_back(std::move(*puzzle));
    }
    // Filtering by level runs after every source is gathered, so it applies to folders and named
    // files alike.
    if (contents.level > 0) {
        std::erase_if(contents.puzzles, [&](const PuzzleDefinition& puzzle) {
            return puzzle.levelInEffect() != contents.level;
        });
        if (contents.puzzles.empty())
            return failure(
                err,
                Text::tr("booklet: there is no puzzle of level %1 among them").arg(contents.level));
    }
    // Each page in its puzzle's own counting, else the one asked for; a puzzle
    // with more dots than the alphabet has letters cannot be printed in letters.
    const qsizetype letters = DotCounting::alphabet(Language::current()).size();
    // One pass both gives each puzzle its counting and removes those too long for letters, each
    // with a line on err; the removal decision uses the counting just assigned.
    std::erase_if(contents.puzzles, [&](PuzzleDefinition& puzzle) {
        if (!puzzle.counting && counting)
            puzzle.counting = counting;
        const bool tooMany = puzzle.countingIn({}).letters && puzzle.lastIndex() >= letters;
        if (tooMany)
            err << "plimbora-maker: "
                << Text::tr("booklet: %1 has %2 dots, more than the alphabet's %3 letters; left "
                            "out")
                       .arg(puzzle.answerWord)
                       .arg(puzzle.lastIndex() + 1)
                       .arg(letters)
                << "\n";
        return tooMany;
    });
    // Reached when every puzzle was filtered out for its length in letters, or none was found.
    if (contents.puzzles.empty())
        return failure(err, Text::tr("booklet: there is no puzzle to print"));
    if (output.isEmpty())
        output = QStringLiteral("plimbora-booklet.pdf");
    // One paper size serves both the writing and the page count, so the reported count matches the
    // PDF.
    const QPageSize paper = Worksheet::localPageSize();
    QString error;
    if (!Booklet::writePdf(contents, output, paper, &error))
        return failure(err, QStringLiteral("%1: %2").arg(output, error));
    // The page count is computed from the contents and the same paper, after writing succeeds.
    out << Text::tr("%1: %2 pages").arg(output).arg(Booklet::pageCount(contents, paper)) << "\n";
    return 0;
}

} // namespace

namespace MakeCommands {

// The commands that draw; main uses this to choose a QGuiApplication over a QCoreApplication
// before running anything.
bool handles(const QString& command)
{
    return command == QLatin1String("make") || command == QLatin1String("dots") ||
           command == QLatin1String("worksheet") || command == QLatin1String("booklet");
}

// Callers check handles() first: any command other than make, dots or booklet runs worksheet.
int run(const QString& command, const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (command == QLatin1String("make"))
        return make(arguments, out, err);
    if (command == QLatin1String("dots"))
        return dots(arguments, out, err);
    if (command == QLatin1String("booklet"))
        return booklet(arguments, out, err);
    return worksheet(arguments, out, err);
}

} // namespace MakeCommands
