// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dotcounting.h"

#include <algorithm>
#include <iterator>

namespace {

// The 26-letter alphabet that alphabet() gives every language except Italian and Spanish,
// including codes it does not know; a caption's number indexes it, so 0 shows A and 25 shows Z.
const QString kLatin = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
// Italian writes J, K, W, X and Y only in words from other languages.
const QString kItalian = QStringLiteral("ABCDEFGHILMNOPQRSTUVZ");
// Spanish has a letter of its own after N.
const QString kSpanish = QStringLiteral("ABCDEFGHIJKLMN\u00d1OPQRSTUVWXYZ");

// The names of the letters, in alphabet order, by language.
const char* const kItalianNames[] = {"a",    "bi",   "ci",   "di",   "e",    "effe", "gi",
                                     "acca", "i",    "elle", "emme", "enne", "o",    "pi",
                                     "cu",   "erre", "esse", "ti",   "u",    "vu",   "zeta"};
// Each list of names runs parallel to its language's alphabet: the name at position i belongs to
// the letter alphabet() has at position i, so the Spanish list puts "eñe" at 14, just as kSpanish
// puts Ñ right after N.
const char* const kEnglishNames[] = {"ay",    "bee",        "cee", "dee", "ee",  "ef",  "gee",
                                     "aitch", "eye",        "jay", "kay", "el",  "em",  "en",
                                     "oh",    "pee",        "cue", "ar",  "ess", "tee", "you",
                                     "vee",   "double-you", "ex",  "wye", "zed"};
const char* const kFrenchNames[] = {"a",    "bé",        "cé",  "dé",     "e",    "effe", "gé",
                                    "ache", "i",         "ji",  "ka",     "elle", "emme", "enne",
                                    "o",    "pé",        "ku",  "erre",   "esse", "té",   "u",
                                    "vé",   "double vé", "ixe", "i grec", "zède"};
const char* const kGermanNames[] = {"a",   "be", "ce", "de",  "e",  "ef", "ge",      "ha", "i",
                                    "jot", "ka", "el", "em",  "en", "o",  "pe",      "ku", "er",
                                    "es",  "te", "u",  "vau", "we", "ix", "ypsilon", "zet"};
const char* const kSpanishNames[] = {"a",        "be",  "ce",        "de",    "e",    "efe", "ge",
                                     "hache",    "i",   "jota",      "ka",    "ele",  "eme", "ene",
                                     "e\u00f1e", "o",   "pe",        "cu",    "erre", "ese", "te",
                                     "u",        "uve", "uve doble", "equis", "ye",   "zeta"};

// letterName() indexes these lists with a position found in alphabet(), so each list must be
// exactly as long as its alphabet: 21 Italian, 27 Spanish, 26 for the others.
static_assert(std::size(kItalianNames) == 21);
static_assert(std::size(kEnglishNames) == 26 && std::size(kFrenchNames) == 26 &&
              std::size(kGermanNames) == 26 && std::size(kSpanishNames) == 27);

} // namespace

QString DotCounting::text() const
{
    // Where letters is set, only "letters" is written and the step is dropped.
    return letters ? QStringLiteral("letters") : QString::number(step);
}

bool DotCounting::isStep(int step)
{
    return std::find(kSteps.begin(), kSteps.end(), step) != kSteps.end();
}

std::optional<DotCounting> DotCounting::fromText(const QString& text)
{
    // Trimmed and lower-cased, so " Letters " and "LETTERS" are read as letters too.
    const QString value = text.trimmed().toLower();
    if (value == QLatin1String("letters"))
        return DotCounting{1, true};
    bool number = false;
    // "10" is read as 10 and taken; "3" is a number but not one of kSteps; "abc" fails toInt.
    const int step = value.toInt(&number);
    // Only the plain digits: "+5" or "05" are not how anyone writes a step.
    if (!number || value != QString::number(step) || !isStep(step))
        return std::nullopt;
    return DotCounting{step, false};
}

QString DotCounting::alphabet(const QString& language)
{
    if (language == QLatin1String("it"))
        return kItalian;
    return language == QLatin1String("es") ? kSpanish : kLatin;
}

int DotCounting::fewestLetters()
{
    // Spanish is left out of the comparison because its 27 letters are more than Latin's 26; the
    // minimum of 21 and 26 is 21.
    return int(std::min(kItalian.size(), kLatin.size()));
}

QString DotCounting::caption(int number, const QString& language) const
{
    // Numbers are scaled by the step: number 7 at step 5 shows "35". Letters index the alphabet,
    // so Italian number 21 is past Z and gives an empty caption.
    if (!letters)
        return QString::number(number * step);
    const QString names = alphabet(language);
    return number >= 0 && number < names.size() ? QString(names[number]) : QString();
}

QString DotCounting::letterName(const QString& letter, const QString& language)
{
    // A letter missing from the alphabet ("J" in Italian) keeps itself. The size check also turns
    // away a longer string that indexOf would find as a run of letters, such as "AB".
    const qsizetype at = alphabet(language).indexOf(letter);
    if (letter.size() != 1 || at < 0)
        return letter;
    const auto name = [at](const auto& names) { return QString::fromUtf8(names[at]); };
    if (language == QLatin1String("it"))
        return name(kItalianNames);
    if (language == QLatin1String("en"))
        return name(kEnglishNames);
    if (language == QLatin1String("fr"))
        return name(kFrenchNames);
    if (language == QLatin1String("de"))
        return name(kGermanNames);
    if (language == QLatin1String("es"))
        return name(kSpanishNames);
    // A language that has an alphabet but no list of names, such as "pt" with the Latin letters,
    // gets the letter itself.
    return letter;
}
