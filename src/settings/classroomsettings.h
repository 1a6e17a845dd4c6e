// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <array>

// Settings that a teacher or an administrator gives the game for a classroom.
// Every one of them is off by default: a game started with none is the game as
// it always was.

// The problems found while reading the settings, one line each. Enabled for
// warnings: an administrator sees them on standard error without asking.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

// Where a value was read: a line of a settings file, or the command line.
struct SettingsOrigin {
    QString file; // empty: the command line; else the settings file's path
    int line = 0; // 1 and up; 0 when the whole file is meant, or the command line

    bool isCommandLine() const { return file.isEmpty(); }
    bool isDefault() const { return file.isEmpty() && line < 0; }
    // "FILE:LINE", "FILE", or "command line".
    QString text() const;
    // No source at all: the value is the default.
    static SettingsOrigin none() { return {QString(), -1}; }
};

// One thing that could not be read, and why. The game takes the value that
// stands beneath it (a weaker source's, or the default) and goes on.
struct SettingsProblem {
    SettingsOrigin origin;
    QString why;

    // "FILE:LINE: why", one line.
    QString text() const;
};

// The keys, as written in a settings file.
namespace SettingsKey {
inline constexpr char kFullscreen[] = "fullscreen";
inline constexpr char kNoquit[] = "noquit";
inline constexpr char kSound[] = "sound";
inline constexpr char kPuzzles[] = "puzzles";
inline constexpr char kStart[] = "start";
inline constexpr char kLanguage[] = "language";
inline constexpr char kLevel[] = "level";
inline constexpr char kGuide[] = "guide";
inline constexpr char kAnswer[] = "answer";
inline constexpr char kVoice[] = "voice";
inline constexpr char kCounting[] = "counting";
} // namespace SettingsKey

// The languages the game speaks, as language= and --language name them: its own
// Italian first, then those it has a translation for.
inline constexpr std::array<const char*, 5> kLanguageCodes = {"it", "en", "fr", "de", "es"};

// Which puzzles the next-puzzle button draws from.
enum class PuzzleChoice {
    All,     // the built-in puzzles and the puzzle files found
    Builtin, // the built-in puzzles alone
    Files,   // the puzzle files found alone
    Folder,  // the puzzle files in one folder alone
};

// How the player names the object once the figure is complete.
enum class AnswerInput {
    Type,     // types it into the answer box
    Pictures, // chooses its picture among three
};

struct ClassroomSettings {
    // The window system's own full-screen state, over the desktop's panels.
    bool fullscreen = false;
    // The window's close box and the window manager's close do nothing;
    // Shift+Ctrl+Escape ends the game.
    bool noquit = false;
    // False: no sound cue at all, not even the alert for a missing file.
    bool sound = true;
    PuzzleChoice puzzles = PuzzleChoice::All;
    // The folder for PuzzleChoice::Folder, absolute.
    QString puzzleFolder;
    // The first puzzle: a built-in puzzle's number from 1, or 0 with startFile.
    int startNumber = 1;
    // The first puzzle as a puzzle file, absolute; empty for a number.
    QString startFile;
    // The language a classroom asks for (one of kLanguageCodes); empty: the
    // desktop's.
    QString language;
    // The level of the puzzles drawn, 1 to 3 (youngest children first); 0: all.
    int level = 0;
    // The number of the dot to click next stands in a ring of its own, for
    // players who cannot yet find a number among the others.
    bool guide = false;
    AnswerInput answer = AnswerInput::Type;
    // The numbers and the object's name are spoken, through the desktop's
    // speech service, for players who know the numbers by ear.
    bool voice = false;
    // What the dot labels count in, where a puzzle does not fix it: by 1 (the
    // plain numbers), 2, 5 or 10, or 0 for the letters of the alphabet.
    int countBy = 1;

    // Where each value comes from, for --check-settings and for reports that the
    // game finds only once it looks at the puzzles.
    SettingsOrigin fullscreenOrigin = SettingsOrigin::none();
    SettingsOrigin noquitOrigin = SettingsOrigin::none();
    SettingsOrigin soundOrigin = SettingsOrigin::none();
    SettingsOrigin puzzlesOrigin = SettingsOrigin::none();
    SettingsOrigin startOrigin = SettingsOrigin::none();
    SettingsOrigin languageOrigin = SettingsOrigin::none();
    SettingsOrigin levelOrigin = SettingsOrigin::none();
    SettingsOrigin guideOrigin = SettingsOrigin::none();
    SettingsOrigin answerOrigin = SettingsOrigin::none();
    SettingsOrigin voiceOrigin = SettingsOrigin::none();
    SettingsOrigin countingOrigin = SettingsOrigin::none();

    // The value of a key as a settings file would hold it ("true", "all", "3", a
    // path, "fr"; empty for a language left to the desktop).
    QString valueText(const char* key) const;
};

// The settings that are in effect and every problem met on the way, in the
// order of the sources and of the lines.
struct SettingsReading {
    ClassroomSettings settings;
    QList<SettingsProblem> problems;
    // The settings files that exist, weakest first, whether readable or not.
    QStringList filesFound;
};
