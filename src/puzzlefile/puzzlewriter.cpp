// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturecheck.h"
#include "puzzlefile.h"

#include "catalogue/answerwords.h"
#include "puzzlefileparts.h"
#include "ziparchive.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

using namespace PuzzleFileParts;

namespace {

using Code = PuzzleFileError::Code;

// Turns whole numbers into a JSON list, the form that every place, line, size and rectangle takes
// in the manifest, such as [x, y] or [left, top, width, height].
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
    // Bytes held in the definition take precedence; the named resource is read only when they are
    // empty.
    if (!data.isEmpty())
        return data;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        faults.fail(Code::CannotRead, {resource + QStringLiteral(": ") + file.errorString()});
        return std::nullopt;
    }
    // The resource is read whole with no size check here; an oversized picture is refused when
    // serialisePuzzle parses the finished archive back.
    return file.readAll();
}

} // namespace

// Builds the manifest from the definition, gathers the entries in the order mimetype, manifest,
// pictures, zips them, and then parses the result, so bytes are returned only when the reader
// accepts them.
std::optional<QByteArray> serialisePuzzle(const PuzzleDefinition& puzzle, PuzzleFileError* error)
{
    Faults faults(error);
    QJsonObject manifest;
    manifest[QLatin1String("version")] = PuzzleFile::kFormatVersion;
    manifest[QLatin1String("name")] = puzzle.screenName;
    manifest[QLatin1String("caption")] = puzzle.caption;
    // Any order other than Crescendo is written as "decrescendo".
    manifest[QLatin1String("numbering")] = puzzle.numberingOrder == NumberingOrder::Crescendo
                                               ? QStringLiteral("crescendo")
                                               : QStringLiteral("decrescendo");
    // The main answer is the list's first item, followed by the other answers in their order.
    QJsonArray answers{puzzle.answerWord};
    for (const QString& word : puzzle.otherAnswers)
        answers.append(word);
    manifest[QLatin1String("answers")] = answers;
    // The other languages' words; a built-in puzzle's come with it.
    QJsonObject byLanguage;
    const QMap<QString, QStringList> languages = AnswerWords::everyLanguage(puzzle);
    // Every language but kOwnLanguage goes into answersByLanguage; that field is written only when
    // at least one language remains.
    for (auto language = languages.begin(); language != languages.end(); ++language) {
        if (language.key() != QLatin1String(AnswerWords::kOwnLanguage))
            byLanguage[language.key()] = QJsonArray::fromStringList(language.value());
    }
    if (!byLanguage.isEmpty())
        manifest[QLatin1String("answersByLanguage")] = byLanguage;
    // A level outside 1 to kLevels, such as 0, leaves the field out instead of writing it.
    if (puzzle.level >= 1 && puzzle.level <= PuzzleDefinition::kLevels)
        manifest[QLatin1String("level")] = puzzle.level;
    // Labels are written as {"letters": true} when lettered, otherwise as {"step": n}; when
    // counting is not set, the field is absent.
    if (puzzle.counting)
        manifest[QLatin1String("labels")] =
            puzzle.counting->letters ? QJsonObject{{QStringLiteral("letters"), true}}
                                     : QJsonObject{{QStringLiteral("step"), puzzle.counting->step}};
    QJsonArray dots;
    for (const QPoint& dot : puzzle.dots)
        dots.append(array({dot.x(), dot.y()}));
    manifest[QLatin1String("dots")] = dots;
    const auto place = [](QPoint p) { return array({p.x(), p.y()}); };
    manifest[QLatin1String("title")] = place(puzzle.titlePosition);
    manifest[QLatin1String("sidePanel")] = place(puzzle.sidePanelPosition);
    manifest[QLatin1String("peekButton")] = place(puzzle.peekButtonPosition);
    // An empty list of fixed lines leaves "lines" out of the manifest.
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

    // mimetype is put first because the reader refuses an archive whose first entry is not a
    // stored mimetype holding kMimeType.
    std::vector<std::pair<QString, QByteArray>> entries{
        {kMimetypeEntry, QByteArray(PuzzleFile::kMimeType)}};
    const std::optional<QByteArray> picture =
        pictureBytes(puzzle.revealPicture, puzzle.revealPictureData, faults);
    if (!picture)
        return std::nullopt;
    // Any bytes that are not PNG get an entry name ending in .svg; the manifest's "file" field
    // names this entry.
    const QString pictureEntry =
        PictureCheck::isPng(*picture) ? QStringLiteral("reveal.png") : QStringLiteral("reveal.svg");
    const QRect& rect = puzzle.revealRect;
    manifest[QLatin1String("picture")] = QJsonObject{
        {QLatin1String("file"), pictureEntry},
        {QLatin1String("size"),
         array({puzzle.revealPictureSize.width(), puzzle.revealPictureSize.height()})},
        {QLatin1String("rect"), array({rect.x(), rect.y(), rect.width(), rect.height()})},
        {QLatin1String("stretch"), puzzle.revealStretch},
    };
    // Pictures are held apart until the manifest is finished, because the icon adds its own field
    // to the manifest before the manifest is turned into JSON.
    std::vector<std::pair<QString, QByteArray>> pictures{{pictureEntry, *picture}};
    if (puzzle.hasWindowIcon()) {
        const std::optional<QByteArray> icon =
            pictureBytes(puzzle.windowIcon, puzzle.windowIconData, faults);
        if (!icon)
            return std::nullopt;
        const QString iconEntry =
            PictureCheck::isPng(*icon) ? QStringLiteral("icon.png") : QStringLiteral("icon.svg");
        manifest[QLatin1String("icon")] = iconEntry;
        pictures.emplace_back(iconEntry, *icon);
    }

    // The manifest is added only after the icon has been named, and the pictures follow it.
    entries.emplace_back(kManifestEntry, QJsonDocument(manifest).toJson(QJsonDocument::Indented));
    entries.insert(entries.end(), pictures.begin(), pictures.end());
    QString why;
    // On failure, why holds the reason, which becomes CannotWrite's argument.
    std::optional<QByteArray> bytes = writeZip(entries, &why);
    if (!bytes) {
        faults.fail(Code::CannotWrite, {why});
        return std::nullopt;
    }
    // What is written must read back: a puzzle that breaks a limit is refused here
    // with the line the reader would give.
    if (!parsePuzzle(*bytes, error))
        return std::nullopt;
    // When execution reaches this line, parsePuzzle has reset error to no fault, so a caller's
    // error reads None on success.
    return bytes;
}

bool writePuzzleFile(const PuzzleDefinition& puzzle, const QString& path, PuzzleFileError* error)
{
    // A failed serialisation has already filled error, so the function returns at once.
    const std::optional<QByteArray> bytes = serialisePuzzle(puzzle, error);
    if (!bytes)
        return false;
    // A fresh Faults is needed, because the one inside serialisePuzzle has gone out of scope.
    Faults faults(error);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces path only on commit. A failed open or a
    // short write returns before commit, so the temporary file is discarded and any old file is
    // left as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit())
        return faults.fail(Code::CannotWrite, {file.errorString()});
    return true;
}
