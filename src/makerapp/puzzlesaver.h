// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Where and under which name the maker saves a puzzle: a name of its own in
// the teacher's puzzle folder, never another file's.
namespace PuzzleSaver {

enum class Fault {
    None,
    NoFolder,    // the folder cannot be made
    CannotWrite, // the file cannot be written into it
    NoName,      // no free name, or the name cannot be taken
};

// The folder the maker saves into: plimbora/puzzles under the XDG data home.
QString puzzleFolder();
// A file name made of the drawing's name: letters, digits and a few marks.
QString fileStem(const QString& name);
// Writes bytes into folder as "STEM.plimbora", or "STEM-2.plimbora" and on
// where that is taken. Returns the file's path, or an empty string and fault.
QString saveNew(const QByteArray& bytes, const QString& folder, const QString& stem, Fault* fault);

} // namespace PuzzleSaver
