// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "settings/settingsreader.h"
#include "support/commandargs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// The classroom settings: the three sources and their order, each input that
// cannot be read with the file and line it is reported at, and --check-settings.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls each _data function before its test and runs the test once per row, so every
    // row below is a separate case with its own temporary folder.
    void readsTheSourcesInOrder_data();
    void readsTheSourcesInOrder();
    // Sets and then unsets XDG_CONFIG_DIRS and XDG_CONFIG_HOME in this process, so the second half
    // sees them unset.
    void findsTheStandardFiles();
    void checkSettingsAnswers_data();
    void checkSettingsAnswers();

private:
    // Writes a source's file: its text, or a stand-in that is not a plain text
    // file ("<folder>", "<fifo>", "<dangling>", "<binary>", "<large>",
    // "<unreadable>"); a null string writes nothing.
    static void writeSource(const QString& path, const QString& content);
};

namespace {

// What a reading found, as one line per key: "fullscreen=true@user:2".
// Paths replaced by short tags, the longest paths first (a file's path holds its folder's).
using Tags = QList<std::pair<QString, QString>>;
// Replacements run in the list's order, so a path that contains another must come first: with the
// folder "…/user/plimbora" replaced before the file "…/user/plimbora/plimbora.conf", the file
// would read "USER/plimbora.conf" and never become "user".
QString tagged(QString text, const Tags& tags)
{
    for (const auto& [path, tag] : tags)
        text.replace(path, tag);
    return text;
}

// Builds ten lines in a fixed key order, "key=value@origin", matching kDefaults line for line so
// that a whole-list QCOMPARE checks every value and where it came from.
QStringList describe(const ClassroomSettings& settings, const Tags& tags)
{
    const auto where = [&](const SettingsOrigin& origin) { return tagged(origin.text(), tags); };
    // Only puzzles and start are tagged as values, because a name given in a file is expected back
    // as a path beside that file, e.g. "puzzles=lab" as "USER/lab".
    const QString puzzles = tagged(settings.valueText(SettingsKey::kPuzzles), tags);
    const QString start = tagged(settings.valueText(SettingsKey::kStart), tags);
    // The order here must stay that of kDefaults; defaultsWith replaces lines by key but never
    // reorders or appends.
    return {
        QStringLiteral("fullscreen=%1@%2")
            .arg(settings.valueText(SettingsKey::kFullscreen), where(settings.fullscreenOrigin)),
        QStringLiteral("noquit=%1@%2")
            .arg(settings.valueText(SettingsKey::kNoquit), where(settings.noquitOrigin)),
        QStringLiteral("sound=%1@%2")
            .arg(settings.valueText(SettingsKey::kSound), where(settings.soundOrigin)),
        QStringLiteral("puzzles=%1@%2").arg(puzzles, where(settings.puzzlesOrigin)),
        QStringLiteral("start=%1@%2").arg(start, where(settings.startOrigin)),
        QStringLiteral("level=%1@%2")
            .arg(settings.valueText(SettingsKey::kLevel), where(settings.levelOrigin)),
        QStringLiteral("guide=%1@%2")
            .arg(settings.valueText(SettingsKey::kGuide), where(settings.guideOrigin)),
        QStringLiteral("answer=%1@%2")
            .arg(settings.valueText(SettingsKey::kAnswer), where(settings.answerOrigin)),
        QStringLiteral("voice=%1@%2")
            .arg(settings.valueText(SettingsKey::kVoice), where(settings.voiceOrigin)),
        QStringLiteral("counting=%1@%2")
            .arg(settings.valueText(SettingsKey::kCounting), where(settings.countingOrigin)),
    };
}

// What describe gives when no file and no argument sets anything: every origin is "default".
const QStringList kDefaults = {"fullscreen=false@default", "noquit=false@default",
                               "sound=true@default",       "puzzles=all@default",
                               "start=1@default",          "level=all@default",
                               "guide=false@default",      "answer=type@default",
                               "voice=false@default",      "counting=1@default"};

// kDefaults with some lines replaced, by key.
QStringList defaultsWith(const QStringList& changed)
{
    // Starts from a full copy, so the result always has kDefaults' ten lines in their order.
    QStringList lines = kDefaults;
    // The key is the text before the first '='; for "level=3@command line" it is "level", and only
    // "level=all@default" is replaced.
    for (const QString& line : changed) {
        const QString key = line.section('=', 0, 0);
        for (QString& existing : lines) {
            // Matching on key plus '=' keeps one key from matching another that begins with it; a
            // changed key found nowhere in kDefaults is dropped, not added.
            if (existing.startsWith(key + '='))
                existing = line;
        }
    }
    return lines;
}

} // namespace

// Asserts made here only return from this helper; the caller checks QTest::currentTestFailed
// afterwards.
void TestSettings::writeSource(const QString& path, const QString& content)
{
    // A null string means the source does not exist; an empty but non-null string still falls
    // through and writes an empty file.
    if (content.isNull())
        return;
    // The parent folders come first so that every case below can create its entry directly.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // The settings path itself becomes a folder, which the reader must refuse rather than open as
    // a file.
    if (content == "<folder>") {
        QVERIFY(QDir().mkpath(path));
        return;
    }
    // A named pipe with owner read and write; opening it to read would wait for a writer, so the
    // reader is expected to refuse it as not a plain file.
    if (content == "<fifo>") {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return;
    }
    // QFile::link creates a symbolic link at path pointing to path + ".gone", a name that is never
    // created, so the link leads nowhere.
    if (content == "<dangling>") {
        QVERIFY(QFile::link(path + ".gone", path));
        return;
    }
    // Every remaining case, including "<unreadable>", writes an ordinary file at the path.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The literal is split so the hex escape cannot absorb the letters after it, and the length 28
    // is passed explicitly so writing does not stop at the first zero byte; "<large>" writes one
    // valid line followed by kMaxSettingsFileSize semicolons, so the file is over that size.
    if (content == "<binary>")
        file.write(QByteArray("\x7f"
                              "ELF\x02\x01\x01\0\0\0fullscreen=true\n\xff\xfe",
                              28));
    else if (content == "<large>")
        file.write("fullscreen=true\n" + QByteArray(kMaxSettingsFileSize, ';'));
    else
        file.write(content.toUtf8());
    // Closed before the permissions change so everything written has been flushed to the file.
    file.close();
    // Leaves only the owner's write permission, so no one but root can read it;
    // readsTheSourcesInOrder handles root separately.
    if (content == "<unreadable>")
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
}

// Each row feeds readsTheSourcesInOrder the three files, the arguments, the ten described settings
// and the problems in their reported order.
void TestSettings::readsTheSourcesInOrder_data()
{
    // systemFiles[0]: read first and overridden by every later source.
    QTest::addColumn<QString>("weakSystem");   // the last folder of XDG_CONFIG_DIRS
    // systemFiles[1]: overrides the weak file and is overridden by the user file and the command
    // line.
    QTest::addColumn<QString>("strongSystem"); // the first folder of XDG_CONFIG_DIRS
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("arguments");
    // Ten lines as describe builds them, usually kDefaults with some lines replaced.
    QTest::addColumn<QStringList>("expected");
    // Each problem as "SOURCE:LINE: " and the start of why; SOURCE is weak,
    // strong, user or command line.
    QTest::addColumn<QStringList>("problems");

    // A null QString, so writeSource creates no file for it.
    const QString none;
    // The order of the sources.
    QTest::newRow("nothing anywhere: the game as it always was")
        << none << none << none << QStringList{} << kDefaults << QStringList{};
    // Each value's origin carries its own line number, 1 to 5, in the one file given.
    QTest::newRow("a lab's system file")
        << none << "fullscreen=true\nnoquit=true\nsound=false\npuzzles=builtin\nstart=3\n"
        << none << QStringList{}
        << defaultsWith({"fullscreen=true@strong:1", "noquit=true@strong:2", "sound=false@strong:3",
                         "puzzles=builtin@strong:4", "start=3@strong:5"})
        << QStringList{};
    // The level: file, option and the values that are not one.
    QTest::newRow("a level in a file, another on the command line")
        << none << "level=1\n"
        << "level=ALL\n"
        << QStringList{"--level", "3"} << defaultsWith({"level=3@command line"}) << QStringList{};
    // The counting: the user's file over the system's, the option over both.
    QTest::newRow("a counting in each file, another on the command line")
        << "counting=5\n"
        << "counting=LETTERS\n"
        << "counting=2\n"
        << QStringList{"--counting", "10"} << defaultsWith({"counting=10@command line"})
        << QStringList{};
    // The user's "2" replaces the weak file's "letters" for this key alone.
    QTest::newRow("a counting of the user's over the system's")
        << "counting=letters\n"
        << none << "counting=2\n"
        << QStringList{} << defaultsWith({"counting=2@user:1"}) << QStringList{};
    // Only exact spellings count: "05" is refused although it reads as 5, and so are "cifre" and a
    // bare "--counting", leaving the strong file's "letters".
    QTest::newRow("countings that are not one")
        << "counting=3\n"
        << "counting=letters\n"
        << "counting=05\n"
        << QStringList{"--counting=cifre", "--counting"}
        << defaultsWith({"counting=letters@strong:1"})
        << QStringList{"weak:1: counting=3: not 1, 2, 5, 10 or letters",
                       "user:1: counting=05: not 1, 2, 5, 10 or letters",
                       "command line: --counting=cifre: not 1, 2, 5, 10 or letters",
                       "command line: --counting needs 1, 2, 5, 10 or letters"};
    // The user file's level wins over the weak file even though the weak one names a higher level.
    QTest::newRow("a level of the user's over the system's")
        << "level=2\n"
        << none << "level=1\n"
        << QStringList{} << defaultsWith({"level=1@user:1"}) << QStringList{};
    // An empty "level=" is reported as having no value, and the strong file's 2 stands through
    // every refused value after it.
    QTest::newRow("levels that are not one")
        << "level=4\n"
        << "level=2\n"
        << "level=\n"
        << QStringList{"--level=0", "--level"} << defaultsWith({"level=2@strong:1"})
        << QStringList{"weak:1: level=4: not 1, 2, 3 or all", "user:1: level has no value",
                       "command line: --level=0: not 1, 2, 3 or all",
                       "command line: --level needs 1, 2, 3 or all"};
    QTest::newRow("the first folder of XDG_CONFIG_DIRS over the last")
        << "start=2\nnoquit=true\n"
        << "start=4\n"
        << none << QStringList{} << defaultsWith({"start=4@strong:1", "noquit=true@weak:2"})
        << QStringList{};
    QTest::newRow("the user's file over the system's")
        << none << "fullscreen=true\nsound=false\n"
        << "; mine\nfullscreen=false\n"
        << QStringList{} << defaultsWith({"fullscreen=false@user:2", "sound=false@strong:2"})
        << QStringList{};
    // The command line beats both files; "-platform xcb" must pass without a problem being
    // reported.
    QTest::newRow("the command line over both")
        << "start=2\n"
        << "sound=true\n"
        << "sound=true\nstart=5\n"
        << QStringList{"--nosound",         "--start",   "7",   "--fullscreen", "--noquit",
                       "--puzzles=builtin", "-platform", "xcb", "--level=2"}
        << defaultsWith({"fullscreen=true@command line", "noquit=true@command line",
                         "sound=false@command line", "puzzles=builtin@command line",
                         "start=7@command line", "level=2@command line"})
        << QStringList{};
    // A bare "--voice" sets true, and the command line replaces the strong file's guide, answer
    // and voice alike.
    QTest::newRow("the helps for the youngest: a school's file, a teacher's options")
        << none << "guide=true\nanswer=pictures\nvoice=on\n"
        << "answer=type\n"
        << QStringList{"--guide", "--answer", "pictures", "--voice"}
        << defaultsWith({"guide=true@command line", "answer=pictures@command line",
                         "voice=true@command line"})
        << QStringList{};
    // "yes" reads as true, and the user's "voice=false" overrides the weak file's true.
    QTest::newRow("the helps from the files alone")
        << "voice=true\n"
        << "guide=yes\nanswer=pictures\n"
        << "answer=type\nvoice=false\n"
        << QStringList{}
        << defaultsWith({"guide=true@strong:1", "answer=type@user:1", "voice=false@user:2"})
        << QStringList{};
    // A bare "--answer" followed by "--voice=yes" is reported as missing its value rather than
    // taking the next option as one; the strong file's "pictures" survives both refused answers.
    QTest::newRow("bad values of the helps")
        << none << "answer=pictures\n"
        << "answer=drawings\nguide=please\n"
        << QStringList{"--answer", "--voice=yes", "--answer=spoken"}
        << defaultsWith({"answer=pictures@strong:1"})
        << QStringList{"user:1: answer=drawings: not type or pictures",
                       "user:2: guide=please: not true or false",
                       "command line: --answer needs type or pictures",
                       "command line: --voice=yes takes no value",
                       "command line: --answer=spoken: not type or pictures"};
    // Nothing after "--" is read, not even options, so every value keeps its default.
    QTest::newRow("nothing read after --")
        << none << none << none << QStringList{"--", "--nosound", "--start"} << kDefaults
        << QStringList{};
    // Blank and comment lines still count toward line numbers: noquit at 5, FULLSCREEN_ at 6,
    // sound at 7; [General] is accepted, and "yes" and "Off" are other spellings of true and
    // false.
    QTest::newRow("comments, [General], spaces and other spellings of true")
        << none << none
        << "# for the lab\n;again\n\n[General]\n  noquit = yes ; trailing comment\nFULLSCREEN_=1\n"
           "sound=Off\n"
        << QStringList{} << defaultsWith({"noquit=true@user:5", "sound=false@user:7"})
        << QStringList{"user:6: unknown key \"FULLSCREEN_\""};
    // Relative values are taken against the settings file's folder; the test creates
    // lab/first.plimbora there, so start names an existing file.
    QTest::newRow("a folder and a file beside the settings file")
        << none << none << "puzzles=lab\nstart=lab/first.plimbora\n"
        << QStringList{}
        << defaultsWith({"puzzles=USER/lab@user:1", "start=USER/lab/first.plimbora@user:2"})
        << QStringList{};

    // What cannot be read: reported once with its line, the value beneath stays.
    QTest::newRow("an unknown key, and a key in capitals")
        << none << none << "fulscreen=true\nnoquit=true\nSound=false\n"
        << QStringList{} << defaultsWith({"noquit=true@user:2"})
        << QStringList{"user:1: unknown key \"fulscreen\"; ignored",
                       "user:3: unknown key \"Sound\"; ignored (keys are lower case: sound)"};
    // An empty "fullscreen=" is refused as not true or false, and the strong file's noquit stays
    // since the user's value is bad.
    QTest::newRow("a bad value leaves the system's value standing")
        << none << "noquit=true\n"
        << "noquit=maybe\nfullscreen=\n"
        << QStringList{} << defaultsWith({"noquit=true@strong:1"})
        << QStringList{"user:1: noquit=maybe: not true or false",
                       "user:2: fullscreen=: not true or false"};
    // All four values are refused, so both keys keep their defaults rather than any file's value.
    QTest::newRow("bad puzzles and start values")
        << none << "start=nothing.plimbora\npuzzles=a,b\n"
        << "puzzles=bultin\nstart=0\n"
        << QStringList{} << kDefaults
        << QStringList{"strong:1: start=nothing.plimbora: not a puzzle number, and no file",
                       "strong:2: puzzles has several values",
                       "user:1: puzzles=bultin: not builtin, files or all, and no folder",
                       "user:2: start=0: puzzles are numbered from 1"};
    // The later line wins and is the one reported, naming the line of the first.
    QTest::newRow("a key given twice: the last line counts")
        << none << none << "start=2\nnoquit=true\nstart=3\n"
        << QStringList{} << defaultsWith({"start=3@user:3", "noquit=true@user:2"})
        << QStringList{"user:3: start given again (first at line 1); this line counts"};
    // A malformed line is reported with its line, and the good line before it still counts.
    QTest::newRow("a line that is not key=value")
        << "noquit=true\nthis is not ini\n"
        << none << none << QStringList{} << defaultsWith({"noquit=true@weak:1"})
        << QStringList{"weak:2: not a key=value line"};
    QTest::newRow("an unknown section and its keys")
        << none << none << "sound=false\n[plimbora]\nfullscreen=true\n[General]\nnoquit=true\n"
        << QStringList{} << defaultsWith({"sound=false@user:1", "noquit=true@user:5"})
        << QStringList{"user:2: unknown section [plimbora]"};
    // Problems with a whole file carry no line number, and the other files are still read.
    QTest::newRow("a folder where the file should be")
        << none << "noquit=true\n"
        << "<folder>" << QStringList{} << defaultsWith({"noquit=true@strong:1"})
        << QStringList{"user: a folder, not a settings file"};
    QTest::newRow("a binary file") << "<binary>" << none << none << QStringList{} << kDefaults
                                   << QStringList{"weak: not a text file"};
    QTest::newRow("a file too large to be settings")
        << none << none << "<large>" << QStringList{} << kDefaults
        << QStringList{"user: larger than 64 KiB"};
    QTest::newRow("a pipe, never read") << none << none << "<fifo>" << QStringList{} << kDefaults
                                        << QStringList{"user: not a plain file"};
    QTest::newRow("a link to nothing") << none << "<dangling>" << none << QStringList{} << kDefaults
                                       << QStringList{"strong: a link to nothing"};
    QTest::newRow("an unreadable file") << none << "<unreadable>" << none << QStringList{}
                                        << kDefaults << QStringList{"strong: cannot be read"};
    // An option that needs a value does not take the next option as it: "--start" is refused, so
    // the user's start=2 stands.
    QTest::newRow("command-line options without their values")
        << none << none << "start=2\n"
        << QStringList{"--fullscreen=yes", "--start",           "--puzzles",
                       "--nosound",        "--puzzles=nowhere", "--start=0"}
        << defaultsWith({"sound=false@command line", "start=2@user:1"})
        << QStringList{"command line: --fullscreen=yes takes no value",
                       "command line: --start needs a puzzle number or a puzzle file",
                       "command line: --puzzles needs builtin",
                       "command line: --puzzles=nowhere: not builtin, files or all",
                       "command line: --start=0: puzzles are numbered from 1"};
}

// Catches a source read in the wrong order, a stronger source's bad value undoing
// a weaker one's good value, a bad input that stops the reading or goes
// unreported, and a problem reported at the wrong line or more than once.
void TestSettings::readsTheSourcesInOrder()
{
    QFETCH(QString, weakSystem);
    QFETCH(QString, strongSystem);
    QFETCH(QString, user);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, problems);

    // Root reads every file: a row with an unreadable file reads as nobody.
    const bool asNobody =
        geteuid() == 0 &&
        (weakSystem == "<unreadable>" || strongSystem == "<unreadable>" || user == "<unreadable>");
    // Looked up only when a row needs it; getpwnam returns null when there is no such account.
    const passwd* nobody = asNobody ? getpwnam("nobody") : nullptr;
    if (asNobody && !nobody)
        QSKIP("root reads every file, and there is no user nobody to read as");
    // The temporary folder and everything written in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SettingsSources sources;
    // Listed weakest first, the order findsTheStandardFiles expects SettingsSources::standard to
    // produce.
    sources.systemFiles = {dir.filePath("weak/plimbora/plimbora.conf"),
                           dir.filePath("strong/plimbora/plimbora.conf")};
    sources.userFile = dir.filePath("user/plimbora/plimbora.conf");
    sources.arguments = arguments;
    writeSource(sources.systemFiles[0], weakSystem);
    writeSource(sources.systemFiles[1], strongSystem);
    writeSource(sources.userFile, user);
    // Stops the test if any writeSource assertion failed, since those only returned from the
    // helper.
    if (QTest::currentTestFailed())
        return;
    // What a file names beside itself.
    QVERIFY(QDir().mkpath(dir.filePath("user/plimbora/lab")));
    // An empty file is enough for start to name an existing puzzle file beside the user settings.
    QFile puzzle(dir.filePath("user/plimbora/lab/first.plimbora"));
    QVERIFY(puzzle.open(QIODevice::WriteOnly));
    puzzle.close();

    // The three file paths come before their user folder, which is a prefix of the user file's
    // path.
    const Tags tags = {
        {sources.systemFiles[0], "weak"},
        {sources.systemFiles[1], "strong"},
        {sources.userFile, "user"},
        {dir.filePath("user/plimbora"), "USER"},
    };
    // The folders QTemporaryDir makes may be closed to other users, so nobody could not reach even
    // the readable files.
    if (asNobody) {
        // Every folder open to all, as a user's files would be to that user.
        QStringList folders{dir.path()};
        // Breadth-first: subfolders are appended while the loop runs and size() is re-read each
        // pass, so every level is visited.
        for (int i = 0; i < folders.size(); ++i) {
            QVERIFY(::chmod(QFile::encodeName(folders[i]).constData(), 0755) == 0);
            for (const QString& sub : QDir(folders[i]).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                folders.append(folders[i] + QLatin1Char('/') + sub);
        }
        // The group changes first, because once the effective user is no longer root, setegid
        // would be refused; the restore regains the root user first for the same reason.
        QVERIFY(::setegid(nobody->pw_gid) == 0 && ::seteuid(nobody->pw_uid) == 0);
    }
    // One call reads every source and returns both the merged settings and the problems met.
    const SettingsReading reading = readSettings(sources);
    if (asNobody)
        QVERIFY(::seteuid(0) == 0 && ::setegid(0) == 0);
    QCOMPARE(describe(reading.settings, tags), expected);

    // Each problem must be a single line, and they are compared in order, so a problem reported
    // twice or out of order fails the count or a prefix.
    QStringList found;
    for (const SettingsProblem& problem : reading.problems) {
        const QString text = tagged(problem.text(), tags);
        QVERIFY2(!text.contains('\n'), qPrintable(text));
        found.append(text);
    }
    QCOMPARE(found.size(), problems.size());
    // A prefix match: the rows give the place and the start of the reason, and the wording may
    // continue after it.
    for (qsizetype i = 0; i < problems.size(); ++i)
        QVERIFY2(
            found[i].startsWith(problems[i]),
            qPrintable(QStringLiteral("\n  found: %1\n wanted: %2...").arg(found[i], problems[i])));
}

// Catches the XDG folders read in the wrong order, a wrong file name inside them,
// and the defaults missed where the variables are unset.
void TestSettings::findsTheStandardFiles()
{
    // The first XDG_CONFIG_DIRS folder is the strongest, so systemFiles is expected with the last
    // folder first, weakest to strongest.
    qputenv("XDG_CONFIG_DIRS", "/lab/first:/lab/second");
    qputenv("XDG_CONFIG_HOME", "/home/teacher/conf");
    SettingsSources sources = SettingsSources::standard({"--nosound"});
    QCOMPARE(sources.systemFiles, QStringList({"/lab/second/plimbora/plimbora.conf",
                                               "/lab/first/plimbora/plimbora.conf"}));
    QCOMPARE(sources.userFile, QStringLiteral("/home/teacher/conf/plimbora/plimbora.conf"));
    // The arguments are passed through unchanged.
    QCOMPARE(sources.arguments, QStringList{"--nosound"});

    // With both variables unset, the XDG base directory defaults apply: /etc/xdg and ~/.config.
    qunsetenv("XDG_CONFIG_DIRS");
    qunsetenv("XDG_CONFIG_HOME");
    sources = SettingsSources::standard({});
    QCOMPARE(sources.systemFiles, QStringList{"/etc/xdg/plimbora/plimbora.conf"});
    QCOMPARE(sources.userFile, QDir::homePath() + "/.config/plimbora/plimbora.conf");
}

void TestSettings::checkSettingsAnswers_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("arguments");
    // The process exit status answerCommandLine reports: 0 with no problem, 1 with any.
    QTest::addColumn<int>("status");
    // Lines the answer must hold, SYSTEM and USER standing for the files; a
    // line ending in "*" stands for any line that starts as it does.
    QTest::addColumn<QStringList>("lines");

    // The listing pads each key=value to a fixed column before its origin in parentheses.
    QTest::newRow("all well") << "fullscreen=true\n"
                              << "noquit=true\n"
                              << QStringList{} << 0
                              << QStringList{"No problems.",
                                             "  SYSTEM",
                                             "  USER",
                                             "  fullscreen=true           (SYSTEM:1)",
                                             "  noquit=true               (USER:1)",
                                             "  sound=true                (default)"};
    // A summary line counts the problems, and each refused value is listed at its default.
    QTest::newRow("two mistakes") << "fullscreen=true\nnoquit=ture\n"
                                  << "[General]\nstart=12\nsound=false\n"
                                  << QStringList{} << 1
                                  << QStringList{
                                         "SYSTEM:2: noquit=ture: not true or false; ignored",
                                         "USER:2: start=12: there are 11 built-in puzzles; ignored",
                                         "2 problems; the game starts all the same, without them.",
                                         "  noquit=false              (default)",
                                         "  start=1                   (default)",
                                         "  level=all                 (default)"};
    QTest::newRow("a level") << "level=2\n"
                             << QString() << QStringList{} << 0
                             << QStringList{"No problems.",
                                            "  level=2                   (SYSTEM:1)"};
    QTest::newRow("a counting") << "counting=letters\n"
                                << QString() << QStringList{} << 0
                                << QStringList{"No problems.",
                                               "  counting=letters          (SYSTEM:1)"};
    // The tests sit apart from the speech module, as a game installed without it.
    QTest::newRow("a voice asked for where there is none")
        << QString() << "guide=true\nvoice=true\nanswer=pictures\n"
        << QStringList{} << 1
        << QStringList{
               "USER:2: voice=true: no speech module (*", "  guide=true                (USER:1)",
               "  answer=pictures           (USER:3)", "  voice=true                (USER:2)"};
    // With neither file present and a refused option, the listing holds the line "  none".
    QTest::newRow("a mistake on the command line")
        << QString() << QString() << QStringList{"--start"} << 1
        << QStringList{"command line: --start needs a puzzle number or a puzzle file", "  none"};
}

// Catches --check-settings that misses a problem, exits 0 on one (or 1 without),
// or leaves out the files read and where each value comes from.
void TestSettings::checkSettingsAnswers()
{
    QFETCH(QString, system);
    QFETCH(QString, user);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Placed as folder/plimbora/plimbora.conf under the two folders set below, so the standard
    // lookup finds them.
    const QString systemFile = dir.filePath("etc/plimbora/plimbora.conf");
    const QString userFile = dir.filePath("home/plimbora/plimbora.conf");
    writeSource(systemFile, system);
    writeSource(userFile, user);
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir.filePath("etc")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("home")));

    // CommandArgs turns the list into argc and argv, with --check-settings first.
    const CommandArgs command(QStringList{"--check-settings"} + arguments);
    const std::optional<CommandLineAnswer> answer =
        answerCommandLine(command.argc(), command.argv());
    // --check-settings must always produce an answer; an empty optional fails here.
    QVERIFY(answer);
    // Neither temporary path contains the other, so the order of the two replacements does not
    // matter.
    const QString text = QString::fromStdString(answer->text)
                             .replace(systemFile, "SYSTEM")
                             .replace(userFile, "USER");
    // The whole answer is printed if the status differs.
    QVERIFY2(answer->exitStatus == status, qPrintable(text));
    const QStringList answered = text.split('\n');
    // Each expected line must appear somewhere in the answer; the order of lines is not checked.
    for (const QString& line : lines) {
        // chopped(1) drops the trailing '*', so the rest is matched as a prefix of any answered
        // line.
        const bool found =
            line.endsWith('*')
                ? std::any_of(answered.begin(), answered.end(),
                              [&](const QString& got) { return got.startsWith(line.chopped(1)); })
                : answered.contains(line);
        QVERIFY2(found, qPrintable(QStringLiteral("no line \"%1\" in:\n%2").arg(line, text)));
    }
    // Unset so tests run later in this process do not look in the removed temporary folders.
    qunsetenv("XDG_CONFIG_DIRS");
    qunsetenv("XDG_CONFIG_HOME");
}

// Runs the tests under a QCoreApplication; no test here needs a window.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
