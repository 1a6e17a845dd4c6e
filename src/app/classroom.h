// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/classroomsettings.h"

#include <string>

class QObject;

// The classroom settings as the game takes them: read from the files and the
// command line, then checked against the puzzles the game has.

// Reads every source and checks what the settings name against the puzzles;
// what cannot be taken is one more problem and the value beneath it stays.
SettingsReading readClassroomSettings(int argc, const char* const argv[]);

// The answer to --check-settings: every problem, the files read and the value
// of each key with where it comes from.
std::string settingsCheckText(const SettingsReading& reading);

// Makes the game as the settings say, before its first window: full screen,
// no quitting, no sound. What watches the windows lives as long as owner.
void applyClassroomSettings(const ClassroomSettings& settings, QObject* owner);

// The built-in puzzle the game opens first, as a catalogue index.
int firstCatalogueIndex(const ClassroomSettings& settings);
