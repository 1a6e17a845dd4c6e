// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/classroom.h"

#include "app/game.h"
#include "app/noquit.h"
#include "catalogue/puzzlecatalogue.h"
#include "library/puzzlelibrary.h"
#include "platform/language.h"
#include "platform/randomsource.h"
#include "puzzlefile/puzzlefile.h"
#include "screen/screens.h"
#include "settings/settingsreader.h"
#include "sound/modulo1.h"
#include "sound/silentsoundservice.h"
#include "speech/speech.h"

#include <QCoreApplication>
#include <QDir>

#include <array>
#include <optional>

namespace {

// The context of the settings' texts here, for their translations.
struct CheckText {
    // Gives tr() under the context CheckText, the one the settings' texts are translated in.
    Q_DECLARE_TR_FUNCTIONS(CheckText)
};

// The puzzle files that puzzles=files or a folder would draw from; names only.
int countPuzzleFiles(const ClassroomSettings& settings)
{
    // A throwaway library filled only to be counted; its count takes in the built-in puzzles too,
    // so subtracting the catalogue's count leaves only the files found.
    PuzzleLibrary library;
    library.addFolders(settings.puzzles == PuzzleChoice::Folder ? QStringList{settings.puzzleFolder}
                                                                : PuzzleLibrary::standardFolders());
    return library.count() - PuzzleCatalogue::count();
}

// The voice a thorough check found for voice=true, or why there is none.
std::optional<Speech::VoiceCheck> voiceFound;

// What the settings name that this game cannot give: each one is a problem, and
// the default stands in its place.
void checkAgainstPuzzles(SettingsReading& reading, bool thorough)
{
    ClassroomSettings& settings = reading.settings;
    // Only a thorough check asks the speech service; the answer is kept in voiceFound so
    // settingsCheckText can name the voice found.
    if (thorough && settings.voice) {
        // The voice is sought for the language the game will actually use, as chooseLanguage picks
        // it.
        voiceFound = Speech::checkVoice(QLocale(chooseLanguage(settings).code));
        if (!voiceFound->found)
            reading.problems.append(
                {settings.voiceOrigin,
                 QStringLiteral("voice=true: %1; the game plays without speaking")
                     .arg(voiceFound->text)});
    }
    // A folder with no puzzle file is a problem, but the puzzles setting itself is left as it is
    // here.
    if (thorough &&
        (settings.puzzles == PuzzleChoice::Files || settings.puzzles == PuzzleChoice::Folder) &&
        countPuzzleFiles(settings) == 0) {
        reading.problems.append(
            {settings.puzzlesOrigin,
             CheckText::tr("puzzles=%1: no puzzle file (*%2) there; the built-in puzzles are "
                           "drawn")
                 .arg(settings.valueText(SettingsKey::kPuzzles),
                      QLatin1String(PuzzleLibrary::kSuffix))});
    }
    // A start file is read whether or not the check is thorough; if it reads, the check ends with
    // start kept.
    if (!settings.startFile.isEmpty()) {
        PuzzleFileError fault;
        if (readPuzzleFile(settings.startFile, &fault))
            return;
        reading.problems.append(
            {settings.startOrigin,
             CheckText::tr("start=%1: %2; ignored")
                 .arg(QDir::toNativeSeparators(settings.startFile), fault.text())});
    } else if (settings.startNumber > PuzzleCatalogue::count()) {
        // Only numbers beyond the catalogue are caught here: with eleven built-ins, start=12 is a
        // problem.
        reading.problems.append(
            {settings.startOrigin, CheckText::tr("start=%1: there are %2 built-in puzzles; ignored")
                                       .arg(settings.startNumber)
                                       .arg(PuzzleCatalogue::count())});
    } else {
        // Nothing wrong with start, so the reset below is skipped.
        return;
    }
    // Both faults end here: start goes back to the first built-in puzzle with an empty origin, so
    // nothing later sees the rejected value.
    settings.startFile.clear();
    settings.startNumber = 1;
    settings.startOrigin = SettingsOrigin::none();
}

// Leaves the files alone in the draw, where there are any.
void keepFilesOnly(PuzzleLibrary& library, const ClassroomSettings& settings)
{
    // dropBuiltIns answers false where no file would be left; then a warning is logged and the
    // draw goes on with what the library holds.
    if (!library.dropBuiltIns())
        qCWarning(lcSettings).noquote()
            << CheckText::tr("%1: puzzles=%2: no puzzle file there; the built-in puzzles are "
                             "drawn")
                   .arg(settings.puzzlesOrigin.text(), settings.valueText(SettingsKey::kPuzzles));
}

// Leaves the puzzles of the level alone in the draw, where there are any.
void keepLevelOnly(PuzzleLibrary& library, const ClassroomSettings& settings)
{
    // Level 0 stands for every level: nothing is narrowed and nothing is warned.
    if (settings.level != 0 && !library.keepLevel(settings.level))
        qCWarning(lcSettings).noquote()
            << CheckText::tr("%1: level=%2: no puzzle of that level; all of them are drawn")
                   .arg(settings.levelOrigin.text())
                   .arg(settings.level);
}

// A built-in puzzle of the level at random, or -1 where none is of that level.
int builtInOfLevel(int level)
{
    // Every catalogue index whose level in effect matches is gathered, then one of them is drawn.
    std::vector<int> indices;
    for (int i = 0; i < PuzzleCatalogue::count(); ++i) {
        if (PuzzleCatalogue::row(i).levelInEffect() == level)
            indices.push_back(i);
    }
    if (indices.empty())
        return -1;
    // The shared random source is reseeded from the clock before each draw.
    sharedRandom().reseedFromClock();
    return indices[std::size_t(drawBelow(int(indices.size())))];
}

} // namespace

SettingsReading readClassroomSettings(int argc, const char* const argv[], bool thorough)
{
    // The standard sources are built over the argument list, then the reading goes through the
    // same check as checkClassroomSettings.
    return checkClassroomSettings(readSettings(SettingsSources::standard(argumentList(argc, argv))),
                                  thorough);
}

SettingsReading checkClassroomSettings(SettingsReading reading, bool thorough)
{
    // The reading is taken by value, changed and handed back, so the caller's copy is untouched.
    checkAgainstPuzzles(reading, thorough);
    return reading;
}

LanguageChoice chooseLanguage(const ClassroomSettings& settings)
{
    // A language asked for that the game does not have falls through to the desktop's list, as if
    // none had been asked for.
    if (!settings.language.isEmpty() && Language::isAvailable(settings.language))
        return {settings.language, settings.languageOrigin.text(), true};
    const QStringList desktop = Language::desktopLanguages();
    if (const QString code = Language::firstAvailable(desktop); !code.isEmpty())
        return {code, CheckText::tr("desktop: %1").arg(Language::desktopSource()), true};
    // The game's own language as a last resort, with an empty origin and qtItalian false.
    return {QString::fromLatin1(Language::kOwn), SettingsOrigin::none().text(), false};
}

std::string settingsCheckText(const SettingsReading& reading)
{
    QString text;
    for (const SettingsProblem& problem : reading.problems)
        text += problem.text() + QLatin1Char('\n');
    // The count line follows the problems: two problems give "2 problems; the game starts all the
    // same, without them."
    if (reading.problems.isEmpty())
        text += CheckText::tr("No problems.") + QLatin1Char('\n');
    else if (reading.problems.size() == 1)
        text += CheckText::tr("1 problem; the game starts all the same, without it.") +
                QLatin1Char('\n');
    else
        text += CheckText::tr("%1 problems; the game starts all the same, without them.")
                    .arg(reading.problems.size()) +
                QLatin1Char('\n');
    text += QLatin1Char('\n') + CheckText::tr("Settings files read (weakest first):") +
            QLatin1Char('\n');
    // An empty list shows "none" so the heading never stands bare.
    if (reading.filesFound.isEmpty())
        text += QStringLiteral("  %1\n").arg(CheckText::tr("none"));
    for (const QString& file : reading.filesFound)
        text += QStringLiteral("  %1\n").arg(file);
    text += QLatin1Char('\n') + CheckText::tr("Settings in effect:") + QLatin1Char('\n');
    const ClassroomSettings& settings = reading.settings;
    // The order of the keys in the listing; language comes after them, from chooseLanguage, since
    // its value is chosen rather than taken as read.
    const std::array<std::pair<const char*, const SettingsOrigin*>, 9> keys = {{
        {SettingsKey::kFullscreen, &settings.fullscreenOrigin},
        {SettingsKey::kNoquit, &settings.noquitOrigin},
        {SettingsKey::kSound, &settings.soundOrigin},
        {SettingsKey::kPuzzles, &settings.puzzlesOrigin},
        {SettingsKey::kStart, &settings.startOrigin},
        {SettingsKey::kLevel, &settings.levelOrigin},
        {SettingsKey::kGuide, &settings.guideOrigin},
        {SettingsKey::kAnswer, &settings.answerOrigin},
        {SettingsKey::kVoice, &settings.voiceOrigin},
    }};
    const auto line = [&text](const QString& entry, const QString& origin) {
        // A field width of -24 pads key=value on the right to 24 characters, so the origins line
        // up in a column; a longer entry pushes its origin further.
        text += QStringLiteral("  %1  (%2)\n").arg(entry, -24).arg(origin);
    };
    for (const auto& [key, origin] : keys)
        line(QStringLiteral("%1=%2").arg(QLatin1String(key), settings.valueText(key)),
             origin->text());
    const LanguageChoice language = chooseLanguage(settings);
    line(QStringLiteral("%1=%2").arg(QLatin1String(SettingsKey::kLanguage), language.code),
         language.origin);
    // The voice line appears only after a thorough check that found a voice; otherwise voiceFound
    // is empty or reports none.
    if (settings.voice && voiceFound && voiceFound->found)
        text += QStringLiteral("\nVoice for %1: %2\n")
                    .arg(QLocale::languageToString(QLocale(language.code).language()),
                         voiceFound->text);
    return text.toStdString();
}

void applyClassroomSettings(const ClassroomSettings& settings, QObject* owner)
{
    if (!settings.sound) {
        // A static object lives to the end of the program, so the pointer handed to Modulo1 stays
        // valid.
        static SilentSoundService silence;
        Modulo1::setSoundService(&silence);
    }
    Screens::setFullScreen(settings.fullscreen);
    if (settings.noquit)
        new NoQuit(owner);
}

GameHelps gameHelps(const ClassroomSettings& settings)
{
    GameHelps helps;
    helps.guide = settings.guide;
    // Any answer input other than pictures means typing.
    helps.answerPictures = settings.answer == AnswerInput::Pictures;
    helps.voice = settings.voice;
    return helps;
}

void choosePuzzles(FirstPuzzle& first, const ClassroomSettings& settings)
{
    // Only a built-in number within the catalogue sets the first index; with a start file it is
    // left alone.
    if (settings.startFile.isEmpty() && settings.startNumber >= 1 &&
        settings.startNumber <= PuzzleCatalogue::count())
        first.catalogueIndex = settings.startNumber - 1;
    // With a level, the first puzzle is one of that level, unless start= names one.
    if (settings.level != 0 && settings.startOrigin.isDefault()) {
        // -1 means no built-in puzzle is of that level, so the earlier choice stays.
        if (const int index = builtInOfLevel(settings.level); index >= 0)
            first.catalogueIndex = index;
    }
    switch (settings.puzzles) {
    case PuzzleChoice::All:
        // With every puzzle and no level, fillLibrary is not touched.
        if (settings.level != 0) {
            // The settings are captured by value, so the lambda does not depend on the caller's
            // object outliving this call.
            first.fillLibrary = [settings](PuzzleLibrary& library) {
                library.addFolders(PuzzleLibrary::standardFolders());
                keepLevelOnly(library, settings);
            };
        }
        break;
    case PuzzleChoice::Builtin:
        // No folder is listed; the eleven are narrowed to the level at once.
        if (first.library)
            keepLevelOnly(*first.library, settings);
        first.library = nullptr;
        break;
    case PuzzleChoice::Files:
        // The built-ins are dropped first, so the level then narrows whatever is left.
        first.fillLibrary = [settings](PuzzleLibrary& library) {
            library.addFolders(PuzzleLibrary::standardFolders());
            keepFilesOnly(library, settings);
            keepLevelOnly(library, settings);
        };
        break;
    case PuzzleChoice::Folder:
        // As for files, but only the named folder is listed.
        first.fillLibrary = [settings](PuzzleLibrary& library) {
            library.addFolders({settings.puzzleFolder});
            keepFilesOnly(library, settings);
            keepLevelOnly(library, settings);
        };
        break;
    }
}

PuzzleLibrary drawnPuzzles(const ClassroomSettings& settings, const QString& extraFile)
{
    // Builtin lists no folder; every other choice names the folders just as choosePuzzles does.
    QStringList folders;
    switch (settings.puzzles) {
    case PuzzleChoice::Builtin:
        break;
    case PuzzleChoice::All:
    case PuzzleChoice::Files:
        folders = PuzzleLibrary::standardFolders();
        break;
    case PuzzleChoice::Folder:
        folders = QStringList{settings.puzzleFolder};
        break;
    }
    PuzzleLibrary library = PuzzleLibrary::scan(folders, extraFile);
    // Only files and folder drop the built-ins; all keeps both.
    if (settings.puzzles == PuzzleChoice::Files || settings.puzzles == PuzzleChoice::Folder)
        keepFilesOnly(library, settings);
    // The level is applied in every case, and last, in the same order as choosePuzzles.
    keepLevelOnly(library, settings);
    return library;
}
