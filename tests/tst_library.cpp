// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/puzzlecatalogue.h"
#include "library/puzzlelibrary.h"
#include "support/standinreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The stand-in reader, counting its reads.
struct FakeReader {
    int reads = 0;
    QStringList paths;

    PuzzleReader reader()
    {
        return
            [this](const QString& path, PuzzleFileError* error) -> std::optional<PuzzleDefinition> {
                ++reads;
                paths << path;
                return readStandIn(path, error);
            };
    }
};

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

// Where each entry comes from: "built-in N" or the path below root.
QStringList sources(const PuzzleLibrary& library, const QString& root)
{
    QStringList list;
    for (int i = 0; i < library.count(); ++i) {
        const LibraryEntry& entry = library.entry(i);
        list << (entry.isBuiltIn() ? QStringLiteral("built-in %1").arg(entry.catalogueIndex + 1)
                                   : QDir(root).relativeFilePath(entry.path));
    }
    return list;
}

QStringList builtIns()
{
    QStringList list;
    for (int i = 1; i <= PuzzleCatalogue::count(); ++i)
        list << QStringLiteral("built-in %1").arg(i);
    return list;
}

} // namespace

// Where the game finds puzzle files, in which order, what it leaves out and why,
// and that finding them reads none.
class TestLibrary : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void foldersFollowTheXdgOrder_data();
    void foldersFollowTheXdgOrder();
    void filesAreTakenInFolderOrderAndHiddenByName();
    void listingReadsNoFile();
    void badFileDrawnLeavesWithItsReason();
    void commandLineFileIsTakenOnce_data();
    void commandLineFileIsTakenOnce();
    void levelKeepsItsPuzzlesOnly_data();
    void levelKeepsItsPuzzlesOnly();

private:
    std::unique_ptr<QTemporaryDir> root;
    QByteArray savedHome, savedDirs, savedUserHome;
};

void TestLibrary::init()
{
    root = std::make_unique<QTemporaryDir>();
    savedHome = qgetenv("XDG_DATA_HOME");
    savedDirs = qgetenv("XDG_DATA_DIRS");
    savedUserHome = qgetenv("HOME");
}

void TestLibrary::cleanup()
{
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("XDG_DATA_HOME", savedHome);
    restore("XDG_DATA_DIRS", savedDirs);
    restore("HOME", savedUserHome);
    root.reset();
}

void TestLibrary::foldersFollowTheXdgOrder_data()
{
    QTest::addColumn<QByteArray>("dataHome"); // "-": unset; paths relative to a fresh HOME
    QTest::addColumn<QByteArray>("dataDirs");
    QTest::addColumn<QStringList>("expected");

    const QString folder = QStringLiteral("/plimbora/puzzles");
    QTest::newRow("both unset: the defaults")
        << QByteArray("-") << QByteArray("-")
        << QStringList{"HOME/.local/share" + folder, "/usr/local/share" + folder,
                       "/usr/share" + folder};
    QTest::newRow("both set: home first, then the others in order")
        << QByteArray("HOME/mine") << QByteArray("HOME/school:HOME/system")
        << QStringList{"HOME/mine" + folder, "HOME/school" + folder, "HOME/system" + folder};
    QTest::newRow("empty ones count as unset")
        << QByteArray("") << QByteArray("")
        << QStringList{"HOME/.local/share" + folder, "/usr/local/share" + folder,
                       "/usr/share" + folder};
}

// Catches a folder left out, a wrong order (the system's before the user's, so
// that a teacher's own copy could not take the place of the school's), or a
// wrong default when the variables are not set.
void TestLibrary::foldersFollowTheXdgOrder()
{
    QFETCH(QByteArray, dataHome);
    QFETCH(QByteArray, dataDirs);
    QFETCH(QStringList, expected);
    const QByteArray home = QFile::encodeName(root->path());
    qputenv("HOME", home);
    const auto set = [&](const char* name, QByteArray value) {
        if (value == "-")
            qunsetenv(name);
        else
            qputenv(name, value.replace("HOME", home));
    };
    set("XDG_DATA_HOME", dataHome);
    set("XDG_DATA_DIRS", dataDirs);
    expected.replaceInStrings(QStringLiteral("HOME"), root->path());
    QCOMPARE(PuzzleLibrary::standardFolders(), expected);
}

// Catches files taken in a changing order, files of another kind or in
// subfolders taken, a folder named twice giving its files twice, or a system
// file taken beside the user's file of the same name.
void TestLibrary::filesAreTakenInFolderOrderAndHiddenByName()
{
    const QString r = root->path();
    for (const char* name : {"home/b.plimbora", "home/a.plimbora", "system/a.plimbora",
                             "system/c.plimbora", "system/notes.txt", "system/sub/d.plimbora",
                             "system/.hidden.plimbora", "system/e.PLIMBORA.bak"})
        touch(r + QLatin1Char('/') + QLatin1String(name));
    QDir(r).mkpath(QStringLiteral("system/folder.plimbora"));
    QVERIFY(QFile::link(r + QStringLiteral("/system"), r + QStringLiteral("/again")));

    FakeReader fake;
    const PuzzleLibrary library = PuzzleLibrary::scan(
        {r + "/home", r + "/missing", r + "/system", r + "/again"}, {}, fake.reader());
    QCOMPARE(sources(library, r), builtIns() << "home/a.plimbora"
                                             << "home/b.plimbora"
                                             << "system/c.plimbora");
    QCOMPARE(library.rejected().size(), std::size_t(1));
    QCOMPARE(library.rejected()[0].path, r + "/system/a.plimbora");
    QCOMPARE(library.rejected()[0].reason,
             QStringLiteral("hidden by %1, which has the same name").arg(r + "/home/a.plimbora"));
    QCOMPARE(fake.reads, 0);
}

// Catches a start that reads the puzzle files it finds, so that a thousand of
// them (or one huge one) would hold up the first window, and a draw that reads
// more than the one file it opens.
void TestLibrary::listingReadsNoFile()
{
    const QString folder = root->path() + QStringLiteral("/puzzles");
    QDir().mkpath(folder);
    for (int i = 0; i < 1000; ++i)
        touch(folder + QStringLiteral("/p%1.plimbora").arg(i, 4, 10, QLatin1Char('0')));
    FakeReader fake;
    PuzzleLibrary library = PuzzleLibrary::scan({folder}, {}, fake.reader());
    QCOMPARE(library.count(), PuzzleCatalogue::count() + 1000);
    QCOMPARE(fake.reads, 0);

    const std::optional<PuzzleDefinition> builtIn = library.load(3);
    QVERIFY(builtIn);
    QCOMPARE(builtIn->answerWord, PuzzleCatalogue::row(3).answerWord);
    QCOMPARE(fake.reads, 0);
    const std::optional<PuzzleDefinition> drawn = library.load(500);
    QVERIFY(drawn);
    QCOMPARE(drawn->answerWord, QStringLiteral("p0489"));
    QCOMPARE(fake.paths, QStringList{folder + "/p0489.plimbora"});
}

// Catches a bad file that stays in the draw (so it would be read and refused on
// every move), a reason lost, or the keys of the other puzzles shifted so that a
// screen would no longer know which puzzle it shows.
void TestLibrary::badFileDrawnLeavesWithItsReason()
{
    const QString folder = root->path();
    for (const char* name : {"a.plimbora", "bad-one.plimbora", "c.plimbora"})
        touch(folder + QLatin1Char('/') + QLatin1String(name));
    FakeReader fake;
    PuzzleLibrary library = PuzzleLibrary::scan({folder}, {}, fake.reader());
    const int eleven = PuzzleCatalogue::count();
    QCOMPARE(library.count(), eleven + 3);
    const int keyOfC = library.entry(eleven + 2).key;

    const QString reason = standInRefusal().text();
    QVERIFY(!reason.isEmpty());
    QTest::ignoreMessage(QtWarningMsg, qPrintable("puzzle file left out: " + folder +
                                                  "/bad-one.plimbora - " + reason));
    QLoggingCategory::setFilterRules(QStringLiteral("plimbora.puzzles=true"));
    PuzzleFileError error;
    QVERIFY(!library.load(eleven + 1, &error));
    QLoggingCategory::setFilterRules({});
    QCOMPARE(error.code, standInRefusal().code);
    QCOMPARE(library.count(), eleven + 2);
    QCOMPARE(library.rejected().size(), std::size_t(1));
    QCOMPARE(library.rejected()[0].path, folder + "/bad-one.plimbora");
    QCOMPARE(library.rejected()[0].reason, reason);
    QCOMPARE(library.positionOf(keyOfC), eleven + 1);
    QCOMPARE(library.load(eleven + 1)->answerWord, QStringLiteral("c"));
}

void TestLibrary::commandLineFileIsTakenOnce_data()
{
    QTest::addColumn<QString>("file"); // relative to the temporary root
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("position");
    QTest::newRow("outside the folders: last")
        << QStringLiteral("elsewhere/x.plimbora")
        << QStringList{"puzzles/a.plimbora", "puzzles/b.plimbora", "elsewhere/x.plimbora"} << 13;
    QTest::newRow("in a folder: its own place")
        << QStringLiteral("puzzles/b.plimbora")
        << QStringList{"puzzles/a.plimbora", "puzzles/b.plimbora"} << 12;
    QTest::newRow("in a folder, by another way")
        << QStringLiteral("link/../puzzles/./b.plimbora")
        << QStringList{"puzzles/a.plimbora", "puzzles/b.plimbora"} << 12;
}

// Catches the command line's file taken twice (twice as likely to be drawn)
// when it also lies in a puzzle folder, or its key changed by the folders that
// are listed after it, which would let the draw land on the screen being played.
void TestLibrary::commandLineFileIsTakenOnce()
{
    QFETCH(QString, file);
    QFETCH(QStringList, expected);
    QFETCH(int, position);
    const QString r = root->path();
    touch(r + "/puzzles/a.plimbora");
    touch(r + "/puzzles/b.plimbora");
    touch(r + "/elsewhere/x.plimbora");
    QVERIFY(QDir(r).mkpath(QStringLiteral("link")));

    FakeReader fake;
    const PuzzleLibrary scanned =
        PuzzleLibrary::scan({r + "/puzzles"}, r + '/' + file, fake.reader());
    QCOMPARE(sources(scanned, r), builtIns() + expected);
    QCOMPARE(scanned.positionOf(scanned.extraFileKey()), position);

    // As the game does it: the file first, the folders once the window is up.
    PuzzleLibrary game;
    const int key = game.addFile(r + '/' + file);
    QCOMPARE(game.positionOf(key), PuzzleCatalogue::count());
    game.addFolders({r + "/puzzles"});
    QCOMPARE(game.count(), PuzzleCatalogue::count() + int(expected.size()));
    QCOMPARE(game.entry(game.positionOf(key)).key, key);
    QVERIFY(game.rejected().empty());
}

// The eleven by the level their numbers of dots give: up to 15 dots 1, up to 30 2, else 3.
static QStringList builtInsOfLevel(int level)
{
    QStringList list;
    for (int i = 0; i < PuzzleCatalogue::count(); ++i) {
        const auto dots = PuzzleCatalogue::row(i).dots.size();
        if ((dots <= 15 ? 1 : dots <= 30 ? 2 : 3) == level)
            list << QStringLiteral("built-in %1").arg(i + 1);
    }
    return list;
}

void TestLibrary::levelKeepsItsPuzzlesOnly_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("builtInsToo");
    QTest::addColumn<QStringList>("kept"); // the files, after the built-ins of the level
    QTest::addColumn<bool>("found");

    // Files: "dN" has N dots and no level of its own, "dN-lL" says level L.
    QTest::newRow("1: few dots, and many dots said to be 1")
        << 1 << true << QStringList{"d15.plimbora", "d40-l1.plimbora"} << true;
    QTest::newRow("2: the bounds 16 and 30")
        << 2 << true << QStringList{"d16.plimbora", "d30.plimbora"} << true;
    QTest::newRow("3: many dots, and few said to be 3")
        << 3 << true << QStringList{"d31.plimbora", "d5-l3.plimbora"} << true;
    QTest::newRow("files alone, none of the level: the draw stays")
        << 2 << false << QStringList{"d15.plimbora", "d5-l3.plimbora"} << false;
}

// Catches a level drawn from the wrong bound of dots, a file's own level not
// taking the place of its dots', a bad file kept, and a level with no puzzle
// that leaves the draw empty.
void TestLibrary::levelKeepsItsPuzzlesOnly()
{
    QFETCH(int, level);
    QFETCH(bool, builtInsToo);
    QFETCH(QStringList, kept);
    QFETCH(bool, found);

    const QString folder = root->path();
    const QStringList names = builtInsToo
                                  ? QStringList{"d15.plimbora", "d16.plimbora",    "d30.plimbora",
                                                "d31.plimbora", "d40-l1.plimbora", "d5-l3.plimbora"}
                                  : kept;
    for (const QString& name : names)
        touch(folder + QLatin1Char('/') + name);
    touch(folder + "/bad-one.plimbora");
    const PuzzleReader reader = [](const QString& path,
                                   PuzzleFileError* error) -> std::optional<PuzzleDefinition> {
        const QString name = QFileInfo(path).baseName();
        if (!name.startsWith('d')) {
            if (error)
                *error = standInRefusal();
            return std::nullopt;
        }
        PuzzleDefinition puzzle = PuzzleCatalogue::row(0);
        const QStringList parts = name.mid(1).split(QStringLiteral("-l"));
        puzzle.dots.assign(std::size_t(parts[0].toInt()), QPoint(1200, 1200));
        puzzle.level = parts.size() > 1 ? parts[1].toInt() : 0;
        return puzzle;
    };
    PuzzleLibrary library = PuzzleLibrary::scan({folder}, {}, reader);
    if (!builtInsToo)
        QVERIFY(library.dropBuiltIns());
    QLoggingCategory::setFilterRules(QStringLiteral("plimbora.puzzles=false"));
    QCOMPARE(library.keepLevel(level), found);
    QLoggingCategory::setFilterRules({});
    QVERIFY(!sources(library, folder).contains("bad-one.plimbora"));
    // Where none is of the level, the files stay as they were, but for the bad one.
    QCOMPARE(sources(library, folder),
             (found && builtInsToo ? builtInsOfLevel(level) : QStringList{}) + kept);
}

QTEST_GUILESS_MAIN(TestLibrary)
#include "tst_library.moc"
