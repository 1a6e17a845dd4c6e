// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/classroomsettings.h"

#include <QString>

#include <string>

class QObject;

// The classroom settings as the game takes them: read from the files and the
// command line, then checked against the puzzles the game has.

struct FirstPuzzle;
class PuzzleLibrary;
struct GameHelps;

// Reads every source and checks what the settings name against the puzzles:
// a start file is read, and a thorough check (--check-settings) also lists the
// puzzle folders. What cannot be taken is one more problem, and the default
// stands in its place.
SettingsReading readClassroomSettings(int argc, const char* const argv[], bool thorough = false);
// The same for settings already read from their sources.
SettingsReading checkClassroomSettings(SettingsReading reading, bool thorough = false);

// The language in effect and where it comes from: --language, then language= in
// the user's settings file over the system's, then the first language of the
// desktop's list that the game speaks, else the game's own Italian.
struct LanguageChoice {
    QString code;   // "it", "en", "fr", "de" or "es"
    QString origin; // as --check-settings shows it: "command line", "FILE:LINE", ...
    // Whether Qt's own texts are to be Italian too: where Italian was asked for,
    // by the settings or the desktop, and not merely left as the game's own.
    bool qtItalian = false;
};
LanguageChoice chooseLanguage(const ClassroomSettings& settings);

// The answer to --check-settings: every problem, the files read and the value
// of each key with where it comes from.
std::string settingsCheckText(const SettingsReading& reading);

// Makes the game as the settings say, before its first window: full screen,
// no quitting, no sound. What watches the windows lives as long as owner.
void applyClassroomSettings(const ClassroomSettings& settings, QObject* owner);

// The helps for the youngest that the settings turn on.
GameHelps gameHelps(const ClassroomSettings& settings);

// The built-in puzzle to open first (start=N), and the puzzles the next-puzzle
// button draws from, once the first window is up: the eleven alone
// (puzzles=builtin), or the files alone where there are any (puzzles=files, or
// a folder).
void choosePuzzles(FirstPuzzle& first, const ClassroomSettings& settings);

// Every puzzle the next-puzzle button would draw from under these settings
// (which puzzles, the level), extraFile first where one is given: what --list
// shows. Files that cannot be played are among its rejected ones.
PuzzleLibrary drawnPuzzles(const ClassroomSettings& settings, const QString& extraFile);
