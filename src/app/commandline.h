// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

struct ClassroomSettings;

// What the command line asks for before any window: the text to print and the
// exit status, or nothing when the game is to start.
struct CommandLineAnswer {
    std::string text;
    int exitStatus = 0;
};

// The options answered without starting the game: --help, --version, --list
// and --check-settings; the first of them on the command line wins. Other
// options are ignored; after a "--" there are no more options. Needs no display
// and no QCoreApplication, so it runs before either. --list reads the puzzle
// folders and every file in them, and the command line's puzzle file too.
std::optional<CommandLineAnswer> answerCommandLine(int argc, const char* const argv[]);

// The puzzle file named on the command line, as the system spells its name: the
// first argument that is neither an option nor the value of one of Qt's own
// options (-platform NAME, -style NAME, ...) or of --start and --puzzles, or the
// first after a "--". Empty when there is none.
std::string puzzleFileArgument(int argc, const char* const argv[]);

// Every puzzle the next-puzzle button can draw, where it comes from and its
// answer words, then every file that was not taken and why: the text of --list.
// extraFile is a puzzle file named beside it, or empty; the settings say which
// puzzles are drawn (puzzles=, level=).
std::string listPuzzles(const std::string& extraFile, const ClassroomSettings& settings);

// Prints the answer to the command line on standard output and returns true
// when main() is to exit with exitStatus instead of starting the game. Output
// that cannot be written (a closed standard output) makes the status 1.
bool handleCommandLine(int argc, const char* const argv[], int& exitStatus);
