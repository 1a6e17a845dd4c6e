// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "puzzlefile.h"

#include <QString>
#include <QStringList>

class QJsonObject;
class ZipReader;

// What the reader, the manifest's fields and the writer of a puzzle file share;
// not for use outside this folder.
namespace PuzzleFileParts {

inline const QString kMimetypeEntry = QStringLiteral("mimetype");
inline const QString kManifestEntry = QStringLiteral("manifest.json");

inline QString number(qint64 value)
{
    return QString::number(value);
}

// The first fault found while reading; later checks are skipped once one is set.
class Faults {
public:
    using Code = PuzzleFileError::Code;

    explicit Faults(PuzzleFileError* error) : error(error) {}

    bool fail(Code code, QStringList arguments = {})
    {
        if (!failed && error) {
            error->code = code;
            error->arguments = std::move(arguments);
        }
        failed = true;
        return false;
    }
    bool any() const { return failed; }

private:
    PuzzleFileError* error;
    bool failed = false;
};

// Reads the manifest's fields into puzzle, and the pictures they name from zip.
bool readManifest(const QJsonObject& manifest, ZipReader& zip, PuzzleDefinition* puzzle,
                  Faults& faults);

} // namespace PuzzleFileParts
