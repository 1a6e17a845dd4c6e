// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "puzzledefinition.h"

#include <QMap>
#include <QString>
#include <QStringList>

// The words that name a puzzle's object in each language, and how a child's
// typing is held against them. The built-in puzzles' words in the other
// languages are content, not texts of the program: they stand apart from the
// translations, one file per language (words_en.json, ...) keyed by the
// puzzle's screen name, built in under :/i18n and read on first use.
namespace AnswerWords {

// The program's own language, whose words are the puzzle's own.
inline constexpr char kOwnLanguage[] = "it";

// The words of the built-in puzzle screenName ("Form1") in language, the one the
// reveal names first; empty where that language has none.
QStringList builtIn(const QString& screenName, const QString& language);

// The words puzzle takes in language: in Italian its own (answerWord, then
// otherAnswers); in another language the puzzle's words for it, else the
// built-in words for it, else its own.
QStringList forLanguage(const PuzzleDefinition& puzzle, const QString& language);

// Every language's words for puzzle, its own under "it": what a puzzle file
// written from it carries.
QMap<QString, QStringList> everyLanguage(const PuzzleDefinition& puzzle);

// Whether typed names word in language. In Italian exactly as written or wholly
// in capitals, nothing else; in another language, kindly: any mixture of
// capitals and small letters, with or without the language's accents, and ß
// as ss.
bool matches(const QString& typed, const QString& word, const QString& language);

// A word as the kind comparison takes it: small letters, no accents, ß as ss.
QString folded(const QString& word);

} // namespace AnswerWords
