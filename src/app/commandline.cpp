// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include "app/classroom.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view kHelp =
    "Usage: plimbora [OPTION]...\n"
    "A join-the-dots game for children, in Italian: click the numbered dots in\n"
    "order, then type the name of the object that appears.\n"
    "\n"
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
    "      --start N|FILE    the first puzzle: built-in 1 to 11 (default 1) or a file\n"
    "\n"
    "The same settings can stand in an INI file, one key=value a line:\n"
    "  fullscreen=true  noquit=true  sound=false  puzzles=WHICH  start=N|FILE\n"
    "read from, weakest first:\n"
    "  plimbora/plimbora.conf in each of $XDG_CONFIG_DIRS (default /etc/xdg):\n"
    "    /etc/xdg/plimbora/plimbora.conf, for every user of the computer;\n"
    "  $XDG_CONFIG_HOME/plimbora/plimbora.conf (default ~/.config):\n"
    "    ~/.config/plimbora/plimbora.conf, for one user;\n"
    "then the options above. A setting that cannot be read is reported on\n"
    "standard error and left out; the game starts all the same.\n"
    "\n"
    "Any other argument is ignored.\n"
    "Report bugs at <https://github.com/plimbora/plimbora/issues>.\n";

constexpr std::string_view kVersionNotice =
    "Copyright 2026 The Plimbora developers\n"
    "License GPL-3.0-or-later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

} // namespace

std::optional<CommandLineAnswer> answerCommandLine(int argc, const char* const argv[])
{
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument == "--help")
            return CommandLineAnswer{std::string(kHelp)};
        if (argument == "--check-settings") {
            const SettingsReading reading = readClassroomSettings(argc, argv);
            return CommandLineAnswer{settingsCheckText(reading),
                                     reading.problems.isEmpty() ? 0 : 1};
        }
        if (argument == "--version")
            return CommandLineAnswer{"plimbora " PLIMBORA_VERSION "\n" +
                                     std::string(kVersionNotice)};
    }
    return std::nullopt;
}

bool handleCommandLine(int argc, const char* const argv[], int& exitStatus)
{
    const std::optional<CommandLineAnswer> answer = answerCommandLine(argc, argv);
    if (!answer)
        return false;
    const bool written =
        std::fwrite(answer->text.data(), 1, answer->text.size(), stdout) == answer->text.size() &&
        std::fflush(stdout) == 0;
    // A help text that could not be written (a closed pipe, a full disk) is a failure.
    exitStatus = written ? answer->exitStatus : 1;
    return true;
}
