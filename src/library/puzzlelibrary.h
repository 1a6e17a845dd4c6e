// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/puzzledefinition.h"
#include "puzzlefile/puzzlefile.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// One puzzle the next-puzzle button can land on: a built-in row or a file.
struct LibraryEntry {
    // Stable for the whole run: the catalogue index for the eleven built-in
    // puzzles, kRowCount and up for files. A screen keeps it to know which
    // puzzle it shows, whatever has been added to the library or has left it since.
    int key = 0;
    int catalogueIndex = -1; // 0 to 10 for a built-in puzzle, -1 for a file
    QString path;            // the file, for a file puzzle

    bool isBuiltIn() const { return catalogueIndex >= 0; }
};

// A file that is not among the puzzles, and why.
struct RejectedFile {
    QString path;
    QString reason;
};

// Reads one puzzle file: the puzzle, or nothing and the reason in *error.
using PuzzleReader =
    std::function<std::optional<PuzzleDefinition>(const QString&, PuzzleFileError*)>;

// Where the game finds its puzzles: the eleven built-in ones, then every
// *.plimbora file in the puzzle folders, then a file named on the command line.
// Listing is cheap: only the names in the folders are read, and the game does
// it once its first window is up; a file is read when it is drawn. A file that proves bad then
// leaves the library for the rest of the run, with its reason.
class PuzzleLibrary {
public:
    // The folder under each data directory where puzzle files are installed.
    static constexpr const char* kFolder = "plimbora/puzzles";
    static constexpr const char* kSuffix = ".plimbora";
    // More files than this across all folders are not taken: a folder that
    // somebody filled by mistake must not slow the start or the draw.
    static constexpr int kMaxFiles = 5000;

    // The eleven built-in puzzles alone.
    PuzzleLibrary();

    // plimbora/puzzles under each XDG data directory: $XDG_DATA_HOME first
    // (~/.local/share by default), then each of $XDG_DATA_DIRS.
    static QStringList standardFolders();

    // The eleven, then the puzzle files of folders (addFolders()), then extraFile
    // unless it is among them already (addFile()). Reads no file.
    static PuzzleLibrary scan(const QStringList& folders, const QString& extraFile = {},
                              PuzzleReader reader = {});

    // Adds the puzzle files of folders, in that order, each folder's sorted by
    // name. A file whose name an earlier folder has already is hidden by that
    // one, as a user's own files take the place of the system's; the file added
    // by addFile() is not added twice. Reads the names only, no file.
    void addFolders(const QStringList& folders);
    // Adds one puzzle file (the command line's), unless a folder has given it
    // already, and returns its key. Reads nothing.
    int addFile(const QString& path);

    // The puzzles the draw can land on, built-in ones first.
    int count() const { return int(entries.size()); }
    const LibraryEntry& entry(int position) const { return entries.at(std::size_t(position)); }
    // The position of the puzzle with this key, or -1 once it has left.
    int positionOf(int key) const;
    // The key of the file of addFile(), or -1 for none.
    int extraFileKey() const { return extraKey; }

    // The definition of the puzzle at position: a built-in row, or the file read
    // now. A file that cannot be read leaves the library (see rejected()) and
    // the result is empty, with the reason in *error.
    std::optional<PuzzleDefinition> load(int position, PuzzleFileError* error = nullptr);
    // Takes the file at position out of the library, with the reason.
    void remove(int position, const QString& reason);
    // Takes the eleven built-in puzzles out of the draw where there is a file to
    // draw instead (a classroom that plays its own puzzles alone); returns
    // whether there was one.
    bool dropBuiltIns();
    // Leaves only the puzzles of level (1 to 3) in the draw, reading each file to
    // learn its own (a file that proves bad leaves as load() says); returns whether
    // there was one of that level. Where there was none, the draw stays as it was.
    bool keepLevel(int level);
    // The same for the puzzles wanted says yes to.
    bool keepOnly(const std::function<bool(const PuzzleDefinition&)>& wanted);

    // Files that were found but are not among the puzzles, each with its reason.
    const std::vector<RejectedFile>& rejected() const { return notTaken; }

    // The library the game draws from. Until one is installed, the eleven alone.
    static PuzzleLibrary& shared();
    // Installs the library for the whole program; nullptr restores the eleven. Not owned.
    static void setShared(PuzzleLibrary* library);

private:
    std::vector<LibraryEntry> entries;
    std::vector<RejectedFile> notTaken;
    PuzzleReader reader;
    int extraKey = -1;
    QString extraFolder; // the canonical folder and name of the file of addFile()
    QString extraName;
    QHash<QString, int> listed; // the folders' files, canonical folder and name, to their keys
    int nextKey = 0;
    int files = 0;
};
