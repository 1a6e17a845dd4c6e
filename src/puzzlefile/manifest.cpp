// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturecheck.h"
#include "puzzlefileparts.h"
#include "puzzlelimits.h"
#include "ziparchive.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace PuzzleFileParts {

namespace {

using Code = PuzzleFileError::Code;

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
    // For anything that is not an array, `toArray()` gives an empty array, so the size test alone
    // cannot be trusted; the `isArray` check is what rejects strings, objects and numbers.
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != count)
        return faults.fail(Code::FieldInvalid, {field, QLatin1String(kind)});
    // Even places are checked against the board's width and odd places against its height, so [x,
    // y] and [x1, y1, x2, y2] are each bounded by their own axis. A rect's width and height fall
    // on places 2 and 3, so they are bounded the same way.
    for (int i = 0; i < count; ++i) {
        const int highest = i % 2 == 0 ? PuzzleLimits::kBoardWidth : PuzzleLimits::kBoardHeight;
        // The first bad number stops the loop, and its fault is already recorded by `readTwips`,
        // so only one fault comes from a list.
        if (!readTwips(array[i], field, 0, highest, &(*out)[std::size_t(i)], faults))
            return false;
    }
    return true;
}

// A place for a control of this size (in twips), wholly inside the board.
bool readPlace(const QJsonObject& manifest, const QString& field, QSize size, QPoint* out,
               Faults& faults)
{
    // Every place read here is required: a missing title, side panel or peek button stops the
    // whole manifest.
    if (!manifest.contains(field))
        return faults.fail(Code::FieldMissing, {field});
    std::array<int, 4> xy{};
    if (!readNumbers(manifest[field], field, "point", 2, &xy, faults))
        return false;
    // The control's far corner must stay on the board too: with x at kBoardWidth minus the
    // control's width it fits, and one twip more fails.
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
    // Numbers, booleans and null are refused before any text rule applies.
    if (!value.isString())
        return faults.fail(Code::FieldInvalid, {field, QStringLiteral("text")});
    const QString text = value.toString();
    // Length is counted in UTF-16 code units, so a character outside the basic plane counts twice.
    // It is tested first, so a text both too long and malformed reports TextTooLong.
    if (text.size() > longest)
        return faults.fail(Code::TextTooLong, {field, number(longest)});
    // Format characters such as invisible joiners and marks, and the Unicode line and paragraph
    // separators, are refused together with the control characters, so the text stays on one
    // visible line.
    const bool controls = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
               c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph;
    });
    // `trimmed()` drops whitespace at both ends, so any text with a leading or trailing space, tab
    // or newline differs from itself trimmed and fails.
    if (text.isEmpty() || text.trimmed() != text || controls)
        return faults.fail(Code::TextInvalid, {field});
    *out = text;
    return true;
}

// An optional flag. When the key is absent, *out is left as it was and the call succeeds, so
// callers must set the default first. key is what is looked up; field is the name given in faults.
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
    // A non-string gives an empty name here, and the `isString` test below refuses it.
    const QString name = value.toString();
    const bool controls = std::any_of(name.begin(), name.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
    // The name must be at most 64 characters with neither slash, so it names an entry at the
    // archive's top level. The suffix test is case-sensitive, so "face.PNG" is refused.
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
    // The read is capped at limit bytes, so an entry larger than that is never held whole in
    // memory.
    QByteArray data;
    switch (zip.read(name, limit, &data)) {
    case ZipReader::Status::Ok:
        break;
    case ZipReader::Status::Missing:
        return faults.fail(Code::EntryMissing, {name});
    case ZipReader::Status::TooBig:
        return faults.fail(Code::EntryTooBig, {name, number(limit)});
    // Any other status from the archive reader means the archive itself is damaged.
    default:
        return faults.fail(Code::Damaged);
    }
    // The content decides the type: a .png entry holding SVG bytes, or a .svg entry holding PNG
    // bytes, fails here before either is parsed.
    const bool png = PictureCheck::isPng(data);
    if (png != name.endsWith(QLatin1String(".png")))
        return faults.fail(Code::PictureInvalid, {name});
    // What makes libpng print a line of its own, a broken chunk or a header
    // out of place, is found here first; data that does not inflate below.
    if (png && (!PictureCheck::pngWhole(data) || !PictureCheck::pngHeaderSound(data)))
        return faults.fail(Code::PictureInvalid, {name});
    if (png) {
        // The buffer reads data in place, and the reader is told the format, so Qt does not guess
        // it from the bytes.
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        QSize size;
        // The header gives the size without decoding. The pixel bound passed is the side limit
        // squared, so in effect only a side longer than kPicturePixels is refused.
        switch (PictureCheck::rasterHeader(
            reader, PuzzleLimits::kPicturePixels,
            qint64(PuzzleLimits::kPicturePixels) * PuzzleLimits::kPicturePixels, &size)) {
        case PictureCheck::Verdict::Ok:
            break;
        case PictureCheck::Verdict::TooBig:
            // The fault reports the width and height read from the header, which `rasterHeader`
            // stores even when it refuses them.
            return faults.fail(Code::PictureTooBig,
                               {name, number(size.width()), number(size.height()),
                                number(PuzzleLimits::kPicturePixels)});
        default:
            return faults.fail(Code::PictureInvalid, {name});
        }
        // Sixteen bits a channel take twice the memory of eight.
        const qint64 decoded = PictureCheck::decodedBytes(reader, size);
        if (decoded > qint64(PuzzleLimits::kPictureDecodedMiB) * 1024 * 1024)
            return faults.fail(Code::PictureTooCostly,
                               {name, QStringLiteral("it takes %1 MiB once decoded; a picture may "
                                                     "take at most %2 MiB")
                                          .arg(decoded >> 20)
                                          .arg(PuzzleLimits::kPictureDecodedMiB)});
        // libpng inflates every row here quietly, so broken image data is refused before Qt's own
        // decoder reads it.
        if (!PictureCheck::pngDataSound(data))
            return faults.fail(Code::PictureInvalid, {name});
        // Qt's allocation limit is in MiB, so the real decode is capped at the same budget used
        // above.
        reader.setAllocationLimit(PuzzleLimits::kPictureDecodedMiB);
        if (reader.read().isNull())
            return faults.fail(Code::PictureInvalid, {name});
    } else {
        // For the cost and size verdicts, `svg` fills detail with a sentence, which becomes the
        // fault's explanation.
        QString detail;
        switch (PictureCheck::svg(data, &detail)) {
        case PictureCheck::Verdict::Ok:
            break;
        case PictureCheck::Verdict::LinksOut:
            return faults.fail(Code::PictureLinksOut, {name});
        case PictureCheck::Verdict::HasDtd:
            return faults.fail(Code::PictureHasDtd, {name});
        case PictureCheck::Verdict::TooComplex:
            return faults.fail(Code::PictureTooComplex, {name, number(PuzzleLimits::kSvgDepth),
                                                         number(PuzzleLimits::kSvgElements)});
        case PictureCheck::Verdict::TooCostly:
        case PictureCheck::Verdict::NoSize:
            return faults.fail(Code::PictureTooCostly, {name, detail});
        // This covers bytes that are not SVG and SVG that Qt cannot load.
        default:
            return faults.fail(Code::PictureInvalid, {name});
        }
    }
    *out = std::move(data);
    // The checked bytes are moved out only at the end, so on any failure *out keeps what it held.
    return true;
}

// The version is required, must be a whole number of at least 1, and must not be newer than this
// reader's kFormatVersion.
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
    // The fault prints the version with no decimals, so 3.0 reads as "3".
    if (version > PuzzleFile::kFormatVersion)
        return faults.fail(Code::NewerVersion,
                           {QString::number(version, 'f', 0), number(PuzzleFile::kFormatVersion)});
    return true;
}

// At least one answer is required: a missing list and an empty list both give NoAnswer, while a
// list of the wrong type gives FieldInvalid.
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
    // Faults name answers counted from 1, as "answers 1", "answers 2".
    for (qsizetype i = 0; i < answers.size(); ++i) {
        QString word;
        if (!readText(answers[i], QStringLiteral("answers %1").arg(i + 1),
                      PuzzleLimits::kAnswerLength, &word, faults))
            return false;
        // The first word becomes the answer word, and every later word is appended as another
        // accepted answer.
        if (i == 0)
            puzzle->answerWord = word;
        else
            puzzle->otherAnswers.append(word);
    }
    return true;
}

// The object's names in other languages: a group of language codes, each with a
// list of words as "answers" has. Optional; a reader of version 1 before it
// ignores it, as every unknown field.
bool readWordsByLanguage(const QJsonObject& manifest, PuzzleDefinition* puzzle, Faults& faults)
{
    const QString field = QStringLiteral("answersByLanguage");
    if (!manifest.contains(field))
        return true;
    if (!manifest[field].isObject())
        return faults.fail(Code::FieldInvalid, {field, QStringLiteral("languages")});
    const QJsonObject languages = manifest[field].toObject();
    // More languages than kLanguages is reported as an invalid field, not as too many answers.
    if (languages.size() > PuzzleLimits::kLanguages)
        return faults.fail(Code::FieldInvalid, {field, QStringLiteral("languages")});
    // Two or three lowercase ASCII letters: "en" and "fra" pass, while "EN" and "en-GB" fail. The
    // expression is built once and reused.
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}$"));
    for (auto language = languages.begin(); language != languages.end(); ++language) {
        const QString where = QStringLiteral("%1 %2").arg(field, language.key());
        if (!code.match(language.key()).hasMatch())
            return faults.fail(Code::FieldInvalid, {where, QStringLiteral("languages")});
        // Each language needs a non-empty list. An empty list fails here, before the count limit.
        if (!language.value().isArray() || language.value().toArray().isEmpty())
            return faults.fail(Code::FieldInvalid, {where, QStringLiteral("words")});
        const QJsonArray words = language.value().toArray();
        if (words.size() > PuzzleLimits::kAnswers)
            return faults.fail(Code::TooManyAnswers,
                               {number(words.size()), number(PuzzleLimits::kAnswers)});
        QStringList list;
        for (qsizetype i = 0; i < words.size(); ++i) {
            QString word;
            // Faults name a word by language and place, as "answersByLanguage fr 2".
            if (!readText(words[i], QStringLiteral("%1 %2").arg(where).arg(i + 1),
                          PuzzleLimits::kAnswerLength, &word, faults))
                return false;
            list << word;
        }
        // A list is stored only after all its words pass. On a later failure, the languages
        // already read stay in the puzzle.
        puzzle->answersByLanguage.insert(language.key(), list);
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
    // The last dot's index is the count minus one, so the count must lie between kMinLastIndex + 1
    // and kMaxLastIndex + 1 (e.g. ten dots give last index 9).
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
        // Each dot is an [x, y] pair bounded by the board. The marker test below then brings x and
        // y down to the board's size less kDotSize.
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

// All fields are parsed first: file name, size, rect and stretch. The archive entry is read and
// checked last, so no picture is read for a manifest already refused.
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
    // A non-array gives an empty array, which the size test refuses.
    const QJsonArray size = picture[QLatin1String("size")].toArray();
    const auto pixels = [](const QJsonValue& value) {
        const double d = value.toDouble(-1);
        return value.isDouble() && std::floor(d) == d && d >= 1 &&
               d <= PuzzleLimits::kPicturePixels;
    };
    if (size.size() != 2 || !pixels(size[0]) || !pixels(size[1]))
        return faults.fail(Code::FieldInvalid, {sizeField, QStringLiteral("size")});
    // `toInt` is exact here, since both numbers were just shown whole and in range.
    puzzle->revealPictureSize = QSize(size[0].toInt(), size[1].toInt());

    const QString rectField = QStringLiteral("picture.rect");
    if (!picture.contains(QLatin1String("rect")))
        return faults.fail(Code::FieldMissing, {rectField});
    std::array<int, 4> rect{};
    if (!readNumbers(picture[QLatin1String("rect")], rectField, "rect", 4, &rect, faults))
        return false;
    // A zero-width or zero-height rect is refused, while an origin of 0 is allowed.
    if (rect[2] < 1 || rect[3] < 1)
        return faults.fail(Code::FieldInvalid, {rectField, QStringLiteral("rect")});
    // The whole rect must lie on the board: x plus width at most kBoardWidth, and y plus height at
    // most kBoardHeight.
    if (rect[0] + rect[2] > PuzzleLimits::kBoardWidth ||
        rect[1] + rect[3] > PuzzleLimits::kBoardHeight)
        return faults.fail(Code::OutsideBoard, {rectField, number(PuzzleLimits::kBoardWidth),
                                                number(PuzzleLimits::kBoardHeight)});
    puzzle->revealRect = QRect(rect[0], rect[1], rect[2], rect[3]);

    // Set before `readTruth`, since an absent "stretch" leaves the flag untouched and false is the
    // default.
    puzzle->revealStretch = false;
    if (!readTruth(picture, QStringLiteral("stretch"), QStringLiteral("picture.stretch"),
                   &puzzle->revealStretch, faults))
        return false;
    // The same picture checks apply to the icon, but this entry may take up to kPictureBytes.
    return readPicture(zip, entry, PuzzleLimits::kPictureBytes, &puzzle->revealPictureData, faults);
}

// Extra lines are optional. Each is [x1, y1, x2, y2] with both ends on the board.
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

// The screen object is optional, and so is each flag in it. An absent flag keeps the value the
// variant already held.
bool readScreenVariant(const QJsonObject& manifest, PuzzleDefinition* puzzle, Faults& faults)
{
    const QString field = QStringLiteral("screen");
    if (!manifest.contains(field))
        return true;
    if (!manifest[field].isObject())
        return faults.fail(Code::FieldInvalid, {field, QStringLiteral("object")});
    const QJsonObject screen = manifest[field].toObject();
    ScreenVariant& variant = puzzle->variant;
    // Each flag's fault is named with its path, as "screen.firstTitleOnTop".
    const auto truth = [&](const char* key, bool* out) {
        return readTruth(screen, QLatin1String(key), field + u'.' + QLatin1String(key), out,
                         faults);
    };
    // `&&` stops at the first flag of the wrong type; the flags before it stay set.
    return truth("firstTitleOnTop", &variant.firstTitleOnTop) &&
           truth("greyCaptionOnTop", &variant.greyCaptionOnTop) &&
           truth("dotLabelsOverPicture", &variant.dotLabelsOverPicture) &&
           truth("buttonsFirstInTabOrder", &variant.buttonsFirstInTabOrder);
}

} // namespace

// Fills puzzle from the manifest, checking each field in a fixed order and stopping at the first
// fault. The version is judged first, so a file of a newer format is reported as such before any
// other field.
bool readManifest(const QJsonObject& manifest, ZipReader& zip, PuzzleDefinition* puzzle,
                  Faults& faults)
{
    if (!readVersion(manifest, faults))
        return false;

    const QString numbering = QStringLiteral("numbering");
    if (!manifest.contains(numbering))
        return faults.fail(Code::FieldMissing, {numbering});
    // A non-string numbering gives an empty string and so falls to the invalid case.
    const QString order = manifest[numbering].toString();
    if (order == QLatin1String("crescendo"))
        puzzle->numberingOrder = NumberingOrder::Crescendo;
    else if (order == QLatin1String("decrescendo"))
        puzzle->numberingOrder = NumberingOrder::Decrescendo;
    else
        return faults.fail(Code::FieldInvalid, {numbering, QStringLiteral("numbering")});

    // The caption is the numbering's own word unless the file names another.
    puzzle->caption = order;
    // The caption is optional. If it is present it must pass the text rules; if absent, the
    // numbering word set above stays.
    const QString caption = QStringLiteral("caption");
    if (manifest.contains(caption) &&
        !readText(manifest[caption], caption, PuzzleLimits::kCaptionLength, &puzzle->caption,
                  faults))
        return false;
    // Without a "name" field, the screen name stays "Puzzle".
    puzzle->screenName = QStringLiteral("Puzzle");
    const QString name = QStringLiteral("name");
    if (manifest.contains(name) &&
        !readText(manifest[name], name, PuzzleLimits::kNameLength, &puzzle->screenName, faults))
        return false;

    // `||` runs the readers in this order and stops at the first failure, so faults hold that one
    // problem. The reveal picture, the costly check, comes last.
    if (!readWords(manifest, puzzle, faults) || !readWordsByLanguage(manifest, puzzle, faults) ||
        !readDots(manifest, puzzle, faults) ||
        !readPlace(manifest, QStringLiteral("title"), PuzzleLimits::kTitleSize,
                   &puzzle->titlePosition, faults) ||
        !readPlace(manifest, QStringLiteral("sidePanel"), PuzzleLimits::kSidePanelSize,
                   &puzzle->sidePanelPosition, faults) ||
        !readPlace(manifest, QStringLiteral("peekButton"), PuzzleLimits::kPeekButtonSize,
                   &puzzle->peekButtonPosition, faults) ||
        !readLines(manifest, puzzle, faults) || !readScreenVariant(manifest, puzzle, faults) ||
        !readRevealPicture(manifest, zip, puzzle, faults))
        return false;

    // The children a puzzle suits; without it, its number of dots tells.
    const QString level = QStringLiteral("level");
    if (manifest.contains(level)) {
        const QJsonValue value = manifest[level];
        // A non-number gives 0 here, which the value test refuses along with `isDouble`. 2.0
        // passes, and 2.5 or 4 fail.
        const double number = value.toDouble(0);
        if (!value.isDouble() || (number != 1 && number != 2 && number != 3))
            return faults.fail(Code::FieldInvalid, {level, level});
        puzzle->level = int(number);
    }

    // What its labels count in, where the puzzle fixes it: {"step": 5} or
    // {"letters": true}; without it, the classroom chooses.
    const QString labels = QStringLiteral("labels");
    if (manifest.contains(labels)) {
        // A non-object gives an empty object here, and the `isObject` test below refuses it.
        const QJsonObject counting = manifest[labels].toObject();
        const QJsonValue step = counting[QLatin1String("step")];
        const QJsonValue letters = counting[QLatin1String("letters")];
        const bool byLetters = letters.isBool() && letters.toBool();
        // A step must be absent or a whole number that `DotCounting::isStep` accepts. For 2.5,
        // `toInt()` yields its default of 0, so the comparison fails.
        const bool stepGood =
            step.isUndefined() || (step.isDouble() && step.toDouble() == double(step.toInt()) &&
                                   DotCounting::isStep(step.toInt()));
        // Refused cases: a non-object, an empty object {}, a non-boolean "letters", and "letters":
        // true together with a step.
        if (!manifest[labels].isObject() || counting.isEmpty() || !stepGood ||
            !(letters.isUndefined() || letters.isBool()) || (byLetters && !step.isUndefined()))
            return faults.fail(Code::FieldInvalid, {labels, labels});
        // Traced examples: {"step": 5} gives step 5 in numbers, {"letters": true} gives letters,
        // and {"letters": false} alone gives step 1 in numbers.
        puzzle->counting = byLetters ? DotCounting{1, true} : DotCounting{step.toInt(1), false};
    }

    const QString icon = QStringLiteral("icon");
    // The icon is optional. It passes the same entry-name and picture checks as the reveal
    // picture, but within kIconBytes.
    if (manifest.contains(icon)) {
        QString entry;
        if (!readEntryName(manifest[icon], icon, &entry, faults) ||
            !readPicture(zip, entry, PuzzleLimits::kIconBytes, &puzzle->windowIconData, faults))
            return false;
    }
    return true;
}

} // namespace PuzzleFileParts
