// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ziparchive.h"

#include "ziplibrary.h"

#include <algorithm>
#include <memory>

namespace {

// 2000-01-01 00:00 UTC. Zip keeps times as local DOS times, which libzip
// converts to in the machine's time zone: one puzzle gives the same bytes on
// every machine of one time zone.
constexpr time_t kFixedTime = 946684800;

// Wraps a zip_error_t so that libzip's init and fini calls bracket its life and every early return
// releases it. Copying is deleted because two copies would each run fini on one error.
struct ErrorText {
    const ZipLibrary& lib;
    zip_error_t error{};
    explicit ErrorText(const ZipLibrary& library) : lib(library) { lib.errorInit(&error); }
    ~ErrorText() { lib.errorFini(&error); }
    ErrorText(const ErrorText&) = delete;
    ErrorText& operator=(const ErrorText&) = delete;
    QString text() { return QString::fromUtf8(lib.errorText(&error)); }
};

// The deleter for the unique_ptr in readIndex. It closes the entry through the loaded library, so
// lib must be set before any file is closed.
struct FileCloser {
    const ZipLibrary* lib;
    void operator()(zip_file_t* file) const { lib->closeFile(file); }
};

// Little-endian numbers inside an archive's records.
quint64 little(const QByteArray& bytes, qsizetype at, int size)
{
    // Reads size bytes at at, from the highest byte down, so each shift moves earlier bytes lower:
    // the bytes 0x34 0x12 with size 2 give 0x1234. Callers must keep at + size inside bytes.
    quint64 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | uchar(bytes[at + i]);
    return value;
}

} // namespace

qint64 ZipReader::declaredEntries(const QByteArray& bytes)
{
    // The end-of-central-directory record: 22 bytes and a comment of up to
    // 65535 at the very end. The last one whose comment ends the file.
    constexpr qsizetype kRecord = 22;
    // The earliest place a record can start is 22 + 65535 bytes from the end, held at 0 for small
    // files. In a file under 22 bytes the first at is negative, the loop never runs, and the
    // result is -1.
    const qsizetype lowest = std::max<qsizetype>(0, bytes.size() - kRecord - 0xffff);
    for (qsizetype at = bytes.size() - kRecord; at >= lowest; --at) {
        // A record starts with 'P', 'K', 5, 6.
        if (bytes[at] != 'P' || bytes[at + 1] != 'K' || bytes[at + 2] != 5 || bytes[at + 3] != 6)
            continue;
        // The comment length is at offset 20. A match counts only if the record and its comment
        // end the file exactly, so these four bytes found inside entry data or a comment are
        // passed over. For a 100-byte file with no comment, the record starts at 78, and 78 + 22 +
        // 0 = 100.
        if (at + kRecord + qsizetype(little(bytes, at + 20, 2)) != bytes.size())
            continue;
        // Offset 8 holds the entries on this disk and offset 10 the total. The larger one is
        // returned, so a low count in one field cannot hide entries.
        const quint64 here = little(bytes, at + 8, 2);
        const quint64 total = little(bytes, at + 10, 2);
        // A count of 0xffff in either field means the real counts live in the Zip64 record.
        if (here != 0xffff && total != 0xffff)
            return qint64(std::max(here, total));
        // Zip64: a locator just before the record names the larger record.
        constexpr qsizetype kLocator = 20;
        // Without the locator's signature, the 16-bit counts are the best answer there is.
        if (at < kLocator || little(bytes, at - kLocator, 4) != 0x07064b50)
            return qint64(std::max(here, total));
        // The locator's offset 8 holds the Zip64 record's place as an 8-byte number.
        const quint64 record = little(bytes, at - kLocator + 8, 8);
        // The size test comes before the subtraction so that the unsigned difference cannot wrap.
        // The Zip64 record's counts must then lie wholly inside bytes.
        if (bytes.size() < 56 || record > quint64(bytes.size() - 56) ||
            little(bytes, qsizetype(record), 4) != 0x06064b50)
            return qint64(std::max(here, total));
        // The Zip64 record holds its counts at offsets 24 and 32, 8 bytes each.
        const quint64 most = std::max(little(bytes, qsizetype(record) + 24, 8),
                                      little(bytes, qsizetype(record) + 32, 8));
        // Capped at 2^62 so that the value stays positive as a qint64.
        return qint64(std::min<quint64>(most, quint64(1) << 62));
    }
    return -1;
}

ZipReader::ZipReader(const QByteArray& bytes) : lib(ZipLibrary::instance())
{
    // opened starts as NotAZip and is set on every path below.
    if (!lib) {
        opened = Status::Unavailable;
        return;
    }
    ErrorText error(*lib);
    // The trailing 0 tells libzip not to free bytes' data, which stays the caller's.
    zip_source_t* source =
        lib->sourceBufferCreate(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error.error);
    if (!source) {
        opened = Status::Damaged;
        return;
    }
    archive = lib->openFromSource(source, ZIP_RDONLY | ZIP_CHECKCONS, &error.error);
    if (!archive) {
        // The archive was not opened, so the source is still this reader's to free.
        lib->sourceFree(source);
        // ZIP_ER_NOZIP means the bytes are not a zip at all. Every other failure reads as damage.
        opened = lib->errorCode(&error.error) == ZIP_ER_NOZIP ? Status::NotAZip : Status::Damaged;
        return;
    }
    opened = Status::Ok;
}

ZipReader::~ZipReader()
{
    // The archive is read-only, so it is dropped without writing anything.
    if (archive)
        lib->discard(archive);
}

int ZipReader::entryCount() const
{
    if (!archive)
        return 0;
    const zip_int64_t count = lib->entryCount(archive, 0);
    // A negative count is an error and reads as 0. The cap keeps the count in an int.
    return count < 0 ? 0 : int(std::min<zip_int64_t>(count, 1 << 30));
}

QString ZipReader::entryName(int index) const
{
    if (!archive)
        return {};
    // RAW returns the name's bytes as stored, which are then decoded as UTF-8 here.
    const char* name = lib->entryName(archive, zip_uint64_t(index), ZIP_FL_ENC_RAW);
    return name ? QString::fromUtf8(name) : QString();
}

bool ZipReader::isStored(int index) const
{
    zip_stat_t stat;
    if (!archive)
        return false;
    lib->statInit(&stat);
    if (lib->statIndex(archive, zip_uint64_t(index), 0, &stat) != 0)
        return false;
    // A method libzip does not mark as valid counts as not stored.
    return (stat.valid & ZIP_STAT_COMP_METHOD) && stat.comp_method == ZIP_CM_STORE;
}

ZipReader::Status ZipReader::read(const QString& name, qint64 limit, QByteArray* out)
{
    if (!archive)
        return Status::Missing;
    // The name is looked up by its UTF-8 bytes, matched as stored. An index below 0 means no such
    // entry.
    const zip_int64_t index = lib->locate(archive, name.toUtf8().constData(), ZIP_FL_ENC_RAW);
    if (index < 0)
        return Status::Missing;
    return readIndex(int(index), limit, out);
}

ZipReader::Status ZipReader::readIndex(int index, qint64 limit, QByteArray* out)
{
    zip_stat_t stat;
    if (!archive)
        return Status::Missing;
    lib->statInit(&stat);
    if (lib->statIndex(archive, zip_uint64_t(index), 0, &stat) != 0)
        return Status::Missing;
    // What the archive says first; then what the entry really unpacks to, as
    // the archive may say less than it holds.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(limit))
        return Status::TooBig;
    // The entry is closed on every return below.
    const std::unique_ptr<zip_file_t, FileCloser> file(
        lib->openIndex(archive, zip_uint64_t(index), 0), FileCloser{lib});
    if (!file)
        return Status::Damaged;
    QByteArray data;
    constexpr qint64 kChunk = qint64(64) * 1024;
    for (;;) {
        // Up to limit + 1 bytes are read, so an entry of exactly limit can be told from a longer
        // one. With limit 100 and 101 or more bytes, data reaches 101, room becomes 0, and the
        // result is TooBig. With exactly 100, the next read of one byte returns 0 and the result
        // is Ok.
        const qint64 room = limit + 1 - data.size();
        if (room <= 0)
            return Status::TooBig;
        const qint64 want = std::min(kChunk, room);
        const qsizetype before = data.size();
        // Room is made for want bytes, then trimmed to what libzip really returned.
        data.resize(before + want);
        const zip_int64_t got = lib->read(file.get(), data.data() + before, zip_uint64_t(want));
        if (got < 0)
            return Status::Damaged;
        data.resize(before + got);
        // A read of 0 bytes ends the entry's stream.
        if (got == 0)
            break;
    }
    if (data.size() > limit)
        return Status::TooBig;
    *out = std::move(data);
    return Status::Ok;
}

std::optional<QByteArray> writeZip(const std::vector<std::pair<QString, QByteArray>>& entries,
                                   QString* why)
{
    const ZipLibrary* lib = ZipLibrary::instance();
    if (!lib) {
        *why = ZipLibrary::why();
        return std::nullopt;
    }
    ErrorText error(*lib);
    // An empty buffer source, with nothing to free, into which close writes the archive.
    zip_source_t* target = lib->sourceBufferCreate(nullptr, 0, 0, &error.error);
    if (!target) {
        *why = error.text();
        return std::nullopt;
    }
    // TRUNCATE starts the archive empty whatever the source holds.
    zip_t* archive = lib->openFromSource(target, ZIP_TRUNCATE, &error.error);
    if (!archive) {
        lib->sourceFree(target);
        *why = error.text();
        return std::nullopt;
    }
    // Kept past zip_close(), which writes into it, to read the result back.
    lib->sourceKeep(target);
    bool first = true;
    for (const auto& [name, data] : entries) {
        // Each entry's bytes are given to libzip without being handed over, so entries must stay
        // untouched until close below, which reads them.
        zip_source_t* source =
            lib->sourceBuffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t index =
            source ? lib->addFile(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8)
                   : -1;
        // On failure the source is freed only if one was made. The extra reference from sourceKeep
        // means target needs its own free after discard.
        if (index < 0) {
            if (source)
                lib->sourceFree(source);
            *why = QString::fromUtf8(lib->archiveErrorText(archive));
            lib->discard(archive);
            lib->sourceFree(target);
            return std::nullopt;
        }
        // The first entry is stored at level 0; every later one is deflated at level 9.
        lib->setCompression(archive, zip_uint64_t(index), first ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                            first ? 0 : 9);
        lib->setTime(archive, zip_uint64_t(index), kFixedTime, 0);
        first = false;
    }
    if (lib->close(archive) != 0) {
        *why = QString::fromUtf8(lib->archiveErrorText(archive));
        // When close fails the archive is still open, so it is discarded.
        lib->discard(archive);
        lib->sourceFree(target);
        return std::nullopt;
    }

    QByteArray bytes;
    zip_stat_t stat;
    lib->statInit(&stat);
    // Stat gives the written size; the source must be opened before it can be read.
    if (lib->sourceStat(target, &stat) == 0 && lib->sourceOpen(target) == 0) {
        bytes.resize(qsizetype(stat.size));
        const zip_int64_t got = lib->sourceRead(target, bytes.data(), stat.size);
        lib->sourceClose(target);
        // A short read empties bytes, which turns into the error below.
        if (got != zip_int64_t(stat.size))
            bytes.clear();
    }
    lib->sourceFree(target);
    // bytes is also empty here when the stat or the open failed.
    if (bytes.isEmpty()) {
        *why = QStringLiteral("cannot read back the archive written");
        return std::nullopt;
    }
    return bytes;
}
