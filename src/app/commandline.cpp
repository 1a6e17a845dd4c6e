// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include "app/classroom.h"
#include "catalogue/answerwords.h"
#include "catalogue/puzzlecatalogue.h"
#include "library/puzzlelibrary.h"
#include "platform/language.h"
#include "screen/dotlabelfit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace {

// The context of the command line's texts, for their translations.
struct CommandText {
    // Gives tr() under the context CommandText, the one the help text is marked for.
    Q_DECLARE_TR_FUNCTIONS(CommandText)
};

// QT_TRANSLATE_NOOP only marks the text for translation under CommandText; the tr call in
// answerCommandLine translates it when --help is asked for.
constexpr char kHelp[] = QT_TRANSLATE_NOOP(
    "CommandText",
    "Usage: plimbora [OPTION]... [FILE]\n"
    "A join-the-dots game for children: click the numbered dots in\n"
    "order, then type the name of the object that appears.\n"
    "\n"
    "Besides its eleven puzzles, the game plays every puzzle file (*.plimbora) in\n"
    "plimbora/puzzles under $XDG_DATA_HOME (~/.local/share) and each directory of\n"
    "$XDG_DATA_DIRS (/usr/local/share:/usr/share). FILE is a puzzle file to play\n"
    "first; the next-puzzle button then draws among all of them.\n"
    "\n"
    "      --list            list the puzzles the game can draw, and the files it\n"
    "                        left out with the reason, then exit\n"
    "      --help            show this help and exit\n"
    "      --version         show the version and exit\n"
    "      --check-settings  show every problem in the settings and the settings\n"
    "                        in effect, and exit: status 0 when all is well, else 1\n"
    "\n"
    "Settings for a classroom (all off by default):\n"
    "      --fullscreen      cover the whole screen, the desktop's panels too\n"
    "      --noquit          the close box and Alt+F4 do nothing;\n"
    "                        Shift+Ctrl+Escape ends the game\n"
    "      --nosound         play no sound at all\n"
    "      --puzzles WHICH   the puzzles to draw from: builtin, files, all (default)\n"
    "                        or a folder of puzzle files\n"
    "      --start N|FILE    the first puzzle: built-in 1 to 11 (default 1) or a\n"
    "                        puzzle file; FILE, when given, comes first\n"
    "      --language CODE   the game's language: it, en, fr, de or es (default:\n"
    "                        the desktop's, else Italian)\n"
    "      --level N         draw only puzzles of level N: 1 (about 4 and 5 years),\n"
    "                        2 (6 and 7), 3 (8 and older), or all (default)\n"
    "      --counting M      what the dots show: counting by 1 (default), 2, 5 or\n"
    "                        10, or the letters of the alphabet (letters); a\n"
    "                        puzzle that fixes its own counting keeps it\n"
    "\n"
    "Helps for the youngest (all off by default):\n"
    "      --guide           a ring marks the number of the dot to click next\n"
    "      --answer HOW      how the child names the object: type it (default),\n"
    "                        or choose its picture among three (pictures)\n"
    "      --voice           say the numbers and the object's name aloud, through\n"
    "                        the desktop's speech service (speech-dispatcher)\n"
    "\n"
    "The same settings can stand in an INI file, one key=value a line:\n"
    "  fullscreen=true  noquit=true  sound=false  puzzles=WHICH  start=N|FILE\n"
    "  language=CODE  level=N  counting=M  guide=true  answer=type|pictures\n"
    "  voice=true\n"
    "read from, weakest first:\n"
    "  plimbora/plimbora.conf in each of $XDG_CONFIG_DIRS (default /etc/xdg):\n"
    "    /etc/xdg/plimbora/plimbora.conf, for every user of the computer;\n"
    "  $XDG_CONFIG_HOME/plimbora/plimbora.conf (default ~/.config):\n"
    "    ~/.config/plimbora/plimbora.conf, for one user;\n"
    "then the options above. A setting that cannot be read is reported on\n"
    "standard error and left out; the game starts all the same.\n"
    "\n"
    "Any other option is ignored.\n"
    "Report bugs at <https://github.com/plimbora/plimbora/issues>.\n");

// Not translated; it follows the version line in the --version answer.
constexpr std::string_view kVersionNotice =
    "Copyright 2026 The Plimbora developers\n"
    "License GPL-3.0-or-later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Qt's own options that take the next argument as their value (with one dash,
// or two: Qt reads both), and the classroom settings' own.
constexpr std::array<std::string_view, 20> kQtOptionsWithValue = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-session",       "-style",  "-stylesheet",
    "-display",     "-geometry",           "-title",         "-name",   "-start",
    "-puzzles",     "-language",           "-answer",        "-level",  "-counting"};

// Two dashes count as one, so "--start" is looked up as "-start", matching how Qt reads its own
// options.
bool takesValue(std::string_view option)
{
    if (option.substr(0, 2) == "--")
        option.remove_prefix(1);
    // Anything missing from the table, such as "--fullscreen", takes no value.
    return std::find(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(), option) !=
           kQtOptionsWithValue.end();
}

// Paths are shown with the system's own separators.
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

std::optional<CommandLineAnswer> answerCommandLine(int argc, const char* const argv[])
{
    // A null entry ends the scan even when argc says there are more.
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        const std::string_view argument = argv[i];
        // "--" ends the options: whatever follows, even "--help", is not answered.
        if (argument == "--")
            break;
        // The first of the four options in the argument list wins: "--list --help" lists.
        if (argument == "--help")
            return CommandLineAnswer{CommandText::tr(kHelp).toStdString()};
        if (argument == "--check-settings") {
            // A thorough read lists the folders and checks the voice; the status is 1 whenever any
            // problem is found.
            const SettingsReading reading = readClassroomSettings(argc, argv, true);
            return CommandLineAnswer{settingsCheckText(reading),
                                     reading.problems.isEmpty() ? 0 : 1};
        }
        if (argument == "--version")
            return CommandLineAnswer{"plimbora " PLIMBORA_VERSION "\n" +
                                     std::string(kVersionNotice)};
        // The list uses the settings read with a light check, and the first argument that is not
        // an option as the file put first.
        if (argument == "--list")
            return CommandLineAnswer{listPuzzles(puzzleFileArgument(argc, argv),
                                                 readClassroomSettings(argc, argv).settings)};
    }
    // None of the four options: the game is to start.
    return std::nullopt;
}

std::string puzzleFileArgument(int argc, const char* const argv[])
{
    // After "--" every argument, even one starting with a dash, can be the file.
    bool options = true;
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        const std::string_view argument = argv[i];
        if (options && argument == "--") {
            options = false;
            continue;
        }
        // A lone "-" is not taken for an option, since it needs more than one character, so it can
        // name the file.
        if (options && argument.size() > 1 && argument.front() == '-') {
            // An option's value is skipped with it: "--start 3 puzzle.plimbora" gives
            // "puzzle.plimbora", not "3".
            if (takesValue(argument))
                ++i;
            continue;
        }
        // Empty arguments are passed over; the first non-empty one is the file and any later ones
        // are ignored.
        if (!argument.empty())
            return std::string(argument);
    }
    // An empty string means no file was given.
    return {};
}

bool asksForList(int argc, const char* const argv[])
{
    // Follows answerCommandLine's order: true only when --list comes before --help,
    // --check-settings, --version and "--".
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            return false;
        if (argument == "--list")
            return true;
        if (argument == "--help" || argument == "--check-settings" || argument == "--version")
            return false;
    }
    return false;
}

std::string listPuzzles(const std::string& extraFile, const ClassroomSettings& settings)
{
    PuzzleLibrary library =
        drawnPuzzles(settings, QFile::decodeName(QByteArray::fromStdString(extraFile)));
    QString text;
    QStringList lines;
    QStringList unfit;
    // The index is not advanced for a puzzle that fails to load: having left the library, its
    // place holds the next entry.
    for (int i = 0; i < library.count();) {
        const LibraryEntry entry = library.entry(i);
        const std::optional<PuzzleDefinition> puzzle = library.load(i);
        if (!puzzle)
            continue; // it has left the library, with its reason
        // Built-ins are numbered from 1, as start= counts them.
        const QString source = entry.isBuiltIn()
                                   ? CommandText::tr("built-in %1").arg(entry.catalogueIndex + 1)
                                   : shown(entry.path);
        // Measured only where the labels differ from the plain numbers, which
        // needs the fonts, and a puzzle's own counting over the classroom's.
        const DotCounting shownCounting = puzzle->countingIn(classroomCounting(settings));
        // Without a GUI application qGuiApp is null, so the fit is not measured and the puzzle is
        // listed as drawable.
        if (!shownCounting.isPlain() && qGuiApp) {
            if (const QString why =
                    DotLabelFit::whyNot(*puzzle, shownCounting, Language::current());
                !why.isEmpty()) {
                // A puzzle whose labels do not fit goes to the unfit list instead, and is not
                // counted in the heading.
                unfit << source + QStringLiteral(": ") +
                             (shownCounting.letters ? CommandText::tr("in letters, %1").arg(why)
                                                    : CommandText::tr("counting by %1, %2")
                                                          .arg(shownCounting.step)
                                                          .arg(why));
                ++i;
                continue;
            }
        }
        // One tab-separated line: where the puzzle comes from, its level, and its answer words in
        // the current language.
        lines << source + QLatin1Char('\t') +
                     CommandText::tr("level %1").arg(puzzle->levelInEffect()) + QLatin1Char('\t') +
                     AnswerWords::forLanguage(*puzzle, Language::current())
                         .join(QStringLiteral(", "));
        ++i;
    }
    // The number counts only the drawable lines, not the unfit ones.
    text +=
        CommandText::tr("The next-puzzle button draws among these %1 puzzles:").arg(lines.size()) +
        QLatin1Char('\n');
    text += lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!unfit.isEmpty()) {
        text += CommandText::tr("Left out, their labels having no room to be hit:") +
                QLatin1Char('\n') + unfit.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    // The reasons for the files the library could not take, one line each.
    const std::vector<RejectedFile>& rejected = library.rejected();
    if (!rejected.empty()) {
        text += CommandText::tr("Files left out:") + QLatin1Char('\n');
        for (const RejectedFile& file : rejected)
            text += shown(file.path) + QStringLiteral(": ") + file.reason + QLatin1Char('\n');
    }
    // Converted to the local 8-bit encoding; the string is built from the byte count, not up to a
    // null.
    const QByteArray bytes = text.toLocal8Bit();
    return {bytes.constData(), std::size_t(bytes.size())};
}

bool handleCommandLine(int argc, const char* const argv[], int& exitStatus)
{
    const std::optional<CommandLineAnswer> answer = answerCommandLine(argc, argv);
    if (!answer)
        return false;
    // Every byte must be written and the flush must succeed for the answer's own status to stand.
    const bool written =
        std::fwrite(answer->text.data(), 1, answer->text.size(), stdout) == answer->text.size() &&
        std::fflush(stdout) == 0;
    // A help text that could not be written (a closed pipe, a full disk) is a failure.
    exitStatus = written ? answer->exitStatus : 1;
    // True means the game is not to start: the answer is printed and exitStatus set.
    return true;
}
