// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerwords.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr char kWordsFolder[] = ":/i18n";

// The built-in words of one language, screen name -> words; read once.
const QHash<QString, QStringList>& wordsOf(const QString& language)
{
    // Filled on first use for each language; a language whose file is missing or unreadable also
    // gets an entry, an empty one, so its file is not tried again.
    static QHash<QString, QHash<QString, QStringList>> languages;
    if (const auto found = languages.constFind(language); found != languages.constEnd())
        return *found;
    QHash<QString, QStringList>& words = languages[language];
    // The language "de", for instance, is read from ":/i18n/words_de.json".
    QFile file(QStringLiteral("%1/words_%2.json").arg(QLatin1String(kWordsFolder), language));
    if (!file.open(QIODevice::ReadOnly))
        return words;
    // Text that is not a JSON object gives an empty table; a value that is not a string becomes an
    // empty string, removed just below.
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    for (auto row = table.begin(); row != table.end(); ++row) {
        QStringList list;
        for (const QJsonValue word : row.value().toArray())
            list << word.toString();
        list.removeAll(QString());
        words.insert(row.key(), list);
    }
    return words;
}

bool isBuiltIn(const PuzzleDefinition& puzzle)
{
    // A built-in puzzle names its picture among the program's resources.
    return puzzle.revealPicture.startsWith(QLatin1Char(':'));
}

QStringList ownWords(const PuzzleDefinition& puzzle)
{
    // The main answer word first, then the other accepted answers.
    return QStringList{puzzle.answerWord} + puzzle.otherAnswers;
}

bool isOwn(const QString& language)
{
    // An empty language means the puzzle's own.
    return language.isEmpty() || language == QLatin1String(AnswerWords::kOwnLanguage);
}

} // namespace

QStringList AnswerWords::builtIn(const QString& screenName, const QString& language)
{
    return wordsOf(language).value(screenName);
}

QStringList AnswerWords::forLanguage(const PuzzleDefinition& puzzle, const QString& language)
{
    // Preference: the own words in the own language; otherwise the puzzle's words for that
    // language, then, for a built-in puzzle, the resource table, and last the own words again.
    if (isOwn(language))
        return ownWords(puzzle);
    if (const QStringList words = puzzle.answersByLanguage.value(language); !words.isEmpty())
        return words;
    if (isBuiltIn(puzzle)) {
        if (const QStringList words = builtIn(puzzle.screenName, language); !words.isEmpty())
            return words;
    }
    return ownWords(puzzle);
}

QMap<QString, QStringList> AnswerWords::everyLanguage(const PuzzleDefinition& puzzle)
{
    // The puzzle's own lists win: a table's list is added only for a language not yet present,
    // while the own language is always set from the puzzle's own words.
    QMap<QString, QStringList> words = puzzle.answersByLanguage;
    words.insert(QLatin1String(kOwnLanguage), ownWords(puzzle));
    if (isBuiltIn(puzzle)) {
        const QStringList files =
            QDir(QLatin1String(kWordsFolder))
                .entryList({QStringLiteral("words_*.json")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            // "words_de.json" loses "words_" (six characters) in front and ".json" (five) behind,
            // leaving "de".
            const QString language = file.mid(6).chopped(5);
            if (const QStringList list = builtIn(puzzle.screenName, language);
                !list.isEmpty() && !words.contains(language))
                words.insert(language, list);
        }
    }
    return words;
}

QString AnswerWords::folded(const QString& word)
{
    QString plain;
    // Decomposition splits "é" into "e" and a combining accent, a non-spacing mark that is
    // dropped, so "Perché" folds to "perche"; ß and ẞ become "ss" before case folding.
    const QString decomposed = word.normalized(QString::NormalizationForm_D);
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c == QChar(0x00DF) || c == QChar(0x1E9E)) // ß, ẞ
            plain += QLatin1String("ss");
        else
            plain += c;
    }
    return plain.toCaseFolded();
}

bool AnswerWords::matches(const QString& typed, const QString& word, const QString& language)
{
    // In the own language the match is exact or in capitals: "gatto" accepts "gatto" and "GATTO"
    // but not "Gatto"; other languages compare folded forms, ignoring accents and case.
    if (isOwn(language))
        return typed == word || typed == word.toUpper();
    return folded(typed) == folded(word);
}
