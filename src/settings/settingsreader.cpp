// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsreader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <climits>

namespace {

// The context of the problems' texts, for their translations.
struct SettingsText {
    // Gives the problem texts below a translation context named SettingsText, which the
    // QT_TRANSLATE_NOOP entries in readCommandLine name too, so both are looked up in one context.
    Q_DECLARE_TR_FUNCTIONS(SettingsText)
};

// The eleven keys a file may set; isKnownKey matches against them exactly, so "Fullscreen" is
// unknown here even though "fullscreen" is known.
constexpr std::array kKeys = {
    SettingsKey::kFullscreen, SettingsKey::kNoquit,   SettingsKey::kSound,   SettingsKey::kPuzzles,
    SettingsKey::kStart,      SettingsKey::kLanguage, SettingsKey::kLevel,   SettingsKey::kGuide,
    SettingsKey::kAnswer,     SettingsKey::kVoice,    SettingsKey::kCounting};

// A file with more broken lines than this is reported by its first ones and a count.
constexpr int kMostLineProblems = 10;

// Case-sensitive: readFileInto calls it a second time on the lower-cased key only to suggest the
// right spelling.
bool isKnownKey(const QString& key)
{
    return std::any_of(kKeys.begin(), kKeys.end(),
                       [&](const char* known) { return key == QLatin1String(known); });
}

// A path from a settings value: "~/" is the home folder, and a relative path
// is taken from the folder of the file that names it (the current folder for
// the command line).
QString resolvePath(const QString& value, const QString& baseDir)
{
    // Only "~" alone or "~/..." is expanded; "~name/x" stays as written and is then taken as
    // relative. For example, "~/pz" becomes the home folder plus "/pz".
    QString path = value;
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    // A relative path is joined to baseDir, and cleanPath folds "." and "..". For example, "../pz"
    // with baseDir "/etc/xdg/plimbora" gives "/etc/xdg/pz".
    return QDir::cleanPath(QDir(baseDir).absoluteFilePath(path));
}

// Returns whether the text is one of the eight words, in any case; flag is written only when it
// is, so on false the caller's value stays.
bool readFlag(const QString& text, bool& flag)
{
    const QString word = text.toLower();
    for (const char* yes : {"true", "yes", "on", "1"}) {
        if (word == QLatin1String(yes)) {
            flag = true;
            return true;
        }
    }
    for (const char* no : {"false", "no", "off", "0"}) {
        if (word == QLatin1String(no)) {
            flag = false;
            return true;
        }
    }
    return false;
}

// A language's code as the settings take it: "fr", also written "FR", "fr_FR"
// or "fr-FR.UTF-8"; empty when the game does not speak it.
QString languageCode(const QString& value)
{
    QString code = value.toLower();
    // Cuts at the first "_", ".", "@" or "-" after the first character. "fr-FR.UTF-8" is cut at
    // index 2 to "fr", while "-fr" (index 0) is not cut and so matches no code.
    if (const qsizetype end = code.indexOf(QRegularExpression(QStringLiteral("[_.@-]"))); end > 0)
        code.truncate(end);
    for (const char* known : kLanguageCodes) {
        if (code == QLatin1String(known))
            return code;
    }
    return {};
}

// The codes from kLanguageCodes joined by ", ", for the problems that list what a language may be.
QString languageList()
{
    QStringList codes;
    for (const char* code : kLanguageCodes)
        codes << QLatin1String(code);
    return codes.join(QStringLiteral(", "));
}

// Takes one value into settings; returns why it cannot be taken, or an empty string.
QString takeValue(ClassroomSettings& settings, const QString& key, const QString& value,
                  const SettingsOrigin& origin, const QString& baseDir)
{
    // The pair as the user wrote it, e.g. "level=7", so a problem text shows what was rejected.
    const auto quoted = [&] { return QStringLiteral("%1=%2").arg(key, value); };
    // Parses a flag and writes both the field and its origin only on success, so a bad value
    // leaves the weaker source's value and origin in place.
    const auto flag = [&](bool& field, SettingsOrigin& from) -> QString {
        bool parsed = false;
        if (!readFlag(value, parsed))
            return SettingsText::tr("%1: not true or false; ignored").arg(quoted());
        field = parsed;
        from = origin;
        return {};
    };
    if (key == QLatin1String(SettingsKey::kFullscreen))
        return flag(settings.fullscreen, settings.fullscreenOrigin);
    if (key == QLatin1String(SettingsKey::kNoquit))
        return flag(settings.noquit, settings.noquitOrigin);
    if (key == QLatin1String(SettingsKey::kSound))
        return flag(settings.sound, settings.soundOrigin);
    if (key == QLatin1String(SettingsKey::kGuide))
        return flag(settings.guide, settings.guideOrigin);
    if (key == QLatin1String(SettingsKey::kVoice))
        return flag(settings.voice, settings.voiceOrigin);

    // Flags are handled above, so an empty flag value is reported as "not true or false" rather
    // than as "no value".
    if (value.isEmpty())
        return SettingsText::tr("%1 has no value; ignored").arg(key);
    if (key == QLatin1String(SettingsKey::kPuzzles)) {
        // Matched case-sensitively, unlike level and counting: "Builtin" misses the table and is
        // then tried as a folder path.
        static const QHash<QString, PuzzleChoice> kChoices = {
            {QStringLiteral("all"), PuzzleChoice::All},
            {QStringLiteral("builtin"), PuzzleChoice::Builtin},
            {QStringLiteral("files"), PuzzleChoice::Files},
        };
        if (const auto choice = kChoices.constFind(value); choice != kChoices.constEnd()) {
            settings.puzzles = *choice;
            // A named choice drops any folder that a weaker source set, so puzzleFolder is
            // non-empty only with PuzzleChoice::Folder.
            settings.puzzleFolder.clear();
        } else {
            // Any other value must name an existing folder, resolved against the naming file's
            // folder.
            const QString folder = resolvePath(value, baseDir);
            if (!QFileInfo(folder).isDir())
                return SettingsText::tr("%1: not builtin, files or all, and no folder %2; ignored")
                    .arg(quoted(), folder);
            settings.puzzles = PuzzleChoice::Folder;
            settings.puzzleFolder = folder;
        }
        settings.puzzlesOrigin = origin;
        return {};
    }
    if (key == QLatin1String(SettingsKey::kAnswer)) {
        if (value == QLatin1String("type"))
            settings.answer = AnswerInput::Type;
        else if (value == QLatin1String("pictures"))
            settings.answer = AnswerInput::Pictures;
        else
            return QStringLiteral("%1: not type or pictures; ignored").arg(quoted());
        settings.answerOrigin = origin;
        return {};
    }
    if (key == QLatin1String(SettingsKey::kStart)) {
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        // A whole number is taken as a puzzle number, anything else as a file; "0" and "-2" parse
        // as numbers and are rejected rather than looked up as files.
        if (isNumber) {
            if (number < 1)
                return SettingsText::tr("%1: puzzles are numbered from 1; ignored").arg(quoted());
            settings.startNumber = number;
            settings.startFile.clear();
        } else {
            const QString file = resolvePath(value, baseDir);
            if (!QFileInfo(file).isFile())
                return SettingsText::tr("%1: not a puzzle number, and no file %2; ignored")
                    .arg(quoted(), file);
            // Number 0 marks that startFile is the choice; the two fields never both hold a start.
            settings.startNumber = 0;
            settings.startFile = file;
        }
        settings.startOrigin = origin;
        return {};
    }
    if (key == QLatin1String(SettingsKey::kLanguage)) {
        // languageCode returns an empty string for any code not in kLanguageCodes, so an empty
        // result means the language is not spoken.
        const QString code = languageCode(value);
        if (code.isEmpty())
            return SettingsText::tr("%1: not one of %2; ignored").arg(quoted(), languageList());
        settings.language = code;
        settings.languageOrigin = origin;
        return {};
    }
    if (key == QLatin1String(SettingsKey::kLevel)) {
        static const QHash<QString, int> kLevels = {
            {QStringLiteral("all"), 0},
            {QStringLiteral("1"), 1},
            {QStringLiteral("2"), 2},
            {QStringLiteral("3"), 3},
        };
        // Lowered first, so "ALL" and "All" both give level 0.
        const auto level = kLevels.constFind(value.toLower());
        if (level == kLevels.constEnd())
            return SettingsText::tr("%1: not 1, 2, 3 or all; ignored").arg(quoted());
        settings.level = *level;
        settings.levelOrigin = origin;
        return {};
    }
    if (key == QLatin1String(SettingsKey::kCounting)) {
        // "letters" is stored as countBy 0; the numbers are stored as themselves.
        static const QHash<QString, int> kCountings = {
            {QStringLiteral("1"), 1},   {QStringLiteral("2"), 2},       {QStringLiteral("5"), 5},
            {QStringLiteral("10"), 10}, {QStringLiteral("letters"), 0},
        };
        const auto counting = kCountings.constFind(value.toLower());
        if (counting == kCountings.constEnd())
            return SettingsText::tr("%1: not 1, 2, 5, 10 or letters; ignored").arg(quoted());
        settings.countBy = *counting;
        settings.countingOrigin = origin;
        return {};
    }
    // Reached only for a key that no branch above handles.
    return SettingsText::tr("unknown key \"%1\"; ignored").arg(key);
}

// What a line-by-line look at a settings file finds: where each key stands (for
// the problems that QSettings finds in its values) and the lines that are not INI.
struct FileLines {
    // insert overwrites on each repeat, so a key given twice maps to its later line, which is also
    // the line whose value QSettings keeps.
    QHash<QString, int> keyLine;         // the key as QSettings names it -> its last line
    QHash<QString, int> unknownSections; // section -> the line of its header
    QList<SettingsProblem> problems;     // lines that are neither a key nor a section
};

// Walks the raw text the way the INI reader does. It records each key's line, because QSettings
// gives no line numbers, and it reports section, duplicate and malformed lines itself.
FileLines lookAtLines(const QString& path, const QString& text)
{
    FileLines found;
    QString section;
    int badLines = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // Lines count from 1; 0 is kept for problems about the whole file.
        const int number = i + 1;
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // A header without its closing "]" is still taken, as everything after "[".
            section = line.mid(1);
            if (section.endsWith(QLatin1Char(']')))
                section.chop(1);
            section = section.trimmed();
            // [General] is read into the top level, so its keys stand bare, as QSettings names
            // them.
            if (section == QLatin1String("General")) {
                section.clear();
            } else if (!found.unknownSections.contains(section)) {
                found.unknownSections.insert(section, number);
                found.problems.append(
                    {{path, number},
                     SettingsText::tr("unknown section [%1]; its keys are ignored (keys stand at "
                                      "the top of the file, or under [General])")
                         .arg(section)});
            }
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Counts both lines with no "=" and lines that begin with it. Only the first
        // kMostLineProblems are reported one by one: with 13 such lines, 10 are listed and one
        // more problem says "3 more lines".
        if (equals <= 0) {
            if (++badLines <= kMostLineProblems)
                found.problems.append({{path, number}, SettingsText::tr("not a key=value line")});
            continue;
        }
        const QString key = line.left(equals).trimmed();
        const QString fullKey = section.isEmpty() ? key : section + QLatin1Char('/') + key;
        // value() yields 0 for a key not yet seen, and lines start at 1, so first > 0 means a
        // repeat. Only keys outside sections are reported, since keys inside sections are already
        // covered by their section's problem.
        if (const int first = found.keyLine.value(fullKey); first > 0 && section.isEmpty())
            found.problems.append({{path, number},
                                   SettingsText::tr("%1 given again (first at line %2); this line "
                                                    "counts")
                                       .arg(key)
                                       .arg(first)});
        found.keyLine.insert(fullKey, number);
    }
    if (badLines > kMostLineProblems)
        found.problems.append(
            {{path, 0},
             SettingsText::tr("%1 more lines that are not key=value; not an INI file?")
                 .arg(badLines - kMostLineProblems)});
    return found;
}

// Reads one settings file into settings. A file that is not there is no problem.
void readFileInto(const QString& path, SettingsReading& reading, QList<SettingsProblem>& problems)
{
    const QFileInfo info(path);
    // exists() follows links, so a link to nothing fails it but passes isSymLink(); such a file is
    // counted as found and reported below.
    if (!info.exists() && !info.isSymLink())
        return;
    // Recorded before any check, so filesFound lists every path that is present, even ones then
    // rejected.
    reading.filesFound.append(path);
    const auto problem = [&](int line, const QString& why) {
        problems.append({{path, line}, why});
    };
    if (info.isDir())
        return problem(0, SettingsText::tr("a folder, not a settings file; ignored"));
    if (!info.exists())
        return problem(0, SettingsText::tr("a link to nothing; ignored"));
    // A pipe or a device would hold the game up, or never end.
    if (!info.isFile())
        return problem(0, SettingsText::tr("not a plain file; ignored"));
    // Checked before opening, so a large file is not read at all.
    if (info.size() > kMaxSettingsFileSize)
        return problem(0, SettingsText::tr("larger than %1 KiB, not a settings file; ignored")
                              .arg(kMaxSettingsFileSize / 1024));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return problem(0, SettingsText::tr("cannot be read (%1); ignored").arg(file.errorString()));
    // Reads at most one byte past the limit, so a file that grew after the size check is caught
    // without reading the rest of it.
    const QByteArray bytes = file.read(kMaxSettingsFileSize + 1);
    if (bytes.size() > kMaxSettingsFileSize)
        return problem(0, SettingsText::tr("larger than %1 KiB, not a settings file; ignored")
                              .arg(kMaxSettingsFileSize / 1024));
    // Stateless decoding of the whole buffer. An invalid UTF-8 sequence or a NUL byte rejects the
    // file before QSettings parses it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError() || bytes.contains('\0'))
        return problem(0, SettingsText::tr("not a text file, so not an INI file; ignored"));

    // The line problems are kept even if QSettings then cannot read the file.
    const FileLines lines = lookAtLines(path, text);
    problems.append(lines.problems);

    const QSettings ini(path, QSettings::IniFormat);
    if (ini.status() == QSettings::AccessError)
        return problem(0, SettingsText::tr("cannot be read; ignored"));
    // A general format error is added only when the line walk found nothing more precise, so the
    // user is not told twice.
    if (ini.status() == QSettings::FormatError && lines.problems.isEmpty())
        problem(0, SettingsText::tr("not an INI file as a whole; what could be read is used"));

    // Relative paths in values resolve against the file's own folder, not against the current
    // folder.
    const QString baseDir = info.absolutePath();
    QStringList keys = ini.allKeys();
    // In the order of the file, so that problems come line by line.
    std::stable_sort(keys.begin(), keys.end(), [&](const QString& a, const QString& b) {
        return lines.keyLine.value(a) < lines.keyLine.value(b);
    });
    for (const QString& key : keys) {
        const SettingsOrigin origin{path, lines.keyLine.value(key)};
        if (key.startsWith(QLatin1Char('#')))
            continue; // a comment line with an "=" in it
        if (const qsizetype slash = key.indexOf(QLatin1Char('/'));
            slash > 0 && lines.unknownSections.contains(key.left(slash)))
            continue; // reported with its section
        if (!isKnownKey(key)) {
            QString why = SettingsText::tr("unknown key \"%1\"; ignored").arg(key);
            if (isKnownKey(key.toLower()))
                why += SettingsText::tr(" (keys are lower case: %1)").arg(key.toLower());
            problem(origin.line, why);
            continue;
        }
        const QVariant value = ini.value(key);
        // QSettings' INI format turns an unquoted value with commas into a string list; such a
        // value is refused rather than joined back.
        if (value.typeId() == QMetaType::QStringList) {
            problem(origin.line,
                    SettingsText::tr("%1 has several values, separated by commas; one is wanted "
                                     "(a path with a comma goes in double quotes); ignored")
                        .arg(key));
            continue;
        }
        // Values are trimmed here, but values from the command line are passed to takeValue as
        // typed.
        if (const QString why =
                takeValue(reading.settings, key, value.toString().trimmed(), origin, baseDir);
            !why.isEmpty())
            problem(origin.line, why);
    }
}

// Collects one file's problems apart from those of other files, so the sort below orders them
// within this file only.
void readFile(const QString& path, SettingsReading& reading)
{
    QList<SettingsProblem> problems;
    readFileInto(path, reading, problems);
    // Line by line, as a reader goes through the file.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const SettingsProblem& a, const SettingsProblem& b) {
                         // What concerns the whole file comes after its lines.
                         const auto place = [](int line) { return line > 0 ? line : INT_MAX; };
                         return place(a.origin.line) < place(b.origin.line);
                     });
    reading.problems.append(problems);
}

void readCommandLine(const QStringList& arguments, SettingsReading& reading)
{
    // One value-initialized origin for every value from the arguments.
    const SettingsOrigin commandLine{};
    const auto problem = [&](const QString& why) { reading.problems.append({commandLine, why}); };
    const QString here = QDir::currentPath();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Arguments after "--" are not options, so the scan stops there.
        if (argument == QLatin1String("--"))
            break;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString option = equals < 0 ? argument : argument.left(equals);
        struct Flag {
            const char* option;
            const char* key;
            const char* value;
        };
        // Options that switch a flag; each one feeds takeValue a fixed word that readFlag accepts.
        static constexpr std::array kFlags = {
            Flag{"--fullscreen", SettingsKey::kFullscreen, "true"},
            Flag{"--noquit", SettingsKey::kNoquit, "true"},
            Flag{"--nosound", SettingsKey::kSound, "false"},
            Flag{"--guide", SettingsKey::kGuide, "true"},
            Flag{"--voice", SettingsKey::kVoice, "true"},
        };
        const auto* flag = std::find_if(kFlags.begin(), kFlags.end(), [&](const Flag& f) {
            return option == QLatin1String(f.option);
        });
        if (flag != kFlags.end()) {
            // "--fullscreen=false" is refused as a whole rather than read as a value.
            if (equals >= 0) {
                problem(SettingsText::tr("%1 takes no value; ignored").arg(argument));
                continue;
            }
            // The returned problem is dropped, since the words in kFlags always parse.
            takeValue(reading.settings, QLatin1String(flag->key), QLatin1String(flag->value),
                      commandLine, here);
            continue;
        }
        // Here the third field is the text shown when the value is missing. It is marked for
        // translation and run through tr at use; only the language's text has a %1, filled in with
        // the code list.
        static constexpr std::array kValued = {
            Flag{"--puzzles", SettingsKey::kPuzzles,
                 QT_TRANSLATE_NOOP("SettingsText", "builtin, files, all or a folder")},
            Flag{"--start", SettingsKey::kStart,
                 QT_TRANSLATE_NOOP("SettingsText", "a puzzle number or a puzzle file")},
            Flag{"--language", SettingsKey::kLanguage,
                 QT_TRANSLATE_NOOP("SettingsText", "a language: %1")},
            Flag{"--level", SettingsKey::kLevel,
                 QT_TRANSLATE_NOOP("SettingsText", "1, 2, 3 or all")},
            Flag{"--answer", SettingsKey::kAnswer, "type or pictures"},
            Flag{"--counting", SettingsKey::kCounting,
                 QT_TRANSLATE_NOOP("SettingsText", "1, 2, 5, 10 or letters")},
        };
        const auto* valued = std::find_if(kValued.begin(), kValued.end(), [&](const Flag& f) {
            return option == QLatin1String(f.option);
        });
        if (valued == kValued.end())
            continue; // not a setting: the other options are read elsewhere
        QString value;
        if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--"))) {
            value = arguments[++i];
        } else {
            QString wanted = SettingsText::tr(valued->value);
            if (valued->key == SettingsKey::kLanguage)
                wanted = wanted.arg(languageList());
            problem(SettingsText::tr("%1 needs %2").arg(QLatin1String(valued->option), wanted));
            continue;
        }
        const QString key = QLatin1String(valued->key);
        if (const QString why = takeValue(reading.settings, key, value, commandLine, here);
            !why.isEmpty())
            problem(QStringLiteral("--%1").arg(why));
    }
}

QString settingsFileIn(const QString& folder)
{
    return QDir(folder).filePath(QLatin1String(kSettingsFileName));
}

} // namespace

SettingsSources SettingsSources::standard(const QStringList& arguments)
{
    SettingsSources sources;
    sources.arguments = arguments;
    // The user's folder first, then the system's from the strongest down.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    if (!folders.isEmpty())
        sources.userFile = settingsFileIn(folders.takeFirst());
    // Reversed so that systemFiles run weakest first. With [~/.config, /etc/a, /etc/b], userFile
    // is under ~/.config and systemFiles is [/etc/b/..., /etc/a/...].
    for (auto folder = folders.crbegin(); folder != folders.crend(); ++folder)
        sources.systemFiles.append(settingsFileIn(*folder));
    return sources;
}

SettingsReading readSettings(const SettingsSources& sources)
{
    SettingsReading reading;
    // Later sources overwrite earlier ones key by key, because takeValue writes only the values it
    // can read; the command line therefore wins.
    for (const QString& file : sources.systemFiles)
        readFile(file, reading);
    if (!sources.userFile.isEmpty())
        readFile(sources.userFile, reading);
    readCommandLine(sources.arguments, reading);
    return reading;
}

QStringList argumentList(int argc, const char* const argv[])
{
    QStringList arguments;
    // Skips argv[0] and stops early at a null entry, even if argc claims more.
    for (int i = 1; i < argc && argv[i] != nullptr; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    return arguments;
}

void logSettingsProblems(const QList<SettingsProblem>& problems)
{
    // noquote() keeps the text free of the quotes that QDebug puts around strings.
    for (const SettingsProblem& problem : problems)
        qCWarning(lcSettings).noquote() << problem.text();
}
