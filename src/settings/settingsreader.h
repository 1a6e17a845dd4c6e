// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classroomsettings.h"

#include <QString>
#include <QStringList>

// Where the settings come from, weakest first: the system-wide files, the
// user's file, the command line. A stronger source's value replaces a weaker
// one's, key by key; a value that cannot be read replaces nothing.
struct SettingsSources {
    // The system-wide files, weakest first.
    QStringList systemFiles;
    QString userFile;
    // The program's arguments, without its own name.
    QStringList arguments;

    // The files of this desktop: plimbora/plimbora.conf in each folder of
    // XDG_CONFIG_DIRS (default /etc/xdg; the first folder named is the strongest
    // there) and in XDG_CONFIG_HOME (default ~/.config).
    static SettingsSources standard(const QStringList& arguments);
};

// The settings file's path inside a configuration folder.
inline constexpr char kSettingsFileName[] = "plimbora/plimbora.conf";

// Larger than this, a file is no settings file: it is not read at all.
inline constexpr qint64 kMaxSettingsFileSize = qint64(64) * 1024;

// Reads every source. Never fails: each entry that cannot be read is one problem,
// and the value beneath it (a weaker source's, or the default) stays. Missing
// files are no problem. Prints nothing.
SettingsReading readSettings(const SettingsSources& sources);

// argv[1] and on, as the system spells them.
QStringList argumentList(int argc, const char* const argv[]);

// Writes each problem to the settings' logging category (standard error), one
// line each.
void logSettingsProblems(const QList<SettingsProblem>& problems);
