// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroomsettings.h"

#include <QCoreApplication>

#include <cstring>

namespace {

// The context of the origins' names, for their translations.
struct SettingsText {
    // Gives the struct a static tr() so that the origins' names are translated under the context
    // "SettingsText".
    Q_DECLARE_TR_FUNCTIONS(SettingsText)
};

} // namespace

// Only warnings and worse are on by default; debug and info messages stay off unless the logging
// rules turn them on.
Q_LOGGING_CATEGORY(lcSettings, "plimbora.settings", QtWarningMsg)

QString SettingsOrigin::text() const
{
    // Checked before isCommandLine() because both have an empty file; only the line of -1 that
    // none() gives tells the default from the command line.
    if (isDefault())
        return SettingsText::tr("default");
    if (isCommandLine())
        return SettingsText::tr("command line");
    if (line <= 0)
        return file;
    return QStringLiteral("%1:%2").arg(file).arg(line);
}

QString SettingsProblem::text() const
{
    return QStringLiteral("%1: %2").arg(origin.text(), why);
}

// Keys are matched by their text with strcmp, not by pointer; an unknown key gives an empty
// string.
QString ClassroomSettings::valueText(const char* key) const
{
    const auto flag = [](bool value) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    };
    if (std::strcmp(key, SettingsKey::kFullscreen) == 0)
        return flag(fullscreen);
    if (std::strcmp(key, SettingsKey::kNoquit) == 0)
        return flag(noquit);
    if (std::strcmp(key, SettingsKey::kSound) == 0)
        return flag(sound);
    if (std::strcmp(key, SettingsKey::kPuzzles) == 0) {
        switch (puzzles) {
        case PuzzleChoice::All:
            return QStringLiteral("all");
        case PuzzleChoice::Builtin:
            return QStringLiteral("builtin");
        case PuzzleChoice::Files:
            return QStringLiteral("files");
        // Folder has no word of its own: its value is the folder's path.
        case PuzzleChoice::Folder:
            return puzzleFolder;
        }
    }
    if (std::strcmp(key, SettingsKey::kGuide) == 0)
        return flag(guide);
    if (std::strcmp(key, SettingsKey::kVoice) == 0)
        return flag(voice);
    if (std::strcmp(key, SettingsKey::kAnswer) == 0)
        return answer == AnswerInput::Pictures ? QStringLiteral("pictures")
                                               : QStringLiteral("type");
    // A start file wins over the number: with no file and startNumber 3 the text is "3".
    if (std::strcmp(key, SettingsKey::kStart) == 0)
        return startFile.isEmpty() ? QString::number(startNumber) : startFile;
    if (std::strcmp(key, SettingsKey::kLanguage) == 0)
        return language;
    // The 0 of level and of countBy reads back as "all" and "letters", the words a settings file
    // would hold.
    if (std::strcmp(key, SettingsKey::kLevel) == 0)
        return level == 0 ? QStringLiteral("all") : QString::number(level);
    if (std::strcmp(key, SettingsKey::kCounting) == 0)
        return countBy == 0 ? QStringLiteral("letters") : QString::number(countBy);
    return {};
}
