// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

struct zip;
class ZipLibrary;

// The little of libzip that a puzzle file needs: reading named entries of an
// archive held in memory, never more than a given number of bytes each, and
// writing a new archive to memory.
class ZipReader {
public:
    // Unavailable: the zip library cannot be loaded (ZipLibrary::why() says why).
    enum class Status { Ok, NotAZip, Damaged, TooBig, Missing, Unavailable };

    // Opens the archive in bytes, which must outlive the reader.
    explicit ZipReader(const QByteArray& bytes);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Ok, NotAZip, Damaged or Unavailable.
    Status openStatus() const { return opened; }

    // The number of entries the archive's last record says it holds, read
    // before anything else (libzip reads the whole directory when it opens an
    // archive); -1 where there is no such record.
    static qint64 declaredEntries(const QByteArray& bytes);

    int entryCount() const;
    // The name of entry index, and whether it is stored without compression.
    QString entryName(int index) const;
    bool isStored(int index) const;

    // The unpacked bytes of the entry called name, when they are no more than
    // limit: Missing, TooBig, Damaged (a bad checksum, a cut-off stream) or Ok.
    Status read(const QString& name, qint64 limit, QByteArray* out);
    Status readIndex(int index, qint64 limit, QByteArray* out);

private:
    const ZipLibrary* lib = nullptr;
    zip* archive = nullptr;
    Status opened = Status::NotAZip;
};

// Writes entries in the order given: the first one stored, the others
// compressed. Every entry gets the same fixed time, so that one puzzle always
// gives the same bytes.
std::optional<QByteArray> writeZip(const std::vector<std::pair<QString, QByteArray>>& entries,
                                   QString* why);
