// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/answerwords.h"
#include "catalogue/puzzlecatalogue.h"
#include "puzzlefile/puzzlefile.h"
#include "puzzlefile/puzzlelimits.h"
#include "puzzlefile/ziparchive.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <functional>

#include <sys/stat.h>

namespace {

using Entries = std::vector<std::pair<QString, QByteArray>>;
using Edit = std::function<void(QJsonObject&)>;

// A red square of 10 x 10 pixels, the picture the good manifest names as reveal.svg; its size
// matches the manifest's picture.size, so the good file passes the picture checks as it stands.
const QByteArray kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                        R"(<rect width="10" height="10" fill="red"/></svg>)";

// Builds the JSON list of whole numbers that every place, size and rectangle in a manifest takes;
// numbers({1200, 3720}) gives [1200, 3720].
QJsonArray numbers(std::initializer_list<int> values)
{
    QJsonArray out;
    for (int v : values)
        out.append(v);
    return out;
}

// The smallest good puzzle: three dots, one word, an SVG picture.
QJsonObject goodManifest()
{
    // Every row starts from a fresh copy of this object, so each field here must stay inside the
    // reader's limits for a row's single change to be the only fault; places are in twips, the
    // picture size in pixels.
    return QJsonObject{
        {"version", 1},
        {"numbering", "crescendo"},
        {"answers", QJsonArray{"casa"}},
        {"dots", QJsonArray{numbers({1200, 3720}), numbers({2640, 1920}), numbers({5880, 1920})}},
        {"title", numbers({1680, 240})},
        {"sidePanel", numbers({8280, 1080})},
        {"peekButton", numbers({9480, 120})},
        {"picture", QJsonObject{{"file", "reveal.svg"},
                                {"size", numbers({10, 10})},
                                {"rect", numbers({720, 2040, 150, 150})},
                                {"stretch", true}}},
    };
}

// A writer failure ends the whole run at once, since a row built from a missing archive would test
// nothing; otherwise the bytes come back exactly as written.
QByteArray archive(const Entries& entries)
{
    QString why;
    const std::optional<QByteArray> bytes = writeZip(entries, &why);
    if (!bytes)
        qFatal("cannot write a test archive: %s", qPrintable(why));
    return *bytes;
}

// Indented text, as QJsonDocument writes by default; withRawField depends on that layout, with
// each top-level field on a line of its own as "key": value.
QByteArray json(const QJsonObject& manifest)
{
    return QJsonDocument(manifest).toJson();
}

// A puzzle file with the good manifest changed by edit, and these pictures.
QByteArray puzzle(const Edit& edit = {}, const Entries& pictures = {{"reveal.svg", kSvg}})
{
    // The manifest is rebuilt on each call, so one row's edit never carries into another row.
    QJsonObject manifest = goodManifest();
    if (edit)
        edit(manifest);
    // mimetype first and the manifest second, the order the reader expects; the rows that break
    // that order build their archives by hand instead.
    Entries entries{{"mimetype", "application/x-plimbora"}, {"manifest.json", json(manifest)}};
    // Pictures follow the two fixed entries in the order given; an empty list gives a file whose
    // manifest names a picture that is not there.
    entries.insert(entries.end(), pictures.begin(), pictures.end());
    return archive(entries);
}

// The same, with another picture in place of the SVG.
QByteArray withPicture(const QString& name, const QByteArray& data)
{
    // Only picture.file changes; size, rectangle and stretch stay those of the good manifest, so a
    // row that uses this differs from the good file in its picture alone.
    return puzzle(
        [&](QJsonObject& m) {
            QJsonObject picture = m["picture"].toObject();
            picture["file"] = name;
            m["picture"] = picture;
        },
        {{name, data}});
}

QByteArray withSvg(const QByteArray& svg)
{
    // The name stays reveal.svg, so only the SVG text differs from the good file.
    return withPicture("reveal.svg", svg);
}

// Sets one field of the manifest to a value given as JSON text, which may be
// what QJsonObject cannot hold (1e999).
QByteArray withRawField(const QString& field, const QByteArray& value)
{
    // The good manifest as indented text, where the key is found as "field": with one blank after
    // the colon, the form QJsonDocument writes.
    QByteArray text = json(goodManifest());
    const QByteArray key = "\"" + field.toUtf8() + "\": ";
    // Q_ASSERT is checked only in debug builds; a field that the good manifest lacks gives a
    // negative index here.
    const qsizetype at = text.indexOf(key);
    Q_ASSERT(at >= 0);
    const qsizetype start = at + key.size();
    // The value runs to the comma or newline that ends its line at this depth.
    int depth = 0;
    qsizetype end = start;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (c == '[' || c == '{')
            ++depth;
        if (c == ']' || c == '}')
            --depth;
        // A depth below zero is the brace that closes the manifest itself, so the last field also
        // ends; commas and newlines inside a nested list are passed over. For "dots", whose list
        // spans several lines at depth one, the value ends at the comma after its closing bracket.
        if (depth < 0 || (depth == 0 && (c == ',' || c == '\n')))
            break;
    }
    // Only the old value is replaced; the key, the blank after the colon and the comma that
    // follows stay, so "dots" can be given text such as [1e999, 200] that QJsonObject could never
    // write.
    text.replace(start, end - start, value);
    // The edited text goes into the archive unparsed, so the reader sees exactly these characters.
    return archive(
        {{"mimetype", "application/x-plimbora"}, {"manifest.json", text}, {"reveal.svg", kSvg}});
}

// A solid blue image of the given size, encoded as PNG in memory; the rows use it for pictures and
// icons at and just past the pixel limits.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// Writes a smaller unpacked size for entry name into both of the archive's
// headers, as a crafted archive would, to hide how far it unpacks.
QByteArray declareSize(QByteArray bytes, const QByteArray& name, quint32 size)
{
    // Every appearance of the signature is tried, since the same four bytes may also turn up
    // inside packed data; only a header whose name field equals name is changed.
    const auto patch = [&](const QByteArray& signature, int nameOffset, int sizeOffset) {
        for (qsizetype at = bytes.indexOf(signature); at >= 0;
             at = bytes.indexOf(signature, at + 1)) {
            if (bytes.mid(at + nameOffset, name.size()) != name)
                continue;
            // ZIP fields are little-endian, so a size of 1000 is written low byte first as e8 03
            // 00 00.
            for (int i = 0; i < 4; ++i)
                bytes[at + sizeOffset + i] = char((size >> (8 * i)) & 0xff);
        }
    };
    // In a local file header the name starts at byte 30 and the unpacked size sits at byte 22.
    patch(QByteArray("PK\x03\x04", 4), 30, 22);
    // In a central directory header the name starts at byte 46 and the unpacked size sits at byte
    // 24; writing both keeps the two headers in agreement, so comparing them reveals nothing.
    patch(QByteArray("PK\x01\x02", 4), 46, 24);
    return bytes;
}

// What run prints on standard error, where libpng writes past Qt's messages.
QByteArray standardErrorOf(const std::function<void()>& run)
{
    // Holds what is written to descriptor 2 while run executes; the file is removed when this
    // function returns.
    QTemporaryFile file;
    if (!file.open())
        qFatal("no temporary file for standard error");
    // Flushing first keeps text already buffered for stderr from landing in the capture.
    std::fflush(stderr);
    // The real stderr is kept in saved so it can be put back; output written straight to the
    // descriptor, as C libraries such as libpng do, is caught along with Qt's own messages.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    run();
    // Flushed again before the swap back, so whatever run left in the stream's buffer lands in the
    // file and not on the console.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    // The writes went through a shared descriptor and left its position at the end, so reading
    // starts again from the beginning.
    file.seek(0);
    return file.readAll();
}

// The CRC-32 of a PNG chunk's type and data.
quint32 crc32(const QByteArray& bytes)
{
    // Bitwise CRC-32 in its reflected form, starting from all ones and inverted at the end, as PNG
    // checksums are defined.
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        // Each byte is taken low bit first; 0 - (crc & 1) is all ones when the low bit is set and
        // zero otherwise, so the polynomial is mixed in only for a set bit, with no branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 v)
{
    // PNG stores lengths, sizes and checksums most significant byte first, so 13 becomes 00 00 00
    // 0d.
    const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

// One whole PNG chunk: its length, type, data and checksum.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    // The checksum covers the type and the data but not the length, so every chunk made here
    // passes a reader's checksum test and only its content can be at fault.
    return bigEndian(quint32(data.size())) + type + data + bigEndian(crc32(type + data));
}

QByteArray pngHeaderChunk(quint32 width, quint32 height, quint8 depth, quint8 colour)
{
    // The header's thirteen data bytes: width, height, bit depth and colour type, then
    // compression, filter and interlace methods, all three zero.
    return pngChunk("IHDR", bigEndian(width) + bigEndian(height) + char(depth) + char(colour) +
                                QByteArray(3, 0));
}

// The eight bytes every PNG file starts with.
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
// Image data that inflates to nothing.
const QByteArray kEmptyPngData =
    pngChunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));

// A PNG's signature and header, and an empty start of its data: all a reader
// sees before it decodes.
QByteArray pngHeader(quint32 width, quint32 height, quint8 depth, quint8 colour)
{
    // No pixel rows follow, so a reader that judges from the header sees the full width, height
    // and depth, while one that decodes finds the data short.
    return kPngSignature + pngHeaderChunk(width, height, depth, colour) + kEmptyPngData +
           pngChunk("IEND", {});
}

// The archive's last record made to say it holds entries entries.
QByteArray declaringEntries(QByteArray bytes, quint16 entries)
{
    // The end-of-central-directory record is searched from the end, where the writer places it; an
    // archive without one would give a negative index.
    const qsizetype at = bytes.lastIndexOf(QByteArray("PK\x05\x06", 4));
    // Bytes 8 and 10 of that record hold the entry count on this disk and the total count, both
    // little-endian; both are changed so they agree, while the directory itself still lists the
    // three real entries.
    for (const int field : {8, 10}) {
        bytes[at + field] = char(entries & 0xff);
        bytes[at + field + 1] = char(entries >> 8);
    }
    return bytes;
}

// Opens depth groups and closes them again: nested(2) is "<g><g></g></g>". Inside svgWith the svg
// root adds one more level, so nested(64) makes 65 and nested(63) makes 64.
QString nested(int depth)
{
    return QString("<g>").repeated(depth) + QString("</g>").repeated(depth);
}

// Wraps inside in an svg root of 10 x 10 that declares the xlink namespace, so the rows can use
// xlink:href in any element.
QByteArray svgWith(const QByteArray& inside)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
           R"(width="10" height="10">)" +
           inside + "</svg>";
}

} // namespace

// The reader: every kind of bad file refused with its own line, the good ones
// read whole, and the writer's output read back.
class TestPuzzleFile : public QObject {
    Q_OBJECT
private slots:
    void badFileGetsItsLine_data();
    void badFileGetsItsLine();
    void goodFileReadsWhole();
    void standardDocumentTypeIsRead_data();
    void standardDocumentTypeIsRead();
    void fileThatIsNoPuzzleFileOnDisk_data();
    void fileThatIsNoPuzzleFileOnDisk();
    void builtInPuzzleReadsBackEqual_data();
    void builtInPuzzleReadsBackEqual();
    void writerRefusesABadPuzzleAndKeepsTheOldFile();
    void everyFaultHasALineInBothLanguages();
    void linesShowNoControlCharactersFromTheFile();
};

// Catches a fault that is let through, or refused with a line that does not say
// what is wrong (or says another fault's words).
void TestPuzzleFile::badFileGetsItsLine_data()
{
    // Each row holds the whole file's bytes and the exact line that error.text() must return for
    // them.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("line");

    const QByteArray good = puzzle();
    // set replaces or adds one top-level field, remove takes one out, and setPicture changes one
    // field inside picture; each returns a whole puzzle file with that single change.
    const auto set = [](const char* field, const QJsonValue& value) {
        return puzzle([=](QJsonObject& m) { m[field] = value; });
    };
    const auto remove = [](const char* field) {
        return puzzle([=](QJsonObject& m) { m.remove(field); });
    };
    const auto setPicture = [](const char* field, const QJsonValue& value) {
        return puzzle([=](QJsonObject& m) {
            QJsonObject picture = m["picture"].toObject();
            picture[field] = value;
            m["picture"] = picture;
        });
    };
    // 52 dots in a row from 100 to 1120 twips, 20 apart, one more than the 51 a puzzle may have.
    QJsonArray dots52;
    for (int i = 0; i < 52; ++i)
        dots52.append(numbers({100 + 20 * i, 3000}));
    // Seventeen distinct words, parola0 to parola16, one past the sixteen allowed; the same list
    // also fills one language of answersByLanguage.
    QJsonArray answers17;
    for (int i = 0; i < 17; ++i)
        answers17.append(QString("parola%1").arg(i));
    // Seventeen identical short lines, one past the sixteen allowed.
    QJsonArray lines17;
    for (int i = 0; i < 17; ++i)
        lines17.append(numbers({100, 100, 200, 200}));

    // The container.
    QTest::newRow("empty") << QByteArray() << "is not a Plimbora puzzle file";
    // Picture bytes with no archive around them get the same line as an empty file.
    QTest::newRow("an SVG picture") << kSvg << "is not a Plimbora puzzle file";
    // A zip whose first entry is not mimetype is another kind of file, even though it holds a good
    // manifest.
    QTest::newRow("a zip of another kind")
        << archive({{"readme.txt", "hello"}, {"manifest.json", json(goodManifest())}})
        << "is not a Plimbora puzzle file";
    QTest::newRow("another mimetype")
        << archive({{"mimetype", "application/zip"}, {"manifest.json", json(goodManifest())}})
        << "is not a Plimbora puzzle file";
    // The right mimetype in second place is refused too, so the type is told by the first entry
    // alone.
    QTest::newRow("mimetype not first") << archive({{"manifest.json", json(goodManifest())},
                                                    {"mimetype", "application/x-plimbora"}})
                                        << "is not a Plimbora puzzle file";
    // Half a good file and a good file short of its last byte both count as damage rather than as
    // another kind of file.
    QTest::newRow("cut short") << good.left(good.size() / 2) << "is damaged or cut short";
    QTest::newRow("cut short by one byte")
        << good.left(good.size() - 1) << "is damaged or cut short";
    // Flips every bit of one byte, 20 bytes after where the name reveal.svg first appears, leaving
    // the file's length and layout as they were, so only the archive's own checks can find it.
    QByteArray flipped = good;
    flipped[flipped.indexOf("reveal.svg") + 20] =
        char(~flipped[flipped.indexOf("reveal.svg") + 20]);
    QTest::newRow("a bad byte in the picture") << flipped << "is damaged or cut short";
    // One byte over the limit; the figures in the line show that kFileBytes is 8388608.
    QTest::newRow("too big") << QByteArray(PuzzleLimits::kFileBytes + 1, 'x')
                             << "is too big (8388609 bytes); a puzzle file may hold at most "
                                "8388608 bytes";
    // The three needed entries plus fourteen extras make 17, one past the sixteen allowed.
    Entries many{{"mimetype", "application/x-plimbora"},
                 {"manifest.json", json(goodManifest())},
                 {"reveal.svg", kSvg}};
    for (int i = 0; i < 14; ++i)
        many.emplace_back(QString("extra%1.txt").arg(i), "x");
    QTest::newRow("17 entries") << archive(many)
                                << "holds 17 parts; a puzzle file holds at most 16";
    QTest::newRow("no manifest") << archive({{"mimetype", "application/x-plimbora"},
                                             {"reveal.svg", kSvg}})
                                 << "lacks its part \"manifest.json\"";
    // An empty list of pictures leaves the manifest naming reveal.svg with no such entry.
    QTest::newRow("no picture") << puzzle({}, {}) << "lacks its part \"reveal.svg\"";

    // Entries that unpack beyond their limits: said, and hidden.
    QTest::newRow("manifest unpacks too far")
        << puzzle([](QJsonObject& m) { m["padding"] = QString(70000, ' '); })
        << "has a part \"manifest.json\" larger than 65536 bytes once unpacked";
    // kPictureBytes blanks inside the svg root: with its wrapper the text is just over the limit,
    // yet blanks pack down to very little in the archive.
    const QByteArray bomb = svgWith(QByteArray(PuzzleLimits::kPictureBytes, ' '));
    QTest::newRow("picture unpacks too far")
        << withSvg(bomb) << "has a part \"reveal.svg\" larger than 8388608 bytes once unpacked";
    // The same picture, with both headers claiming 1000 bytes: the reader must stop on what
    // actually unpacks, not on what the headers declare.
    QTest::newRow("picture unpacks further than it says")
        << declareSize(withSvg(bomb), "reveal.svg", 1000)
        << "has a part \"reveal.svg\" larger than 8388608 bytes once unpacked";
    // The icon has a limit of its own, smaller than the picture's, and the line shows it as
    // 1048576 bytes.
    QTest::newRow("icon unpacks too far")
        << puzzle([](QJsonObject& m) { m["icon"] = "icon.svg"; },
                  {{"reveal.svg", kSvg},
                   {"icon.svg", svgWith(QByteArray(PuzzleLimits::kIconBytes, ' '))}})
        << "has a part \"icon.svg\" larger than 1048576 bytes once unpacked";

    // The manifest.
    QTest::newRow("manifest not JSON")
        << archive({{"mimetype", "application/x-plimbora"}, {"manifest.json", "{\"version\": 1"}})
        << "has a description (manifest.json) that cannot be read: invalid termination by number";
    // Valid JSON whose top level is a list and not an object.
    QTest::newRow("manifest a list")
        << archive({{"mimetype", "application/x-plimbora"}, {"manifest.json", "[1, 2]"}})
        << "has a description (manifest.json) that cannot be read: not a group of named fields";
    QTest::newRow("no version") << remove("version") << "does not give \"version\"";
    QTest::newRow("newer version")
        << set("version", 2)
        << "was made for a newer Plimbora (format 2; this one reads format 1 at most)";
    // Both the text "1" and the number 0 fail: the version must be a JSON number of at least 1.
    QTest::newRow("version in words")
        << set("version", "1") << "has a wrong \"version\": it must be a whole number from 1";
    QTest::newRow("version 0") << set("version", 0)
                               << "has a wrong \"version\": it must be a whole number from 1";
    QTest::newRow("numbering unknown")
        << set("numbering", "up")
        << "has a wrong \"numbering\": it must be \"crescendo\" or \"decrescendo\"";
    QTest::newRow("no numbering") << remove("numbering") << "does not give \"numbering\"";

    // Dots.
    QTest::newRow("no dots") << remove("dots") << "does not give \"dots\"";
    QTest::newRow("dots not a list")
        << set("dots", 3) << "has a wrong \"dots\": it must be a list [ ... ]";
    // Two dots fall one short of the three a puzzle needs.
    QTest::newRow("two dots") << set("dots", QJsonArray{numbers({100, 100}), numbers({200, 200})})
                              << "has 2 dots; a puzzle needs at least 3";
    QTest::newRow("52 dots, lastIndex 51")
        << set("dots", dots52) << "has 52 dots; a puzzle may have at most 51";
    // Dots are counted from 0 in the lines, so the second of three dots is "dot 1".
    QTest::newRow("dot with one number")
        << set("dots", QJsonArray{numbers({100, 100}), numbers({200}), numbers({300, 300})})
        << "has a wrong \"dot 1\": it must be a place [left, top] in twips";
    QTest::newRow("dot with a fraction")
        << withRawField("dots", "[[100, 100], [200, 200], [300.5, 300]]")
        << "has a place in \"dot 2\" that is not a whole number of twips";
    // 1e999 overflows a double; the JSON parser refuses it before any place check, so the line is
    // the parse error.
    QTest::newRow("dot infinitely far")
        << withRawField("dots", "[[100, 100], [1e999, 200], [300, 300]]")
        << "has a description (manifest.json) that cannot be read: illegal number";
    // NaN is no JSON literal, refused by the parser with the same line as the overflow.
    QTest::newRow("dot NaN")
        << withRawField("dots", "[[100, 100], [NaN, 200], [300, 300]]")
        << "has a description (manifest.json) that cannot be read: illegal number";
    // A number given as text is reported as a place that is not a whole number of twips, not as a
    // wrong type.
    QTest::newRow("dot as text") << withRawField("dots", "[[100, 100], [\"200\", 200], [300, 300]]")
                                 << "has a place in \"dot 1\" that is not a whole number of twips";
    // A left of -15 twips puts the first dot, dot 0, outside; the line gives the window's size of
    // 11880 x 8595 twips.
    QTest::newRow("dot left of the window")
        << set("dots", QJsonArray{numbers({-15, 100}), numbers({200, 200}), numbers({300, 300})})
        << "puts \"dot 0\" outside the window (11880 x 8595 twips)";
    // A left of 11700 lies inside the 11880-twip width, yet the dot is refused, so the check
    // covers the marker drawn at the dot and not the point alone.
    QTest::newRow("dot's marker past the right edge")
        << set("dots", QJsonArray{numbers({100, 100}), numbers({11700, 200}), numbers({300, 300})})
        << "puts \"dot 1\" outside the window (11880 x 8595 twips)";

    // Places, picture rectangle, lines.
    QTest::newRow("no title") << remove("title") << "does not give \"title\"";
    // A top of 3000 is inside the window's height, yet the panel is refused, so its own extent is
    // checked against the bottom edge.
    QTest::newRow("side panel past the bottom")
        << set("sidePanel", numbers({8280, 3000}))
        << "puts \"sidePanel\" outside the window (11880 x 8595 twips)";
    QTest::newRow("peek button past the right edge")
        << set("peekButton", numbers({11100, 100}))
        << "puts \"peekButton\" outside the window (11880 x 8595 twips)";
    // A width of 0 makes the rectangle empty, which has its own line, apart from the edge check.
    QTest::newRow("picture rectangle empty")
        << setPicture("rect", numbers({720, 2040, 0, 150}))
        << "has a wrong \"picture.rect\": it must be a rectangle [left, top, width, height] in "
           "twips, not empty";
    // 720 + 11500 = 12220 twips, past the 11880 of the window's width.
    QTest::newRow("picture rectangle past the edge")
        << setPicture("rect", numbers({720, 2040, 11500, 150}))
        << "puts \"picture.rect\" outside the window (11880 x 8595 twips)";
    // 0 and 4097 lie just outside the range of 1 to 4096, one on each side.
    QTest::newRow("picture size 0")
        << setPicture("size", numbers({0, 10}))
        << "has a wrong \"picture.size\": it must be a size [width, height] in pixels, from 1 to "
           "4096 each";
    QTest::newRow("picture size 4097")
        << setPicture("size", numbers({4097, 10}))
        << "has a wrong \"picture.size\": it must be a size [width, height] in pixels, from 1 to "
           "4096 each";
    QTest::newRow("stretch in words")
        << setPicture("stretch", "yes")
        << "has a wrong \"picture.stretch\": it must be true or false";
    // A name that reaches out of its folder is refused even though it ends in .svg.
    QTest::newRow("picture in a folder")
        << setPicture("file", "../reveal.svg")
        << "has a wrong \"picture.file\": it must be the name of a picture in the file, ending in "
           ".svg or .png";
    QTest::newRow("17 lines") << set("lines", lines17)
                              << "has 17 fixed lines; at most 16 are allowed";
    // An end at 9000 is past the window's height of 8595; unlike dots, lines are counted from 1 in
    // the message.
    QTest::newRow("line end outside") << set("lines", QJsonArray{numbers({100, 100, 100, 9000})})
                                      << "puts \"line 1\" outside the window (11880 x 8595 twips)";
    // 4, the text "2" and 1.5 all fail: the level must be one of the numbers 1, 2 or 3.
    QTest::newRow("level 4") << set("level", 4) << "has a wrong \"level\": it must be 1, 2 or 3";
    QTest::newRow("level in words")
        << set("level", "2") << "has a wrong \"level\": it must be 1, 2 or 3";
    QTest::newRow("level with a fraction")
        << set("level", 1.5) << "has a wrong \"level\": it must be 1, 2 or 3";
    // The labels' counting: a step of its own or letters, nothing else.
    const QString labelsLine =
        "has a wrong \"labels\": it must be {\"step\": 1, 2, 5 or 10} or {\"letters\": true}";
    // Steps of 3 and 2.5 fail, as do a bare number, an object with neither key, letters together
    // with a step, and letters given as text; all six share one line.
    QTest::newRow("labels by 3") << set("labels", QJsonObject{{"step", 3}}) << labelsLine;
    QTest::newRow("labels by 2.5") << set("labels", QJsonObject{{"step", 2.5}}) << labelsLine;
    QTest::newRow("labels as a number") << set("labels", 5) << labelsLine;
    QTest::newRow("labels empty") << set("labels", QJsonObject{}) << labelsLine;
    QTest::newRow("labels in letters by 5")
        << set("labels", QJsonObject{{"letters", true}, {"step", 5}}) << labelsLine;
    QTest::newRow("labels letters in words")
        << set("labels", QJsonObject{{"letters", "yes"}}) << labelsLine;
    // A screen variant flag given as text instead of true or false.
    QTest::newRow("screen variant in words")
        << set("screen", QJsonObject{{"firstTitleOnTop", "no"}})
        << "has a wrong \"screen.firstTitleOnTop\": it must be true or false";

    // Texts.
    QTest::newRow("no answers") << remove("answers") << "gives no answer word";
    // A missing list and an empty list give the same line.
    QTest::newRow("empty answer list") << set("answers", QJsonArray{}) << "gives no answer word";
    QTest::newRow("17 answers") << set("answers", answers17)
                                << "gives 17 answer words; at most 16 are allowed";
    // Forty-one letters, one past the forty allowed.
    QTest::newRow("answer 41 letters") << set("answers", QJsonArray{QString(41, 'a')})
                                       << "has a text in \"answers 1\" longer than 40 characters";
    // The fault lies in the second word, so the line names "answers 2": answers are counted from
    // 1.
    QTest::newRow("answer with a blank after")
        << set("answers", QJsonArray{"nave", "barca "})
        << "has a text in \"answers 2\" that is empty, starts or ends with a blank, or holds a "
           "control character";
    QTest::newRow("answer with a line break")
        << set("answers", QJsonArray{"na\nve"})
        << "has a text in \"answers 1\" that is empty, starts or ends with a blank, or holds a "
           "control character";
    QTest::newRow("empty answer")
        << set("answers", QJsonArray{""})
        << "has a text in \"answers 1\" that is empty, starts or ends with a blank, or holds a "
           "control character";
    // A number in the list is a wrong type, which has a different line from a text that is
    // malformed.
    QTest::newRow("answer a number") << set("answers", QJsonArray{7})
                                     << "has a wrong \"answers 1\": it must be a text in quotes";
    // The words in other languages: the same limits as the file's own.
    QTest::newRow("answersByLanguage a list")
        << set("answersByLanguage", QJsonArray{"ship"})
        << "has a wrong \"answersByLanguage\": it must be a group of language codes (\"en\", "
           "\"fr\", ...), at most 32";
    // Keys must be language codes, so a language's full name is refused and named in the line.
    QTest::newRow("answersByLanguage a bad code")
        << set("answersByLanguage", QJsonObject{{"English", QJsonArray{"ship"}}})
        << "has a wrong \"answersByLanguage English\": it must be a group of language codes "
           "(\"en\", \"fr\", ...), at most 32";
    QTest::newRow("answersByLanguage an empty list")
        << set("answersByLanguage", QJsonObject{{"en", QJsonArray{}}})
        << "has a wrong \"answersByLanguage en\": it must be a list of 1 to 16 words";
    // Words for another language meet the same count limit, with the same line as the file's own
    // words.
    QTest::newRow("answersByLanguage 17 words")
        << set("answersByLanguage", QJsonObject{{"fr", answers17}})
        << "gives 17 answer words; at most 16 are allowed";
    QTest::newRow("answersByLanguage a word with a blank after")
        << set("answersByLanguage", QJsonObject{{"de", QJsonArray{"Schiff", "Boot "}}})
        << "has a text in \"answersByLanguage de 2\" that is empty, starts or ends with a "
           "blank, or holds a control character";
    // Eighty-one and sixty-five letters, one past the caption's and the name's limits.
    QTest::newRow("caption 81 letters") << set("caption", QString(81, 'c'))
                                        << "has a text in \"caption\" longer than 80 characters";
    QTest::newRow("name 65 letters")
        << set("name", QString(65, 'n')) << "has a text in \"name\" longer than 64 characters";

    // Pictures.
    QTest::newRow("PNG wider than 4096")
        << withPicture("reveal.png", png(4097, 1))
        << "has a picture \"reveal.png\" of 4097 x 1 pixels; at most 4096 x 4096 are allowed";
    // The first 60 bytes of a 64 x 64 PNG: a valid start cut off before its image data.
    QTest::newRow("PNG cut short")
        << withPicture("reveal.png", png(64, 64).left(60))
        << "has a picture \"reveal.png\" that is neither a readable PNG nor a readable SVG";
    // PNG bytes under a name ending in .svg are refused, so the content must match the kind its
    // name gives.
    QTest::newRow("PNG named .svg")
        << withPicture("reveal.svg", png(8, 8))
        << "has a picture \"reveal.svg\" that is neither a readable PNG nor a readable SVG";
    QTest::newRow("SVG not well-formed")
        << withSvg("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect></svg>")
        << "has a picture \"reveal.svg\" that is neither a readable PNG nor a readable SVG";
    // Well-formed XML whose root is not svg.
    QTest::newRow("XML that is no SVG")
        << withSvg("<html><body/></html>")
        << "has a picture \"reveal.svg\" that is neither a readable PNG nor a readable SVG";
    // One line for every document type that declares anything, whatever it declares.
    const QString dtd = "has a picture \"reveal.svg\" with entities or other declarations in its "
                        "document type, "
                        "which the game does not read";
    QTest::newRow("SVG with an external entity")
        << withSvg("<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY e SYSTEM "
                   "\"file:///etc/passwd\">]><svg xmlns=\"http://www.w3.org/2000/svg\">"
                   "<text>&e;</text></svg>")
        << dtd;
    // Entities that expand into more text each time they are used.
    QTest::newRow("SVG with entities that multiply")
        << withSvg("<!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
                   "<svg xmlns=\"http://www.w3.org/2000/svg\"><text>&b;&b;</text></svg>")
        << dtd;
    // An internal subset holding only an attribute list, no entity, is refused all the same: a
    // standard public identifier does not make a subset acceptable.
    QTest::newRow("SVG document type with an internal subset")
        << withSvg("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                   "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\" "
                   "[<!ATTLIST svg onload CDATA \"x\">]>" +
                   svgWith(""))
        << dtd;
    // The entity's value holds a "]", so a reader that ends the subset at the first closing
    // bracket would miss the declaration.
    QTest::newRow("SVG document type with an entity")
        << withSvg("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                   "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\" "
                   "[<!ENTITY e \"]\">]>" +
                   svgWith("<text>&e;</text>"))
        << dtd;
    // A system identifier naming a local file or a file URL is refused, unlike the standard
    // identifiers that standardDocumentTypeIsRead accepts.
    QTest::newRow("SVG document type naming a local file")
        << withSvg("<!DOCTYPE svg SYSTEM \"/usr/share/xml/svg/svg11.dtd\">" + svgWith("")) << dtd;
    QTest::newRow("SVG document type naming a file URL")
        << withSvg("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.0//EN\" \"file:///etc/svg10.dtd\">" +
                   svgWith(""))
        << dtd;
    const QString links = "has a picture \"reveal.svg\" that refers to other files or web "
                          "addresses, which the game does not follow";
    QTest::newRow("SVG image from a path")
        << withSvg(svgWith("<image width=\"5\" height=\"5\" xlink:href=\"/etc/picture.png\"/>"))
        << links;
    QTest::newRow("SVG image from a file URL")
        << withSvg(svgWith("<image width=\"5\" height=\"5\" xlink:href=\"file:///tmp/a.png\"/>"))
        << links;
    QTest::newRow("SVG image from the web")
        << withSvg(svgWith("<image width=\"5\" height=\"5\" href=\"https://example.org/a.png\"/>"))
        << links;
    // Embedded data counts as a link as well: a picture may use nothing beyond its own text.
    QTest::newRow("SVG image as data")
        << withSvg(svgWith("<image width=\"5\" height=\"5\" xlink:href=\"data:image/png;base64,"
                           "iVBORw0KGgo=\"/>"))
        << links;
    // A use aimed into another file; only references that begin with "#" stay inside the picture.
    QTest::newRow("SVG use of another file")
        << withSvg(svgWith("<use xlink:href=\"other.svg#shape\"/>")) << links;
    QTest::newRow("SVG fill from elsewhere")
        << withSvg(svgWith("<rect width=\"5\" height=\"5\" fill=\"url(other.svg#g)\"/>")) << links;
    // url() inside a style, with blanks and quotes inside the brackets, is still caught.
    QTest::newRow("SVG style with a link")
        << withSvg(svgWith("<rect width=\"5\" height=\"5\" style=\"fill: url( 'x.svg#g' )\"/>"))
        << links;
    QTest::newRow("SVG style sheet importing")
        << withSvg(svgWith("<style>@import \"other.css\";</style>")) << links;
    QTest::newRow("SVG style sheet instruction")
        << withSvg("<?xml-stylesheet href=\"style.css\"?>" + svgWith("")) << links;
    // nested(64) inside the root makes 65 levels, one past the 64 allowed.
    QTest::newRow("SVG nested 65 deep")
        << withSvg(svgWith(nested(64).toUtf8()))
        << "has a picture \"reveal.svg\" nested deeper than 64 levels or with more than 100000 "
           "elements";
    // Ten groups, each drawing the one before ten times: a few lines drawn out
    // into ten billion elements.
    QByteArray multiplying = "<g id=\"u0\"><rect width=\"1\" height=\"1\"/></g>";
    for (int level = 1; level <= 10; ++level)
        multiplying += QStringLiteral("<g id=\"u%1\">").arg(level).toUtf8() +
                       QStringLiteral("<use href=\"#u%1\"/>").arg(level - 1).toUtf8().repeated(10) +
                       "</g>";
    QTest::newRow("SVG whose uses multiply")
        << withSvg(svgWith(multiplying))
        << "has a picture \"reveal.svg\" nested deeper than 64 levels or with more than 100000 "
           "elements";
    // a and b draw each other; the blank before #a must not keep the cycle from being found.
    QTest::newRow("SVG whose use draws itself")
        << withSvg(svgWith("<g id=\"a\"><use xlink:href=\"#b\"/></g><g id=\"b\"><use "
                           "xlink:href=\" #a\"/></g>"))
        << "has a picture \"reveal.svg\" nested deeper than 64 levels or with more than 100000 "
           "elements";
    // Links c0 to c64 each use the next, ending at the rect c65: 65 uses in a chain, one more than
    // the 64 that goodFileReadsWhole accepts.
    QByteArray chain;
    for (int link = 0; link < 65; ++link)
        chain += QStringLiteral("<g id=\"c%1\"><use href=\"#c%2\"/></g>")
                     .arg(link)
                     .arg(link + 1)
                     .toUtf8();
    QTest::newRow("SVG with a chain of 65 uses")
        << withSvg(svgWith(chain + "<rect id=\"c65\" width=\"1\" height=\"1\"/>"))
        << "has a picture \"reveal.svg\" nested deeper than 64 levels or with more than 100000 "
           "elements";
    // 100000 empty groups plus the svg root make 100001 elements.
    QTest::newRow("SVG of 100001 elements")
        << withSvg(svgWith(QByteArray("<g/>").repeated(100000)))
        << "has a picture \"reveal.svg\" nested deeper than 64 levels or with more than 100000 "
           "elements";
    // The common start of the cost lines; each row adds the figure that went over.
    const QString costly = "has a picture \"reveal.svg\" that the game will not draw: ";
    QByteArray rules;
    // Each of the 3000 rules has two selectors, counted as 6000 rules; the 400 rects, the root and
    // the style element make the 402 elements.
    for (int i = 0; i < 3000; ++i)
        rules += ".c" + QByteArray::number(i) + ",.d" + QByteArray::number(i) + "{fill:red}";
    QTest::newRow("SVG style sheet of many rules over many elements")
        << withSvg(
               svgWith("<style>" + rules + "</style>" +
                       QByteArray("<rect class=\"c1\" width=\"1\" height=\"1\"/>").repeated(400)))
        << costly + "6000 style rules over 402 elements";
    // 10001 rules of one selector each; the two elements are the root and the style element.
    QTest::newRow("SVG style sheet of 10001 rules")
        << withSvg(svgWith("<style>" + QByteArray(".a{fill:red}").repeated(10001) + "</style>"))
        << costly + "10001 style rules over 2 elements";
    // g0 to g16 each refer to the next and g17 ends the chain: 17 references, one more than 16.
    QByteArray gradients;
    for (int i = 0; i < 17; ++i)
        gradients +=
            QStringLiteral("<linearGradient id=\"g%1\" href=\"#g%2\"/>").arg(i).arg(i + 1).toUtf8();
    const QString chained = costly + "gradients or patterns that refer to one another more than 16 "
                                     "deep or in a circle";
    QTest::newRow("SVG gradients in a chain of 17")
        << withSvg(svgWith(gradients + "<linearGradient id=\"g17\"><stop/></linearGradient>"))
        << chained;
    // Two gradients of different kinds refer to each other, one by xlink:href and one by href, so
    // both link forms are followed.
    QTest::newRow("SVG gradients in a circle")
        << withSvg(svgWith("<radialGradient id=\"a\" xlink:href=\"#b\"/>"
                           "<linearGradient id=\"b\" href=\"#a\"/>"))
        << chained;
    const QString sizeless = costly + "its size is not finite, or too small or too large to draw";
    // A viewBox of 1e-30 square here and one of 1e308 wide below both fail the one size check.
    QTest::newRow("SVG viewBox too small to scale")
        << withSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1e-30 1e-30">)"
                   R"(<rect width="1" height="1"/></svg>)")
        << sizeless;
    QTest::newRow("SVG viewBox too wide to scale")
        << withSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-1e308 0 1e308 10">)"
                   R"(<rect width="1" height="1"/></svg>)")
        << sizeless;
    // 4000 segments whose x swings between 0 and 10 and whose y steps by 7 modulo 10, so the path
    // crosses the whole 10 x 10 picture again and again.
    QByteArray zigzag = "M0 0";
    for (int i = 0; i < 4000; ++i)
        zigzag += " L" + QByteArray::number(i % 2 * 10) + " " + QByteArray::number(i * 7 % 10);
    // Only the start of the line is given; badFileGetsItsLine matches it as a prefix because it
    // ends in "costs".
    QTest::newRow("SVG path zigzagging across the whole picture")
        << withSvg(svgWith("<path d=\"" + zigzag + "\"/>"))
        << costly + "one paint at the board's size costs";
    // "Plimbora? " is ten characters, so 400 copies make 4000 and the tspan's "!" makes 4001,
    // counting text across nested elements.
    QTest::newRow("SVG of 4001 letters")
        << withSvg(svgWith("<text y=\"5\">" + QByteArray("Plimbora? ").repeated(400) +
                           "<tspan>!</tspan></text>"))
        << costly + "4001 letters of text; a picture may hold at most 4000";
    // Colour type 6 has four channels; at 16 bits each, 4096 x 4096 x 4 x 2 bytes is 128 MiB,
    // twice the 64 MiB limit, known from the header before any decoding.
    QTest::newRow("PNG of 16 bits a channel, 4096 x 4096")
        << withPicture("reveal.png", pngHeader(4096, 4096, 16, 6))
        << "has a picture \"reveal.png\" that the game will not draw: it takes 128 MiB once "
           "decoded; a picture may take at most 64 MiB";
    // Each chunk whole, so that only libpng itself finds these: it would say so
    // on the console, past the game's messages.
    const QString unreadablePng =
        "has a picture \"reveal.png\" that is neither a readable PNG nor a readable SVG";
    // The data chunk comes before the header chunk, each with a correct checksum.
    QTest::newRow("PNG with its data before its header")
        << withPicture("reveal.png", kPngSignature + kEmptyPngData + pngHeaderChunk(4, 4, 8, 2) +
                                         pngChunk("IEND", {}))
        << unreadablePng;
    // The header promises 4 x 4 pixels, but the data inflates to nothing.
    QTest::newRow("PNG whose data falls short of its rows")
        << withPicture("reveal.png", pngHeader(4, 4, 8, 2)) << unreadablePng;
    // The end record claims 60000 entries while the archive holds three; the line gives the
    // declared count.
    QTest::newRow("directory that says 60000 entries")
        << declaringEntries(puzzle(), 60000) << "holds 60000 parts; a puzzle file holds at most 16";
}

void TestPuzzleFile::badFileGetsItsLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, line);
    // The fuzz target's seed corpus is these files (tests/fuzz/corpus, made with
    // PLIMBORA_FUZZ_CORPUS=that folder), all but the few too large to seed it.
    if (const QString corpus = qEnvironmentVariable("PLIMBORA_FUZZ_CORPUS");
        !corpus.isEmpty() && bytes.size() <= qsizetype(64) * 1024) {
        // Seed names come from the row's tag, lowercased with each run of other characters made
        // one dash: "17 entries" becomes bad-17-entries.plimbora.
        QString name = QString::fromUtf8(QTest::currentDataTag()).toLower();
        name.replace(QRegularExpression("[^a-z0-9]+"), "-");
        QFile seed(QDir(corpus).filePath("bad-" + name + ".plimbora"));
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write(bytes);
    }
    // parsePuzzle fills error; for every row, read must stay empty.
    PuzzleFileError error;
    std::optional<PuzzleDefinition> read;
    // Standard error is captured around the parse alone, so a warning printed by libpng makes the
    // empty check below fail with its text.
    const QByteArray printed = standardErrorOf([&] { read = parsePuzzle(bytes, &error); });
    QVERIFY(!read);
    // The file's one line is the game's to say: nothing beside it on the console.
    QVERIFY2(printed.isEmpty(), printed.constData());
    // A cost counted at paint is named with its figure, which the row leaves out.
    if (line.endsWith(QLatin1String("costs")))
        QVERIFY2(error.text().startsWith(line), qPrintable(error.text()));
    else
        QCOMPARE(error.text(), line);
}

// Catches a good file refused for a reason that does not hold, or read with a
// field lost or mixed up.
void TestPuzzleFile::goodFileReadsWhole()
{
    // The most a file may hold, at each limit, and links inside the picture.
    QJsonArray dots;
    // i runs from 0 to kMaxLastIndex inclusive, so the file holds the most dots allowed; the last
    // at 200 x 50 = 10000 twips fits the window's width.
    for (int i = 0; i <= PuzzleLimits::kMaxLastIndex; ++i)
        dots.append(numbers({200 * i, 8595 - 255}));
    // Uses too: a chain of 64, and a group drawn ten times of a group drawn ten times.
    QByteArray uses;
    // Links c0 to c63 ending at the rect c64: the longest chain allowed, one short of the 65 that
    // is refused.
    for (int link = 0; link < 64; ++link)
        uses += QStringLiteral("<g id=\"c%1\"><use href=\"#c%2\"/></g>")
                    .arg(link)
                    .arg(link + 1)
                    .toUtf8();
    uses += "<rect id=\"c64\" width=\"1\" height=\"1\"/>";
    // Ten uses of r inside ten, then ten uses of ten: 100 copies of the rect, well under the
    // element limit.
    uses += "<g id=\"ten\">" + QByteArray("<use href=\"#r\"/>").repeated(10) + "</g>" +
            QByteArray("<use href=\"#ten\"/>").repeated(10);
    // nested(63) inside the root reaches 64 levels, the deepest allowed; the gradient fill and the
    // use of #r are references inside the picture, which are accepted.
    const QByteArray svg =
        svgWith(nested(63).toUtf8() +
                "<defs><linearGradient id=\"g\"><stop offset=\"0\"/></linearGradient></defs>"
                "<rect id=\"r\" width=\"5\" height=\"5\" style=\"fill: url(#g)\"/>"
                "<use xlink:href=\"#r\"/>" +
                uses);
    // One file at every limit at once: 51 dots, an 80-letter caption, a 40-letter answer, an
    // accented word, places at the window's edges, a picture 4096 pixels wide and an icon 4096
    // pixels wide.
    const QByteArray bytes = puzzle(
        [&](QJsonObject& m) {
            m["dots"] = dots;
            m["numbering"] = "decrescendo";
            m["caption"] = QString(80, 'c');
            m["name"] = "Barca";
            m["answers"] = QJsonArray{"nave", "barca", "perché", QString(40, 'a')};
            // Any well-formed language code is taken, not only the game's own languages, as sw
            // shows.
            m["answersByLanguage"] =
                QJsonObject{{"en", QJsonArray{"boat", "ship"}}, {"sw", QJsonArray{"mashua"}}};
            m["title"] = numbers({11880 - 4815, 8595 - 640});
            m["sidePanel"] = numbers({11880 - 3375, 8595 - 5895});
            m["peekButton"] = numbers({0, 0});
            // One line corner to corner across the whole window, which lies inside it, and one
            // short line.
            m["lines"] = QJsonArray{numbers({0, 0, 11880, 8595}), numbers({1, 2, 3, 4})};
            m["icon"] = "icon.png";
            m["screen"] = QJsonObject{{"dotLabelsOverPicture", true}};
            // This picture object has no "stretch", and the check below shows that a missing
            // stretch reads as false.
            m["picture"] = QJsonObject{{"file", "reveal.svg"},
                                       {"size", numbers({4096, 1})},
                                       {"rect", numbers({0, 0, 11880, 8595})}};
            // An unknown field is accepted and left unread, as is the extra thumbnail.png entry.
            m["later"] = "a field of a later version";
        },
        {{"reveal.svg", svg}, {"icon.png", png(4096, 2)}, {"thumbnail.png", png(1, 1)}});

    if (const QString corpus = qEnvironmentVariable("PLIMBORA_FUZZ_CORPUS"); !corpus.isEmpty()) {
        QFile seed(QDir(corpus).filePath("good-at-every-limit.plimbora"));
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write(bytes);
    }
    PuzzleFileError error;
    const std::optional<PuzzleDefinition> read = parsePuzzle(bytes, &error);
    QVERIFY2(read, qPrintable(error.text()));
    QCOMPARE(error.code, PuzzleFileError::Code::None);
    // lastIndex is the dot count minus one, so 51 dots give 50.
    QCOMPARE(read->lastIndex(), 50);
    QCOMPARE(read->dots[50], QPoint(10000, 8595 - 255));
    QCOMPARE(read->numberingOrder, NumberingOrder::Decrescendo);
    QCOMPARE(read->caption, QString(80, 'c'));
    QCOMPARE(read->screenName, "Barca");
    // The first word becomes answerWord and the rest, in order, become otherAnswers.
    QCOMPARE(read->answerWord, "nave");
    QCOMPARE(read->otherAnswers, (QStringList{"barca", "perché", QString(40, 'a')}));
    QCOMPARE(read->answersByLanguage.value("en"), (QStringList{"boat", "ship"}));
    QCOMPARE(read->answersByLanguage.value("sw"), QStringList{"mashua"});
    // A language the file has words for takes them; another takes the file's own.
    QCOMPARE(AnswerWords::forLanguage(*read, "en"), (QStringList{"boat", "ship"}));
    // The file has no words for "de", so all four of its own words are returned.
    QCOMPARE(AnswerWords::forLanguage(*read, "de"),
             (QStringList{"nave", "barca", "perché", QString(40, 'a')}));
    QCOMPARE(read->titlePosition, QPoint(11880 - 4815, 8595 - 640));
    QCOMPARE(read->sidePanelPosition, QPoint(11880 - 3375, 8595 - 5895));
    QCOMPARE(read->peekButtonPosition, QPoint(0, 0));
    QCOMPARE(read->extraLines, (std::vector<QLine>{{0, 0, 11880, 8595}, {1, 2, 3, 4}}));
    QCOMPARE(read->revealPictureSize, QSize(4096, 1));
    QCOMPARE(read->revealRect, QRect(0, 0, 11880, 8595));
    QCOMPARE(read->revealStretch, false);
    QCOMPARE(read->revealPictureData, svg);
    // A file puzzle carries its picture and icon as bytes in the data fields, leaving the path
    // fields empty.
    QVERIFY(read->revealPicture.isEmpty());
    QCOMPARE(read->windowIconData, png(4096, 2));
    QVERIFY(read->windowIcon.isEmpty());
    // Only dotLabelsOverPicture was set in "screen", so only that one flag reads true.
    QCOMPARE(read->variant, (ScreenVariant{false, false, true, false}));

    // Without the fields that may be left out: their defaults.
    const std::optional<PuzzleDefinition> plain = parsePuzzle(puzzle());
    QVERIFY(plain);
    // With no caption and no name given, they read as "crescendo" and "Puzzle".
    QCOMPARE(plain->caption, "crescendo");
    QCOMPARE(plain->screenName, "Puzzle");
    QVERIFY(plain->otherAnswers.isEmpty());
    QVERIFY(plain->extraLines.empty());
    QVERIFY(!plain->hasWindowIcon());
    QCOMPARE(plain->variant, ScreenVariant{});
    // goodManifest sets stretch to true itself, unlike the full file above, where it was left out.
    QCOMPARE(plain->revealStretch, true);
}

void TestPuzzleFile::standardDocumentTypeIsRead_data()
{
    QTest::addColumn<QByteArray>("prologue");
    QTest::newRow("SVG 1.0") << QByteArray(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.0//EN\"\n"
        "\"http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd\">\n");
    // The standard SVG 1.1 identifier with its system identifier in single quotes, which XML
    // allows as well as double quotes.
    QTest::newRow("SVG 1.1") << QByteArray("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                                           "'http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd'>");
    // A document type that gives only the root's name.
    QTest::newRow("name alone") << QByteArray("<!DOCTYPE svg>");
}

// Catches the standard document type of older drawing programs refused,
// though it declares nothing and nothing is fetched for it.
void TestPuzzleFile::standardDocumentTypeIsRead()
{
    QFETCH(QByteArray, prologue);
    // The prologue comes before the svg root; the stored data must be the very same bytes,
    // prologue included.
    const QByteArray svg = prologue + svgWith("<rect width=\"5\" height=\"5\"/>");
    PuzzleFileError error;
    const std::optional<PuzzleDefinition> read = parsePuzzle(withSvg(svg), &error);
    QVERIFY2(read, qPrintable(error.text()));
    QCOMPARE(read->revealPictureData, svg);
}

// Catches a reader that opens what it should not (and blocks on a pipe), or
// reads past the limit because the file grew.
void TestPuzzleFile::fileThatIsNoPuzzleFileOnDisk_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");
    QTest::newRow("missing") << "missing"
                             << "cannot be read: no such file";
    QTest::newRow("a folder") << "folder"
                              << "cannot be read: not a regular file";
    // A FIFO with no writer would keep an open for reading waiting forever, so it must be refused
    // by its type.
    QTest::newRow("a pipe") << "pipe"
                            << "cannot be read: not a regular file";
    // /dev/zero never ends, so it must be refused as not a regular file rather than read up to the
    // limit.
    QTest::newRow("a device") << "device"
                              << "cannot be read: not a regular file";
    QTest::newRow("too big") << "big"
                             << "is too big (8388609 bytes); a puzzle file may hold at most "
                                "8388608 bytes";
    QTest::newRow("good, with spaces and accents in its name") << "good"
                                                               << "";
}

void TestPuzzleFile::fileThatIsNoPuzzleFileOnDisk()
{
    QFETCH(QString, kind);
    QFETCH(QString, line);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A name with a blank and an accented letter, to check that the path reaches the file system
    // encoded as it should be.
    QString path = dir.filePath("la mia città.plimbora");
    if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("la mia città.plimbora"));
    } else if (kind == "pipe") {
        // mkfifo returns 0 on success; only the owner may read or write.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "device") {
        path = "/dev/zero";
    } else if (kind == "big" || kind == "good") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kind == "big" ? QByteArray(PuzzleLimits::kFileBytes + 1, 'x') : puzzle());
    }
    PuzzleFileError error;
    const std::optional<PuzzleDefinition> read = readPuzzleFile(path, &error);
    // A result must exist exactly when no line is expected, and a good file's error then reads "is
    // a good puzzle".
    QCOMPARE(bool(read), line.isEmpty());
    QCOMPARE(error.text(), line.isEmpty() ? QString("is a good puzzle") : line);
}

// Catches a field that the writer leaves out or the reader puts back wrong, for
// every built-in puzzle.
void TestPuzzleFile::builtInPuzzleReadsBackEqual_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("counting"); // its own labels; empty: none
    // A few carry a counting of their own, the plain one among them.
    const QStringList countings{"5", "letters", "1", "10"};
    for (int i = 0; i < PuzzleCatalogue::count(); ++i)
        QTest::newRow(qPrintable(PuzzleCatalogue::row(i).screenName)) << i << countings.value(i);
}

void TestPuzzleFile::builtInPuzzleReadsBackEqual()
{
    QFETCH(int, index);
    QFETCH(QString, counting);
    PuzzleDefinition row = PuzzleCatalogue::row(index);
    if (!counting.isEmpty())
        row.counting = DotCounting::fromText(counting);
    PuzzleFileError error;
    const std::optional<QByteArray> bytes = serialisePuzzle(row, &error);
    QVERIFY2(bytes, qPrintable(error.text()));
    // Told by its first bytes, as the desktop's file type tells it.
    QVERIFY(bytes->startsWith("PK\x03\x04"));
    // A local header's name starts at byte 30: "mimetype" is 8 bytes and its stored content 22
    // more, so 30 bytes from there read as one string, which holds only when that entry is stored
    // unpacked with no extra field.
    QCOMPARE(bytes->mid(30, 30), "mimetypeapplication/x-plimbora");
    // The same puzzle gives the same bytes.
    QCOMPARE(serialisePuzzle(row), bytes);

    const std::optional<PuzzleDefinition> read = parsePuzzle(*bytes, &error);
    QVERIFY2(read, qPrintable(error.text()));
    QCOMPARE(read->screenName, row.screenName);
    QCOMPARE(read->caption, row.caption);
    QCOMPARE(read->numberingOrder, row.numberingOrder);
    QCOMPARE(read->dots, row.dots);
    QCOMPARE(read->answerWord, row.answerWord);
    QCOMPARE(read->otherAnswers, row.otherAnswers);
    // A built-in puzzle written out carries its words in the four other languages.
    QCOMPARE(read->answersByLanguage.keys(), QStringList({"de", "en", "es", "fr"}));
    for (const QString& language : read->answersByLanguage.keys())
        QCOMPARE(read->answersByLanguage[language], AnswerWords::builtIn(row.screenName, language));
    QCOMPARE(read->titlePosition, row.titlePosition);
    QCOMPARE(read->sidePanelPosition, row.sidePanelPosition);
    QCOMPARE(read->peekButtonPosition, row.peekButtonPosition);
    QCOMPARE(read->revealPictureSize, row.revealPictureSize);
    QCOMPARE(read->revealRect, row.revealRect);
    QCOMPARE(read->revealStretch, row.revealStretch);
    QCOMPARE(read->extraLines, row.extraLines);
    QCOMPARE(read->variant, row.variant);
    QCOMPARE(read->counting, row.counting);
    // A built-in puzzle names its picture by path; the bytes read back must equal that file's
    // contents.
    QFile picture(row.revealPicture);
    QVERIFY(picture.open(QIODevice::ReadOnly));
    QCOMPARE(read->revealPictureData, picture.readAll());
    QCOMPARE(read->hasWindowIcon(), row.hasWindowIcon());
    if (row.hasWindowIcon()) {
        QFile icon(row.windowIcon);
        QVERIFY(icon.open(QIODevice::ReadOnly));
        QCOMPARE(read->windowIconData, icon.readAll());
    }
}

// Catches a writer that writes a puzzle the reader refuses, or that leaves a
// half-written or emptied file behind when it fails.
void TestPuzzleFile::writerRefusesABadPuzzleAndKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("casa.plimbora");
    // A good file written first, which the failed write below must leave as it is.
    QVERIFY(writePuzzleFile(PuzzleCatalogue::row(0), path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    PuzzleDefinition bad = PuzzleCatalogue::row(1);
    // resize appends dots at (100, 100) until there are 52, one past the limit.
    bad.dots.resize(52, QPoint(100, 100));
    PuzzleFileError error;
    QVERIFY(!writePuzzleFile(bad, path, &error));
    QCOMPARE(error.text(), "has 52 dots; a puzzle may have at most 51");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();

    // A folder that does not exist makes the write fail with CannotWrite, and the line goes on
    // after "cannot be written: " with the reason.
    QVERIFY(!writePuzzleFile(PuzzleCatalogue::row(1), dir.filePath("no/such/folder/x.plimbora"),
                             &error));
    QCOMPARE(error.code, PuzzleFileError::Code::CannotWrite);
    QVERIFY(error.text().startsWith("cannot be written: "));
}

// Catches a fault whose line was forgotten in one language (the message box
// would show an empty line) or left untranslated.
void TestPuzzleFile::everyFaultHasALineInBothLanguages()
{
    using Code = PuzzleFileError::Code;
    // Walks every code by number from None to CannotWrite, which counts on the codes being
    // consecutive with CannotWrite last.
    for (int code = int(Code::None); code <= int(Code::CannotWrite); ++code) {
        // Four arguments fill any placeholder a line may have, so a '%' left in the English text
        // is a placeholder that no argument reached.
        const PuzzleFileError error{Code(code), {"a", "b", "c", "d"}};
        QVERIFY2(!error.text().isEmpty(), qPrintable(QString::number(code)));
        QVERIFY2(!error.italianText().isEmpty(), qPrintable(QString::number(code)));
        // The two texts must differ, so an Italian line copied from the English one is caught.
        QVERIFY2(error.text() != error.italianText(), qPrintable(error.text()));
        QVERIFY2(!error.text().contains('%'), qPrintable(error.text()));
    }
    const PuzzleFileError dots{Code::TooManyDots, {"52", "51"}};
    // The arguments fill the line in order: the first is the dot count, the second the limit.
    QCOMPARE(dots.italianText(), "ha 52 punti; un gioco ne può avere al massimo 51");
}

// Catches a file that writes terminal escapes, or placeholders that a later
// argument fills, into the line printed about it.
void TestPuzzleFile::linesShowNoControlCharactersFromTheFile()
{
    const QByteArray bytes = puzzle([](QJsonObject& m) {
        QJsonObject picture = m["picture"].toObject();
        // The name holds a terminal escape sequence and a %2 placeholder; this fault's line names
        // no file at all, so none of it may leak into the text.
        picture["file"] = "\x1b]0;owned\x07%2.svg";
        m["picture"] = picture;
    });
    PuzzleFileError error;
    QVERIFY(!parsePuzzle(bytes, &error));
    const QString line = error.text();
    QVERIFY(std::none_of(line.begin(), line.end(),
                         [](QChar c) { return c.category() == QChar::Other_Control; }));
    QCOMPARE(line, "has a wrong \"picture.file\": it must be the name of a picture in the "
                   "file, ending in .svg or .png");
    // A line that does name the part: the escape character shows as '?', and the %1 in the name
    // stays as text, not filled by a later argument.
    const PuzzleFileError named{PuzzleFileError::Code::EntryMissing, {"\x1b[2J%1.svg"}};
    QCOMPARE(named.text(), "lacks its part \"?[2J%1.svg\"");
}

// Only a QCoreApplication is created: these tests read and write bytes and images in memory, and
// nothing here opens a window.
QTEST_GUILESS_MAIN(TestPuzzleFile)
#include "tst_puzzlefile.moc"
