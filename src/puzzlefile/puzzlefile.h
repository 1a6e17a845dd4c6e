// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/puzzledefinition.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// One puzzle in one file, "NAME.plimbora": a zip archive that holds an
// uncompressed "mimetype" entry first, a JSON manifest and the reveal picture
// (docs/puzzle-format.md). Files come from strangers: everything read is checked
// against the limits in puzzlelimits.h before it is used, and a file either gives
// a whole puzzle or says in one line why it cannot.
namespace PuzzleFile {

inline constexpr char kMimeType[] = "application/x-plimbora";
inline constexpr char kSuffix[] = "plimbora";
// The version this program writes, and the highest it reads.
inline constexpr int kFormatVersion = 1;

} // namespace PuzzleFile

// Why a file is not a puzzle that can be played (or could not be written). The
// code says which fault, the arguments fill in its line (a number, a limit, a
// field's name); the lines themselves live in one place, puzzlefileerror.cpp,
// in English for the command line and in Italian for the game's message box.
// Neither names the file: the caller puts its name in front.
struct PuzzleFileError {
    enum class Code {
        None,
        CannotRead,      // the file cannot be opened or read
        FileTooBig,      // over the size limit
        NotAPuzzle,      // not a zip, or a zip that is not a puzzle (no mimetype first)
        Damaged,         // a zip that cannot be read to its end (truncated, bad checksum)
        NewerVersion,    // written by a newer program
        TooManyEntries,  // more entries than a puzzle ever needs
        EntryMissing,    // the manifest or a picture it names is not in the archive
        EntryTooBig,     // an entry larger than its limit, packed or unpacked
        ManifestInvalid, // the manifest is not a JSON object
        FieldMissing,    // a field that must be there is not
        FieldInvalid,    // a field of the wrong kind or with a value not allowed
        TooFewDots,
        TooManyDots,
        NotWholeNumber, // a coordinate that is not a whole, finite number of twips
        OutsideBoard,   // a place or rectangle not inside the window's area
        TextTooLong,
        TextInvalid, // empty, blank at either end, or holding control characters
        NoAnswer,
        TooManyAnswers,
        TooManyLines,
        PictureInvalid,    // neither a readable PNG nor a well-formed SVG
        PictureTooBig,     // over the pixel limit
        PictureLinksOut,   // an SVG that refers to something outside itself
        PictureHasDtd,     // an SVG whose document type declares something, or with entities
        PictureTooComplex, // an SVG nested too deep or with too many elements
        CannotWrite,       // the file cannot be written
    };

    Code code = Code::None;
    QStringList arguments;

    // The line for the command line and the log: in the language in effect, or
    // in English where the game speaks its own Italian.
    QString text() const;
    // The same line for the game's message box: in Italian, or in the language
    // in effect.
    QString italianText() const;
};

// Reads the puzzle file at path. On failure returns nothing and, when error is
// given, says why.
std::optional<PuzzleDefinition> readPuzzleFile(const QString& path,
                                               PuzzleFileError* error = nullptr);

// Reads a puzzle from the bytes of a file, checking each limit.
std::optional<PuzzleDefinition> parsePuzzle(const QByteArray& bytes,
                                            PuzzleFileError* error = nullptr);

// The bytes of the file that holds puzzle. A built-in puzzle's pictures are
// taken from the program's resources. Fails only when a picture cannot be read
// or the puzzle itself breaks a limit (the file would not read back).
std::optional<QByteArray> serialisePuzzle(const PuzzleDefinition& puzzle,
                                          PuzzleFileError* error = nullptr);

// Writes puzzle to path atomically: either the whole new file is there
// afterwards, or the old one (if any) is left as it was.
bool writePuzzleFile(const PuzzleDefinition& puzzle, const QString& path,
                     PuzzleFileError* error = nullptr);
