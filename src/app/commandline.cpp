// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view kHelp =
    "Usage: plimbora [OPTION]\n"
    "A join-the-dots game for children, in Italian: click the numbered dots in\n"
    "order, then type the name of the object that appears.\n"
    "\n"
    "      --help     show this help and exit\n"
    "      --version  show the version and exit\n"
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
