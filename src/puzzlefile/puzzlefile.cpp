// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzlefile.h"

#include "puzzlefileparts.h"
#include "puzzlelimits.h"
#include "ziparchive.h"
#include "ziplibrary.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

using namespace PuzzleFileParts;

namespace {

using Code = PuzzleFileError::Code;

// How every puzzle file starts: a zip entry's header, then at byte 30 the name
// and content of its stored first entry.
bool startsLikeAPuzzle(const QByteArray& bytes)
{
    return bytes.startsWith("PK\x03\x04") &&
           bytes.mid(30, 30) == QByteArray("mimetype") + PuzzleFile::kMimeType;
}

bool readArchive(const QByteArray& bytes, ZipReader& zip, QJsonObject* manifest, Faults& faults)
{
    switch (zip.openStatus()) {
    case ZipReader::Status::Ok:
        break;
    case ZipReader::Status::NotAZip:
        // A puzzle file's own first bytes, without the directory at its end: a
        // file cut short (a download that stopped, a stick pulled out).
        if (startsLikeAPuzzle(bytes))
            return faults.fail(Code::Damaged);
        return faults.fail(Code::NotAPuzzle);
    case ZipReader::Status::Unavailable:
        return faults.fail(Code::CannotRead, {ZipLibrary::why()});
    default:
        return faults.fail(Code::Damaged);
    }
    const int entries = zip.entryCount();
    if (entries > PuzzleLimits::kEntries)
        return faults.fail(Code::TooManyEntries, {number(entries), number(PuzzleLimits::kEntries)});
    // The first entry names the kind of file, unpacked, as OpenDocument does.
    QByteArray mimetype;
    if (entries < 1 || zip.entryName(0) != kMimetypeEntry || !zip.isStored(0) ||
        zip.readIndex(0, 64, &mimetype) != ZipReader::Status::Ok ||
        mimetype != PuzzleFile::kMimeType)
        return faults.fail(Code::NotAPuzzle);

    QByteArray json;
    switch (zip.read(kManifestEntry, PuzzleLimits::kManifestBytes, &json)) {
    case ZipReader::Status::Ok:
        break;
    case ZipReader::Status::Missing:
        return faults.fail(Code::EntryMissing, {kManifestEntry});
    case ZipReader::Status::TooBig:
        return faults.fail(Code::EntryTooBig,
                           {kManifestEntry, number(PuzzleLimits::kManifestBytes)});
    default:
        return faults.fail(Code::Damaged);
    }
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError)
        return faults.fail(Code::ManifestInvalid, {parse.errorString()});
    if (!document.isObject())
        return faults.fail(Code::ManifestInvalid, {QStringLiteral("not a group of named fields")});
    *manifest = document.object();
    return true;
}

} // namespace

std::optional<PuzzleDefinition> parsePuzzle(const QByteArray& bytes, PuzzleFileError* error)
{
    Faults faults(error);
    if (bytes.size() > PuzzleLimits::kFileBytes) {
        faults.fail(Code::FileTooBig, {number(bytes.size()), number(PuzzleLimits::kFileBytes)});
        return std::nullopt;
    }
    // Thousands of entries are refused before libzip reads their directory.
    if (const qint64 declared = ZipReader::declaredEntries(bytes);
        declared > PuzzleLimits::kEntries) {
        faults.fail(Code::TooManyEntries, {number(declared), number(PuzzleLimits::kEntries)});
        return std::nullopt;
    }
    ZipReader zip(bytes);
    QJsonObject manifest;
    PuzzleDefinition puzzle{};
    if (!readArchive(bytes, zip, &manifest, faults) ||
        !readManifest(manifest, zip, &puzzle, faults))
        return std::nullopt;
    if (error)
        *error = {};
    return puzzle;
}

std::optional<PuzzleDefinition> readPuzzleFile(const QString& path, PuzzleFileError* error)
{
    Faults faults(error);
    const QFileInfo info(path);
    if (!info.exists()) {
        faults.fail(Code::CannotRead, {QStringLiteral("no such file")});
        return std::nullopt;
    }
    // A folder, a device or a pipe could block or never end.
    if (!info.isFile()) {
        faults.fail(Code::CannotRead, {QStringLiteral("not a regular file")});
        return std::nullopt;
    }
    if (info.size() > PuzzleLimits::kFileBytes) {
        faults.fail(Code::FileTooBig, {number(info.size()), number(PuzzleLimits::kFileBytes)});
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        faults.fail(Code::CannotRead, {file.errorString()});
        return std::nullopt;
    }
    // Never more than the limit, whatever the size said a moment ago.
    const QByteArray bytes = file.read(PuzzleLimits::kFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        faults.fail(Code::CannotRead, {file.errorString()});
        return std::nullopt;
    }
    return parsePuzzle(bytes, error);
}
