// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every line that a bad puzzle file gets, in English and in Italian. Each reads
// after the file's name: "casa.plimbora: is not a puzzle file". The Italian
// lines are the ones translated: in another language the terminal gets the
// translation too, and the English line stays for the game's own Italian.

#include "puzzlefile.h"

#include <QCoreApplication>

#include <array>

namespace {

using Code = PuzzleFileError::Code;

// One message row: the fault it answers, the English line for the terminal, and the Italian line
// that QT_TRANSLATE_NOOP marks for the translation tools. The Italian line is the text looked up
// at run time. Placeholders %1 to %9 are filled by render from the error's arguments, in order.
struct Line {
    Code code;
    const char* english;
    const char* italian;
};

// clang-format off
constexpr std::array kLines{
    Line{Code::None, "is a good puzzle", QT_TRANSLATE_NOOP("PuzzleFileError", "è un gioco valido")},
    Line{Code::CannotRead, "cannot be read: %1", QT_TRANSLATE_NOOP("PuzzleFileError", "non si può leggere: %1")},
    Line{Code::FileTooBig, "is too big (%1 bytes); a puzzle file may hold at most %2 bytes",
         QT_TRANSLATE_NOOP("PuzzleFileError", "è troppo grande (%1 byte); un gioco può essere al massimo di %2 byte")},
    Line{Code::NotAPuzzle, "is not a Plimbora puzzle file", QT_TRANSLATE_NOOP("PuzzleFileError", "non è un gioco di Plimbora")},
    Line{Code::Damaged, "is damaged or cut short", QT_TRANSLATE_NOOP("PuzzleFileError", "è rovinato o incompleto")},
    Line{Code::NewerVersion,
         "was made for a newer Plimbora (format %1; this one reads format %2 at most)",
         QT_TRANSLATE_NOOP("PuzzleFileError", "è fatto per un Plimbora più nuovo (formato %1; questo legge al massimo il formato %2)")},
    Line{Code::TooManyEntries, "holds %1 parts; a puzzle file holds at most %2",
         QT_TRANSLATE_NOOP("PuzzleFileError", "contiene %1 parti; un gioco ne contiene al massimo %2")},
    Line{Code::EntryMissing, "lacks its part \"%1\"", QT_TRANSLATE_NOOP("PuzzleFileError", "manca della sua parte \"%1\"")},
    Line{Code::EntryTooBig, "has a part \"%1\" larger than %2 bytes once unpacked",
         QT_TRANSLATE_NOOP("PuzzleFileError", "ha una parte \"%1\" più grande di %2 byte una volta estratta")},
    Line{Code::ManifestInvalid, "has a description (manifest.json) that cannot be read: %1",
         QT_TRANSLATE_NOOP("PuzzleFileError", "ha una descrizione (manifest.json) illeggibile: %1")},
    Line{Code::FieldMissing, "does not give \"%1\"", QT_TRANSLATE_NOOP("PuzzleFileError", "non indica \"%1\"")},
    Line{Code::FieldInvalid, "has a wrong \"%1\": it must be %2", QT_TRANSLATE_NOOP("PuzzleFileError", "ha \"%1\" sbagliato: deve essere %2")},
    Line{Code::TooFewDots, "has %1 dots; a puzzle needs at least %2",
         QT_TRANSLATE_NOOP("PuzzleFileError", "ha %1 punti; un gioco ne vuole almeno %2")},
    Line{Code::TooManyDots, "has %1 dots; a puzzle may have at most %2",
         QT_TRANSLATE_NOOP("PuzzleFileError", "ha %1 punti; un gioco ne può avere al massimo %2")},
    Line{Code::NotWholeNumber, "has a place in \"%1\" that is not a whole number of twips",
         QT_TRANSLATE_NOOP("PuzzleFileError", "ha in \"%1\" una posizione che non è un numero intero di twip")},
    Line{Code::OutsideBoard, "puts \"%1\" outside the window (%2 x %3 twips)",
         QT_TRANSLATE_NOOP("PuzzleFileError", "mette \"%1\" fuori dalla finestra (%2 x %3 twip)")},
    Line{Code::TextTooLong, "has a text in \"%1\" longer than %2 characters",
         QT_TRANSLATE_NOOP("PuzzleFileError", "ha in \"%1\" un testo più lungo di %2 caratteri")},
    Line{Code::TextInvalid,
         "has a text in \"%1\" that is empty, starts or ends with a blank, or holds a control character",
         QT_TRANSLATE_NOOP("PuzzleFileError", "ha in \"%1\" un testo vuoto, con spazi all'inizio o alla fine, o con caratteri di controllo")},
    Line{Code::NoAnswer, "gives no answer word", QT_TRANSLATE_NOOP("PuzzleFileError", "non indica la parola da indovinare")},
    Line{Code::TooManyAnswers, "gives %1 answer words; at most %2 are allowed",
         QT_TRANSLATE_NOOP("PuzzleFileError", "indica %1 parole da indovinare; al massimo se ne ammettono %2")},
    Line{Code::TooManyLines, "has %1 fixed lines; at most %2 are allowed",
         QT_TRANSLATE_NOOP("PuzzleFileError", "ha %1 linee fisse; al massimo se ne ammettono %2")},
    Line{Code::PictureInvalid, "has a picture \"%1\" that is neither a readable PNG nor a readable SVG",
         QT_TRANSLATE_NOOP("PuzzleFileError", "ha un'immagine \"%1\" che non è né un PNG né un SVG leggibile")},
    Line{Code::PictureTooBig, "has a picture \"%1\" of %2 x %3 pixels; at most %4 x %4 are allowed",
         QT_TRANSLATE_NOOP("PuzzleFileError", "ha un'immagine \"%1\" di %2 x %3 pixel; al massimo se ne ammettono %4 x %4")},
    Line{Code::PictureLinksOut,
         "has a picture \"%1\" that refers to other files or web addresses, which the game does not follow",
         QT_TRANSLATE_NOOP("PuzzleFileError", "ha un'immagine \"%1\" che rimanda ad altri file o indirizzi web, che il gioco non segue")},
    Line{Code::PictureHasDtd,
         "has a picture \"%1\" with entities or other declarations in its document type, which the game does not read",
         QT_TRANSLATE_NOOP("PuzzleFileError", "ha un'immagine \"%1\" con entità o altre dichiarazioni nel tipo di documento, che il gioco non legge")},
    Line{Code::PictureTooComplex,
         "has a picture \"%1\" nested deeper than %2 levels or with more than %3 elements",
         QT_TRANSLATE_NOOP("PuzzleFileError", "ha un'immagine \"%1\" annidata oltre %2 livelli o con più di %3 elementi")},
    Line{Code::PictureTooCostly, "has a picture \"%1\" that the game will not draw: %2",
         QT_TRANSLATE_NOOP("PuzzleFileError", "ha un'immagine \"%1\" che il gioco non disegna: costerebbe troppo tempo o memoria")},
    Line{Code::CannotWrite, "cannot be written: %1", QT_TRANSLATE_NOOP("PuzzleFileError", "non si può scrivere: %1")},
};

// What a field must be, by the key that FieldInvalid carries as its second argument.
struct Kind {
    // The word that FieldInvalid's second argument must equal exactly for its description to be
    // swapped in; an argument that matches no key is shown as it stands.
    const char* key;
    const char* english;
    const char* italian;
};

// Descriptions of what a field must be, looked up by key in render; as in kLines, the English text
// serves the terminal and the marked Italian text is the translation source.
constexpr std::array kKinds{
    Kind{"version", "a whole number from 1", QT_TRANSLATE_NOOP("PuzzleFileError", "un numero intero da 1 in su")},
    Kind{"object", "a group of named fields { ... }", QT_TRANSLATE_NOOP("PuzzleFileError", "un gruppo di campi con nome { ... }")},
    Kind{"list", "a list [ ... ]", QT_TRANSLATE_NOOP("PuzzleFileError", "un elenco [ ... ]")},
    Kind{"text", "a text in quotes", QT_TRANSLATE_NOOP("PuzzleFileError", "un testo tra virgolette")},
    Kind{"truth", "true or false", QT_TRANSLATE_NOOP("PuzzleFileError", "true o false")},
    Kind{"numbering", "\"crescendo\" or \"decrescendo\"", QT_TRANSLATE_NOOP("PuzzleFileError", "\"crescendo\" o \"decrescendo\"")},
    Kind{"point", "a place [left, top] in twips", QT_TRANSLATE_NOOP("PuzzleFileError", "una posizione [sinistra, alto] in twip")},
    Kind{"line", "a line [x1, y1, x2, y2] in twips", QT_TRANSLATE_NOOP("PuzzleFileError", "una linea [x1, y1, x2, y2] in twip")},
    Kind{"rect", "a rectangle [left, top, width, height] in twips, not empty",
         QT_TRANSLATE_NOOP("PuzzleFileError", "un rettangolo [sinistra, alto, larghezza, altezza] in twip, non vuoto")},
    Kind{"size", "a size [width, height] in pixels, from 1 to 4096 each",
         QT_TRANSLATE_NOOP("PuzzleFileError", "una dimensione [larghezza, altezza] in pixel, da 1 a 4096 ciascuna")},
    Kind{"languages", "a group of language codes (\"en\", \"fr\", ...), at most 32", QT_TRANSLATE_NOOP("PuzzleFileError", "un gruppo di codici di lingua (\"en\", \"fr\", ...), al massimo 32")},
    Kind{"words", "a list of 1 to 16 words", QT_TRANSLATE_NOOP("PuzzleFileError", "un elenco da 1 a 16 parole")},
    Kind{"level", "1, 2 or 3", QT_TRANSLATE_NOOP("PuzzleFileError", "1, 2 o 3")},
    Kind{"labels", "{\"step\": 1, 2, 5 or 10} or {\"letters\": true}",
         QT_TRANSLATE_NOOP("PuzzleFileError", "{\"step\": 1, 2, 5 o 10} o {\"letters\": true}")},
    Kind{"entry", "the name of a picture in the file, ending in .svg or .png",
         QT_TRANSLATE_NOOP("PuzzleFileError", "il nome di un'immagine nel file, che finisce in .svg o .png")},
};
// clang-format on

constexpr qsizetype kArgumentLength = 120;

// The Italian text in the language in effect; for the terminal, where no
// translation applies, the English one.
QString pick(const char* english, const char* italian, bool forPlayer)
{
    // QCoreApplication::translate returns its source text unchanged when no loaded catalogue has
    // the string, so comparing the result with the Italian source tells whether a real translation
    // is in effect.
    QString translated = QCoreApplication::translate("PuzzleFileError", italian);
    // The player always gets the translate result, which is Italian when no catalogue is loaded;
    // the terminal gets it only when a translation exists. With a French catalogue both get
    // French; with none, the terminal gets English and the message box Italian.
    if (forPlayer || translated != QString::fromUtf8(italian))
        return translated;
    return QString::fromUtf8(english);
}

// Builds the finished line for one error: it picks the row for the error's code, replaces a
// FieldInvalid kind key with its description, then fills the placeholders from the arguments.
QString render(const PuzzleFileError& error, bool forPlayer)
{
    QString line;
    // Every row is walked; a code with no row leaves line empty, and the result is then an empty
    // string.
    for (const Line& entry : kLines) {
        if (entry.code == error.code)
            line = pick(entry.english, entry.italian, forPlayer);
    }
    // A copy, so that swapping in a kind's description leaves the error itself unchanged for the
    // next call to text or italianText.
    QStringList arguments = error.arguments;
    // FieldInvalid's first argument is the field's name and its second a key such as "level". With
    // the arguments {"level", "level"}, the English line becomes: has a wrong "level": it must be
    // 1, 2 or 3.
    if (error.code == Code::FieldInvalid && arguments.size() >= 2) {
        for (const Kind& kind : kKinds) {
            if (arguments[1] == QLatin1String(kind.key))
                arguments[1] = pick(kind.english, kind.italian, forPlayer);
        }
    }
    // In one pass, so that an argument taken from the file cannot act as a
    // placeholder itself; control characters (a terminal's escapes) are shown as
    // "?" and long names cut short.
    QString filled;
    // Only the line is scanned, never what has already been appended, so a "%1" inside an argument
    // is copied as text and not replaced.
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // A placeholder is '%' followed by one digit, so only %1 to %9 can be filled; a '%' at the
        // very end gets -1 and is kept.
        const int number = i + 1 < line.size() ? line[i + 1].digitValue() : -1;
        // A '%' with no digit, a %0, or a number beyond the arguments given is copied literally:
        // with one argument, "%2" stays "%2" in the output.
        if (c != u'%' || number < 1 || number > arguments.size()) {
            filled += c;
            continue;
        }
        // Each argument, including a swapped-in description, is cut to 120 UTF-16 code units
        // before it is filtered.
        QString argument = arguments[number - 1].left(kArgumentLength);
        for (QChar& a : argument) {
            // Other_Control covers characters such as the escape that starts a terminal sequence;
            // Other_Format covers invisible marks such as direction overrides, which could reorder
            // the line as displayed.
            if (a.category() == QChar::Other_Control || a.category() == QChar::Other_Format)
                a = u'?';
        }
        filled += argument;
        // Skips the digit just used. "holds %1 parts; a puzzle file holds at most %2" with the
        // arguments {"20", "16"} gives "holds 20 parts; a puzzle file holds at most 16".
        ++i;
    }
    return filled;
}

} // namespace

// The terminal form: a translation if one is loaded, otherwise English.
QString PuzzleFileError::text() const
{
    return render(*this, false);
}

// The message-box form: always the translate result, which is Italian when no catalogue is loaded.
QString PuzzleFileError::italianText() const
{
    return render(*this, true);
}
