// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

// What the command line asks for before any window: the text to print and the
// exit status, or nothing when the game is to start.
struct CommandLineAnswer {
    std::string text;
    int exitStatus = 0;
};

// The options answered without starting the game: --help, --version and
// --check-settings; the first of them on the command line wins. Every other
// argument is ignored here, and so is all that follows a "--". Needs no display
// and no QCoreApplication, so it runs before either.
std::optional<CommandLineAnswer> answerCommandLine(int argc, const char* const argv[]);

// Prints the answer to the command line on standard output and returns true
// when main() is to exit with exitStatus instead of starting the game. Output
// that cannot be written (a closed standard output) makes the status 1.
bool handleCommandLine(int argc, const char* const argv[], int& exitStatus);
