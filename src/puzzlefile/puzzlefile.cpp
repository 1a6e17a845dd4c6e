// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzlefile.h"

#include "puzzlelimits.h"
#include "svgguard.h"
#include "ziparchive.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cmath>

namespace {

using Code = PuzzleFileError::Code;

const QString kMimetypeEntry = QStringLiteral("mimetype");
const QString kManifestEntry = QStringLiteral("manifest.json");
// How every puzzle file starts: a zip entry's header, then at byte 30 the name
// and content of its stored first entry.
bool startsLikeAPuzzle(const QByteArray& bytes)
{
    return bytes.startsWith("PK\x03\x04") &&
           bytes.mid(30, 30) == QByteArray("mimetype") + PuzzleFile::kMimeType;
}

// The first fault found while reading; later checks are skipped once one is set.
class Faults {
public:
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

QString number(qint64 value)
{
    return QString::number(value);
}

bool isPng(const QByteArray& data)
{
    return data.startsWith("\x89PNG\r\n\x1a\n");
}

// A whole, finite number of twips from lowest to highest.
bool readTwips(const QJsonValue& value, const QString& field, int lowest, int highest, int* out,
               Faults& faults)
{
    if (!value.isDouble())
        return faults.fail(Code::NotWholeNumber, {field});
    const double twips = value.toDouble();
    if (!std::isfinite(twips) || std::floor(twips) != twips)
        return faults.fail(Code::NotWholeNumber, {field});
    if (twips < lowest || twips > highest)
        return faults.fail(Code::OutsideBoard, {field, number(PuzzleLimits::kBoardWidth),
                                                number(PuzzleLimits::kBoardHeight)});
    *out = int(twips);
    return true;
}

// A list of exactly count whole numbers of twips.
bool readNumbers(const QJsonValue& value, const QString& field, const char* kind, int count,
                 std::array<int, 4>* out, Faults& faults)
{
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != count)
        return faults.fail(Code::FieldInvalid, {field, QLatin1String(kind)});
    for (int i = 0; i < count; ++i) {
        const int highest = i % 2 == 0 ? PuzzleLimits::kBoardWidth : PuzzleLimits::kBoardHeight;
        if (!readTwips(array[i], field, 0, highest, &(*out)[std::size_t(i)], faults))
            return false;
    }
    return true;
}

// A place for a control of this size (in twips), wholly inside the board.
bool readPlace(const QJsonObject& manifest, const QString& field, QSize size, QPoint* out,
               Faults& faults)
{
    if (!manifest.contains(field))
        return faults.fail(Code::FieldMissing, {field});
    std::array<int, 4> xy{};
    if (!readNumbers(manifest[field], field, "point", 2, &xy, faults))
        return false;
    if (xy[0] + size.width() > PuzzleLimits::kBoardWidth ||
        xy[1] + size.height() > PuzzleLimits::kBoardHeight)
        return faults.fail(Code::OutsideBoard, {field, number(PuzzleLimits::kBoardWidth),
                                                number(PuzzleLimits::kBoardHeight)});
    *out = QPoint(xy[0], xy[1]);
    return true;
}

// One line of text: not empty, no blank at either end, no control character.
bool readText(const QJsonValue& value, const QString& field, int longest, QString* out,
              Faults& faults)
{
    if (!value.isString())
        return faults.fail(Code::FieldInvalid, {field, QStringLiteral("text")});
    const QString text = value.toString();
    if (text.size() > longest)
        return faults.fail(Code::TextTooLong, {field, number(longest)});
    const bool controls = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
               c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph;
    });
    if (text.isEmpty() || text.trimmed() != text || controls)
        return faults.fail(Code::TextInvalid, {field});
    *out = text;
    return true;
}

bool readTruth(const QJsonObject& object, const QString& key, const QString& field, bool* out,
               Faults& faults)
{
    if (!object.contains(key))
        return true;
    if (!object[key].isBool())
        return faults.fail(Code::FieldInvalid, {field, QStringLiteral("truth")});
    *out = object[key].toBool();
    return true;
}

// The name of a picture entry: plain, ending in .svg or .png.
bool readEntryName(const QJsonValue& value, const QString& field, QString* out, Faults& faults)
{
    const QString name = value.toString();
    const bool controls = std::any_of(name.begin(), name.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
    const bool plain =
        value.isString() && !name.isEmpty() && name.size() <= 64 && !controls &&
        !name.contains(u'/') && !name.contains(u'\\') &&
        (name.endsWith(QLatin1String(".svg")) || name.endsWith(QLatin1String(".png")));
    if (!plain)
        return faults.fail(Code::FieldInvalid, {field, QStringLiteral("entry")});
    *out = name;
    return true;
}

// The bytes of a picture entry, checked: a PNG within the pixel limit that
// decodes, or an SVG that stands alone and renders.
bool readPicture(ZipReader& zip, const QString& name, qint64 limit, QByteArray* out, Faults& faults)
{
    QByteArray data;
    switch (zip.read(name, limit, &data)) {
    case ZipReader::Status::Ok:
        break;
    case ZipReader::Status::Missing:
        return faults.fail(Code::EntryMissing, {name});
    case ZipReader::Status::TooBig:
        return faults.fail(Code::EntryTooBig, {name, number(limit)});
    default:
        return faults.fail(Code::Damaged);
    }
    if (isPng(data) != name.endsWith(QLatin1String(".png")))
        return faults.fail(Code::PictureInvalid, {name});
    if (isPng(data)) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        const QSize size = reader.size();
        if (!size.isValid())
            return faults.fail(Code::PictureInvalid, {name});
        if (size.width() > PuzzleLimits::kPicturePixels ||
            size.height() > PuzzleLimits::kPicturePixels)
            return faults.fail(Code::PictureTooBig,
                               {name, number(size.width()), number(size.height()),
                                number(PuzzleLimits::kPicturePixels)});
        if (reader.read().isNull())
            return faults.fail(Code::PictureInvalid, {name});
    } else {
        switch (SvgGuard::check(data)) {
        case SvgGuard::Verdict::Ok:
            break;
        case SvgGuard::Verdict::LinksOut:
            return faults.fail(Code::PictureLinksOut, {name});
        case SvgGuard::Verdict::HasDtd:
            return faults.fail(Code::PictureHasDtd, {name});
        case SvgGuard::Verdict::TooComplex:
            return faults.fail(Code::PictureTooComplex, {name, number(PuzzleLimits::kSvgDepth),
                                                         number(PuzzleLimits::kSvgElements)});
        case SvgGuard::Verdict::NotSvg:
            return faults.fail(Code::PictureInvalid, {name});
        }
        if (!QSvgRenderer(data).isValid())
            return faults.fail(Code::PictureInvalid, {name});
    }
    *out = std::move(data);
    return true;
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

bool readVersion(const QJsonObject& manifest, Faults& faults)
{
    if (!manifest.contains(QLatin1String("version")))
        return faults.fail(Code::FieldMissing, {QStringLiteral("version")});
    const QJsonValue value = manifest[QLatin1String("version")];
    const double version = value.toDouble(-1);
    if (!value.isDouble() || !std::isfinite(version) || std::floor(version) != version ||
        version < 1)
        return faults.fail(Code::FieldInvalid,
                           {QStringLiteral("version"), QStringLiteral("version")});
    if (version > PuzzleFile::kFormatVersion)
        return faults.fail(Code::NewerVersion,
                           {QString::number(version, 'f', 0), number(PuzzleFile::kFormatVersion)});
    return true;
}

bool readWords(const QJsonObject& manifest, PuzzleDefinition* puzzle, Faults& faults)
{
    const QString field = QStringLiteral("answers");
    if (!manifest.contains(field))
        return faults.fail(Code::NoAnswer);
    if (!manifest[field].isArray())
        return faults.fail(Code::FieldInvalid, {field, QStringLiteral("list")});
    const QJsonArray answers = manifest[field].toArray();
    if (answers.isEmpty())
        return faults.fail(Code::NoAnswer);
    if (answers.size() > PuzzleLimits::kAnswers)
        return faults.fail(Code::TooManyAnswers,
                           {number(answers.size()), number(PuzzleLimits::kAnswers)});
    for (qsizetype i = 0; i < answers.size(); ++i) {
        QString word;
        if (!readText(answers[i], QStringLiteral("answers %1").arg(i + 1),
                      PuzzleLimits::kAnswerLength, &word, faults))
            return false;
        if (i == 0)
            puzzle->answerWord = word;
        else
            puzzle->otherAnswers.append(word);
    }
    return true;
}

bool readDots(const QJsonObject& manifest, PuzzleDefinition* puzzle, Faults& faults)
{
    const QString field = QStringLiteral("dots");
    if (!manifest.contains(field))
        return faults.fail(Code::FieldMissing, {field});
    if (!manifest[field].isArray())
        return faults.fail(Code::FieldInvalid, {field, QStringLiteral("list")});
    const QJsonArray dots = manifest[field].toArray();
    if (dots.size() < PuzzleLimits::kMinLastIndex + 1)
        return faults.fail(Code::TooFewDots,
                           {number(dots.size()), number(PuzzleLimits::kMinLastIndex + 1)});
    if (dots.size() > PuzzleLimits::kMaxLastIndex + 1)
        return faults.fail(Code::TooManyDots,
                           {number(dots.size()), number(PuzzleLimits::kMaxLastIndex + 1)});
    for (qsizetype i = 0; i < dots.size(); ++i) {
        // Dot i is numbered from 0, as the labels count.
        const QString name = QStringLiteral("dot %1").arg(i);
        std::array<int, 4> xy{};
        if (!readNumbers(dots[i], name, "point", 2, &xy, faults))
            return false;
        // Its marker, 255 twips square, lies inside the board too.
        if (xy[0] + PuzzleLimits::kDotSize > PuzzleLimits::kBoardWidth ||
            xy[1] + PuzzleLimits::kDotSize > PuzzleLimits::kBoardHeight)
            return faults.fail(Code::OutsideBoard, {name, number(PuzzleLimits::kBoardWidth),
                                                    number(PuzzleLimits::kBoardHeight)});
        puzzle->dots.emplace_back(xy[0], xy[1]);
    }
    return true;
}

bool readRevealPicture(const QJsonObject& manifest, ZipReader& zip, PuzzleDefinition* puzzle,
                       Faults& faults)
{
    const QString field = QStringLiteral("picture");
    if (!manifest.contains(field))
        return faults.fail(Code::FieldMissing, {field});
    if (!manifest[field].isObject())
        return faults.fail(Code::FieldInvalid, {field, QStringLiteral("object")});
    const QJsonObject picture = manifest[field].toObject();

    const QString fileField = QStringLiteral("picture.file");
    if (!picture.contains(QLatin1String("file")))
        return faults.fail(Code::FieldMissing, {fileField});
    QString entry;
    if (!readEntryName(picture[QLatin1String("file")], fileField, &entry, faults))
        return false;

    const QString sizeField = QStringLiteral("picture.size");
    if (!picture.contains(QLatin1String("size")))
        return faults.fail(Code::FieldMissing, {sizeField});
    const QJsonArray size = picture[QLatin1String("size")].toArray();
    const auto pixels = [](const QJsonValue& value) {
        const double d = value.toDouble(-1);
        return value.isDouble() && std::floor(d) == d && d >= 1 &&
               d <= PuzzleLimits::kPicturePixels;
    };
    if (size.size() != 2 || !pixels(size[0]) || !pixels(size[1]))
        return faults.fail(Code::FieldInvalid, {sizeField, QStringLiteral("size")});
    puzzle->revealPictureSize = QSize(size[0].toInt(), size[1].toInt());

    const QString rectField = QStringLiteral("picture.rect");
    if (!picture.contains(QLatin1String("rect")))
        return faults.fail(Code::FieldMissing, {rectField});
    std::array<int, 4> rect{};
    if (!readNumbers(picture[QLatin1String("rect")], rectField, "rect", 4, &rect, faults))
        return false;
    if (rect[2] < 1 || rect[3] < 1)
        return faults.fail(Code::FieldInvalid, {rectField, QStringLiteral("rect")});
    if (rect[0] + rect[2] > PuzzleLimits::kBoardWidth ||
        rect[1] + rect[3] > PuzzleLimits::kBoardHeight)
        return faults.fail(Code::OutsideBoard, {rectField, number(PuzzleLimits::kBoardWidth),
                                                number(PuzzleLimits::kBoardHeight)});
    puzzle->revealRect = QRect(rect[0], rect[1], rect[2], rect[3]);

    puzzle->revealStretch = false;
    if (!readTruth(picture, QStringLiteral("stretch"), QStringLiteral("picture.stretch"),
                   &puzzle->revealStretch, faults))
        return false;
    return readPicture(zip, entry, PuzzleLimits::kPictureBytes, &puzzle->revealPictureData, faults);
}

bool readLines(const QJsonObject& manifest, PuzzleDefinition* puzzle, Faults& faults)
{
    const QString field = QStringLiteral("lines");
    if (!manifest.contains(field))
        return true;
    if (!manifest[field].isArray())
        return faults.fail(Code::FieldInvalid, {field, QStringLiteral("list")});
    const QJsonArray lines = manifest[field].toArray();
    if (lines.size() > PuzzleLimits::kExtraLines)
        return faults.fail(Code::TooManyLines,
                           {number(lines.size()), number(PuzzleLimits::kExtraLines)});
    for (qsizetype i = 0; i < lines.size(); ++i) {
        std::array<int, 4> ends{};
        if (!readNumbers(lines[i], QStringLiteral("line %1").arg(i + 1), "line", 4, &ends, faults))
            return false;
        puzzle->extraLines.emplace_back(ends[0], ends[1], ends[2], ends[3]);
    }
    return true;
}

bool readScreenVariant(const QJsonObject& manifest, PuzzleDefinition* puzzle, Faults& faults)
{
    const QString field = QStringLiteral("screen");
    if (!manifest.contains(field))
        return true;
    if (!manifest[field].isObject())
        return faults.fail(Code::FieldInvalid, {field, QStringLiteral("object")});
    const QJsonObject screen = manifest[field].toObject();
    ScreenVariant& variant = puzzle->variant;
    const auto truth = [&](const char* key, bool* out) {
        return readTruth(screen, QLatin1String(key), field + u'.' + QLatin1String(key), out,
                         faults);
    };
    return truth("firstTitleOnTop", &variant.firstTitleOnTop) &&
           truth("greyCaptionOnTop", &variant.greyCaptionOnTop) &&
           truth("dotLabelsOverPicture", &variant.dotLabelsOverPicture) &&
           truth("buttonsFirstInTabOrder", &variant.buttonsFirstInTabOrder);
}

bool readManifest(const QJsonObject& manifest, ZipReader& zip, PuzzleDefinition* puzzle,
                  Faults& faults)
{
    if (!readVersion(manifest, faults))
        return false;

    const QString numbering = QStringLiteral("numbering");
    if (!manifest.contains(numbering))
        return faults.fail(Code::FieldMissing, {numbering});
    const QString order = manifest[numbering].toString();
    if (order == QLatin1String("crescendo"))
        puzzle->numberingOrder = NumberingOrder::Crescendo;
    else if (order == QLatin1String("decrescendo"))
        puzzle->numberingOrder = NumberingOrder::Decrescendo;
    else
        return faults.fail(Code::FieldInvalid, {numbering, QStringLiteral("numbering")});

    // The caption is the numbering's own word unless the file names another.
    puzzle->caption = order;
    const QString caption = QStringLiteral("caption");
    if (manifest.contains(caption) &&
        !readText(manifest[caption], caption, PuzzleLimits::kCaptionLength, &puzzle->caption,
                  faults))
        return false;
    puzzle->screenName = QStringLiteral("Puzzle");
    const QString name = QStringLiteral("name");
    if (manifest.contains(name) &&
        !readText(manifest[name], name, PuzzleLimits::kNameLength, &puzzle->screenName, faults))
        return false;

    if (!readWords(manifest, puzzle, faults) || !readDots(manifest, puzzle, faults) ||
        !readPlace(manifest, QStringLiteral("title"), PuzzleLimits::kTitleSize,
                   &puzzle->titlePosition, faults) ||
        !readPlace(manifest, QStringLiteral("sidePanel"), PuzzleLimits::kSidePanelSize,
                   &puzzle->sidePanelPosition, faults) ||
        !readPlace(manifest, QStringLiteral("peekButton"), PuzzleLimits::kPeekButtonSize,
                   &puzzle->peekButtonPosition, faults) ||
        !readLines(manifest, puzzle, faults) || !readScreenVariant(manifest, puzzle, faults) ||
        !readRevealPicture(manifest, zip, puzzle, faults))
        return false;

    const QString icon = QStringLiteral("icon");
    if (manifest.contains(icon)) {
        QString entry;
        if (!readEntryName(manifest[icon], icon, &entry, faults) ||
            !readPicture(zip, entry, PuzzleLimits::kIconBytes, &puzzle->windowIconData, faults))
            return false;
    }
    return true;
}

QJsonArray array(std::initializer_list<int> numbers)
{
    QJsonArray out;
    for (int n : numbers)
        out.append(n);
    return out;
}

// A picture's bytes: its own, or those of the program's resource it names.
std::optional<QByteArray> pictureBytes(const QString& resource, const QByteArray& data,
                                       Faults& faults)
{
    if (!data.isEmpty())
        return data;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        faults.fail(Code::CannotRead, {resource + QStringLiteral(": ") + file.errorString()});
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

std::optional<PuzzleDefinition> parsePuzzle(const QByteArray& bytes, PuzzleFileError* error)
{
    Faults faults(error);
    if (bytes.size() > PuzzleLimits::kFileBytes) {
        faults.fail(Code::FileTooBig, {number(bytes.size()), number(PuzzleLimits::kFileBytes)});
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

std::optional<QByteArray> serialisePuzzle(const PuzzleDefinition& puzzle, PuzzleFileError* error)
{
    Faults faults(error);
    QJsonObject manifest;
    manifest[QLatin1String("version")] = PuzzleFile::kFormatVersion;
    manifest[QLatin1String("name")] = puzzle.screenName;
    manifest[QLatin1String("caption")] = puzzle.caption;
    manifest[QLatin1String("numbering")] = puzzle.numberingOrder == NumberingOrder::Crescendo
                                               ? QStringLiteral("crescendo")
                                               : QStringLiteral("decrescendo");
    QJsonArray answers{puzzle.answerWord};
    for (const QString& word : puzzle.otherAnswers)
        answers.append(word);
    manifest[QLatin1String("answers")] = answers;
    QJsonArray dots;
    for (const QPoint& dot : puzzle.dots)
        dots.append(array({dot.x(), dot.y()}));
    manifest[QLatin1String("dots")] = dots;
    const auto place = [](QPoint p) { return array({p.x(), p.y()}); };
    manifest[QLatin1String("title")] = place(puzzle.titlePosition);
    manifest[QLatin1String("sidePanel")] = place(puzzle.sidePanelPosition);
    manifest[QLatin1String("peekButton")] = place(puzzle.peekButtonPosition);
    if (!puzzle.extraLines.empty()) {
        QJsonArray lines;
        for (const QLine& line : puzzle.extraLines)
            lines.append(array({line.x1(), line.y1(), line.x2(), line.y2()}));
        manifest[QLatin1String("lines")] = lines;
    }
    const ScreenVariant& variant = puzzle.variant;
    manifest[QLatin1String("screen")] = QJsonObject{
        {QLatin1String("firstTitleOnTop"), variant.firstTitleOnTop},
        {QLatin1String("greyCaptionOnTop"), variant.greyCaptionOnTop},
        {QLatin1String("dotLabelsOverPicture"), variant.dotLabelsOverPicture},
        {QLatin1String("buttonsFirstInTabOrder"), variant.buttonsFirstInTabOrder},
    };

    std::vector<std::pair<QString, QByteArray>> entries{
        {kMimetypeEntry, QByteArray(PuzzleFile::kMimeType)}};
    const std::optional<QByteArray> picture =
        pictureBytes(puzzle.revealPicture, puzzle.revealPictureData, faults);
    if (!picture)
        return std::nullopt;
    const QString pictureEntry =
        isPng(*picture) ? QStringLiteral("reveal.png") : QStringLiteral("reveal.svg");
    const QRect& rect = puzzle.revealRect;
    manifest[QLatin1String("picture")] = QJsonObject{
        {QLatin1String("file"), pictureEntry},
        {QLatin1String("size"),
         array({puzzle.revealPictureSize.width(), puzzle.revealPictureSize.height()})},
        {QLatin1String("rect"), array({rect.x(), rect.y(), rect.width(), rect.height()})},
        {QLatin1String("stretch"), puzzle.revealStretch},
    };
    std::vector<std::pair<QString, QByteArray>> pictures{{pictureEntry, *picture}};
    if (puzzle.hasWindowIcon()) {
        const std::optional<QByteArray> icon =
            pictureBytes(puzzle.windowIcon, puzzle.windowIconData, faults);
        if (!icon)
            return std::nullopt;
        const QString iconEntry =
            isPng(*icon) ? QStringLiteral("icon.png") : QStringLiteral("icon.svg");
        manifest[QLatin1String("icon")] = iconEntry;
        pictures.emplace_back(iconEntry, *icon);
    }

    entries.emplace_back(kManifestEntry, QJsonDocument(manifest).toJson(QJsonDocument::Indented));
    entries.insert(entries.end(), pictures.begin(), pictures.end());
    QString why;
    std::optional<QByteArray> bytes = writeZip(entries, &why);
    if (!bytes) {
        faults.fail(Code::CannotWrite, {why});
        return std::nullopt;
    }
    // What is written must read back: a puzzle that breaks a limit is refused here
    // with the line the reader would give.
    if (!parsePuzzle(*bytes, error))
        return std::nullopt;
    return bytes;
}

bool writePuzzleFile(const PuzzleDefinition& puzzle, const QString& path, PuzzleFileError* error)
{
    const std::optional<QByteArray> bytes = serialisePuzzle(puzzle, error);
    if (!bytes)
        return false;
    Faults faults(error);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit())
        return faults.fail(Code::CannotWrite, {file.errorString()});
    return true;
}
