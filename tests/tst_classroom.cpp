// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/classroom.h"
#include "app/game.h"
#include "app/noquit.h"
#include "catalogue/puzzlecatalogue.h"
#include "library/puzzlelibrary.h"
#include "platform/graphicalbutton.h"
#include "platform/intervaltimer.h"
#include "platform/layoutfit.h"
#include "platform/twipslabel.h"
#include "puzzlefile/puzzlefile.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "support/playing.h"
#include "support/testdoubles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

// The classroom settings in a running game: closes from outside refused and the
// game's own let through, the one chord that leaves, full screen kept from one
// puzzle to the next, and silence.
class TestClassroom : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void onlyOutsideClosesAreRefused_data();
    void onlyOutsideClosesAreRefused();
    void oneChordLeaves_data();
    void oneChordLeaves();
    void nextPuzzleStaysFullScreen();
    void noSoundPlaysNothing_data();
    void noSoundPlaysNothing();
    void puzzlesAndStartChooseTheDraw_data();
    void puzzlesAndStartChooseTheDraw();

private:
    // The game as main() makes it, with these settings; owner keeps what watches.
    PuzzleScreen* start(const ClassroomSettings& settings, int index = 0);
    std::unique_ptr<QObject> owner;
    std::unique_ptr<GameDoubles> doubles;
};

PuzzleScreen* TestClassroom::start(const ClassroomSettings& settings, int index)
{
    owner = std::make_unique<QObject>();
    applyClassroomSettings(settings, owner.get());
    return openGameScreen(index);
}

void TestClassroom::init()
{
    doubles = std::make_unique<GameDoubles>();
}

void TestClassroom::cleanup()
{
    closeAllScreens();
    PuzzleLibrary::setShared(nullptr);
    owner.reset();
    Screens::setFullScreen(false);
    doubles.reset();
}

void TestClassroom::onlyOutsideClosesAreRefused_data()
{
    QTest::addColumn<bool>("noquit");
    QTest::addColumn<bool>("fromOutside");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("noquit: the window system's close") << true << true << true;
    QTest::newRow("noquit: the game's own close") << true << false << false;
    QTest::newRow("default: the window system's close") << false << true << false;
    QTest::newRow("default: the game's own close") << false << false << false;
}

// Catches noquit letting the close box or the window manager's close through,
// refusing the game's own close (which the next-puzzle move needs), and a
// default game that no longer closes from outside.
void TestClassroom::onlyOutsideClosesAreRefused()
{
    QFETCH(bool, noquit);
    QFETCH(bool, fromOutside);
    QFETCH(bool, staysOpen);
    ClassroomSettings settings;
    settings.noquit = noquit;
    QPointer<PuzzleScreen> screen = start(settings);
    if (fromOutside) {
        // As the window system asks (the close box, Alt+F4, the window manager's
        // or the compositor's close): a spontaneous close event to the window.
        QVERIFY(screen->windowHandle());
        QCloseEvent request;
        QSpontaneKeyEvent::setSpontaneous(&request);
        QApplication::instance()->notify(screen->windowHandle(), &request);
    } else {
        screen->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(!screen.isNull() && screen->isVisible() && !screen->isClosed(), staysOpen);
}

void TestClassroom::oneChordLeaves_data()
{
    QTest::addColumn<bool>("noquit");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("leaves");
    const Qt::KeyboardModifiers chord = Qt::ShiftModifier | Qt::ControlModifier;
    QTest::newRow("Shift+Ctrl+Escape") << true << chord << true;
    QTest::newRow("Escape") << true << Qt::KeyboardModifiers() << false;
    QTest::newRow("Ctrl+Escape") << true << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("Shift+Escape") << true << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("Shift+Ctrl+Alt+Escape")
        << true << Qt::KeyboardModifiers(chord | Qt::AltModifier) << false;
    QTest::newRow("Shift+Ctrl+Escape without noquit") << false << chord << false;
}

// Catches a chord that does not end the game (or does so without closing its
// windows, which is how the program ends), a near miss that ends it, and a
// default game that gained the chord.
void TestClassroom::oneChordLeaves()
{
    QFETCH(bool, noquit);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, leaves);
    ClassroomSettings settings;
    settings.noquit = noquit;
    QPointer<PuzzleScreen> screen = start(settings);
    // Wherever the focus is: the answer box takes keys of its own.
    screen->showAnswerPanel();
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_Escape, modifiers);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(screen.isNull() || screen->isClosed(), leaves);
    QCOMPARE(Screens::openScreens().isEmpty(), leaves);
}

// Catches the next puzzle opening maximised after a full-screen one (or the
// move refused by noquit), and a full-screen layout fitted to less than the
// whole screen.
void TestClassroom::nextPuzzleStaysFullScreen()
{
    ClassroomSettings settings;
    settings.fullscreen = true;
    settings.noquit = true;
    QPointer<PuzzleScreen> first = start(settings);
    QVERIFY(first->isFullScreen());
    const QSize whole = first->screen()->geometry().size();
    QCOMPARE(LayoutFit::of(first)->available(), whole);
    playWholeFigure(first);
    first->controls().Text1->setText(first->definition().answerWord);
    emit first->controls().Timer1->tick();
    doubles->random.script = {3.5 / 12};
    click(first->controls().Command2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    const QList<PuzzleScreen*> open = Screens::openScreens();
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.first()->catalogueIndex(), 3);
    QVERIFY(open.first()->isFullScreen());
    QVERIFY(!open.first()->isMaximized());
    QTRY_COMPARE(LayoutFit::of(open.first())->available(), whole);
}

void TestClassroom::noSoundPlaysNothing_data()
{
    QTest::addColumn<bool>("sound");
    QTest::newRow("sound=false") << false;
    QTest::newRow("default") << true;
}

// Catches --nosound that leaves a cue (or the alert of a missing file) reaching
// the sound service, and a default game that lost its cues.
void TestClassroom::noSoundPlaysNothing()
{
    QFETCH(bool, sound);
    ClassroomSettings settings;
    settings.sound = sound;
    PuzzleScreen* screen = start(settings);
    // A wrong dot, then the whole figure and its name: every kind of cue.
    click(screen->controls().lbl.at(5));
    playWholeFigure(screen);
    screen->controls().Text1->setText(screen->definition().answerWord);
    emit screen->controls().Timer1->tick();
    if (sound)
        QVERIFY(doubles->sound.requests.size() >= qsizetype(screen->definition().dots.size()));
    else
        QCOMPARE(doubles->sound.requests, QStringList{});
}

void TestClassroom::puzzlesAndStartChooseTheDraw_data()
{
    QTest::addColumn<QString>("puzzles"); // all, builtin, files, or a folder under the test's own
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("drawn"); // "11 built-in" and the files' names
    QTest::addColumn<int>("level");         // 0: all
    QTest::addColumn<bool>("startGiven");   // start= in a file, not the default
    QTest::newRow("all, by default")
        << "all" << 1 << QStringList{"11 built-in", "casa.plimbora"} << 0 << false;
    QTest::newRow("builtin") << "builtin" << 4 << QStringList{"11 built-in"} << 0 << false;
    QTest::newRow("files") << "files" << 11 << QStringList{"casa.plimbora"} << 0 << false;
    QTest::newRow("a folder") << "lab" << 2 << QStringList{"nave.plimbora", "scarpa.plimbora"} << 0
                              << false;
    QTest::newRow("a folder without puzzles")
        << "empty" << 1 << QStringList{"11 built-in"} << 0 << false;
    // The eleven: nine of level 1 and two of level 2 (estintore, forchetta), by their dots.
    QTest::newRow("level 1") << "all" << 1 << QStringList{"9 built-in", "casa.plimbora"} << 1
                             << false;
    QTest::newRow("level 2 of the built-in ones")
        << "builtin" << 1 << QStringList{"2 built-in"} << 2 << false;
    QTest::newRow("level 2, and start= names another")
        << "all" << 3 << QStringList{"2 built-in"} << 2 << true;
    QTest::newRow("level 2 in a folder of level 1: the folder stays")
        << "lab" << 1 << QStringList{"nave.plimbora", "scarpa.plimbora"} << 2 << false;
    QTest::newRow("level 3, of none of them: all stay")
        << "builtin" << 1 << QStringList{"11 built-in"} << 3 << false;
}

// Catches puzzles=builtin still listing the folders, files or a folder that
// leave the built-in puzzles in the draw (or an empty folder that leaves none
// to draw), and start=N opening another puzzle first.
void TestClassroom::puzzlesAndStartChooseTheDraw()
{
    QFETCH(QString, puzzles);
    QFETCH(int, start);
    QFETCH(QStringList, drawn);
    QFETCH(int, level);
    QFETCH(bool, startGiven);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto write = [&](int row, const QString& path) {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(writePuzzleFile(PuzzleCatalogue::row(row), path));
    };
    write(0, dir.filePath("data/plimbora/puzzles/casa.plimbora"));
    write(1, dir.filePath("lab/nave.plimbora"));
    write(2, dir.filePath("lab/scarpa.plimbora"));
    QVERIFY(QDir().mkpath(dir.filePath("empty")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.filePath("nothing")));

    ClassroomSettings settings;
    settings.startNumber = start;
    settings.level = level;
    settings.levelOrigin = {QStringLiteral("plimbora.conf"), 2};
    if (startGiven)
        settings.startOrigin = {QStringLiteral("plimbora.conf"), 1};
    if (QTest::currentDataTag() == QLatin1String("level 3, of none of them: all stay") ||
        QTest::currentDataTag() ==
            QLatin1String("level 2 in a folder of level 1: the folder stays"))
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("plimbora.conf:2: level=[23]: no puzzle of that "
                                                "level; all of them are drawn"));
    if (puzzles == "builtin") {
        settings.puzzles = PuzzleChoice::Builtin;
    } else if (puzzles == "files") {
        settings.puzzles = PuzzleChoice::Files;
    } else if (puzzles != "all") {
        settings.puzzles = PuzzleChoice::Folder;
        settings.puzzleFolder = dir.filePath(puzzles);
        if (puzzles == "empty")
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("puzzles=.*/empty: no puzzle file there; "
                                                    "the built-in puzzles are drawn"));
    }
    PuzzleLibrary library;
    FirstPuzzle first = findPuzzles(library, {});
    choosePuzzles(first, settings);
    owner = std::make_unique<QObject>();
    applyClassroomSettings(settings, owner.get());
    installGame();
    startGame(first);
    // The library is filled after the first frame, right after the cues are prepared.
    QTRY_VERIFY(!doubles->sound.prepared.isEmpty());
    QCOMPARE(Screens::openScreens().size(), 1);
    const int opened = Screens::openScreens().first()->catalogueIndex();
    if (level != 0 && !startGiven && level < 3)
        QCOMPARE(PuzzleCatalogue::row(opened).levelInEffect(), level);
    else
        QCOMPARE(opened, start - 1);

    QStringList found;
    int builtIn = 0;
    for (int i = 0; i < library.count(); ++i) {
        if (library.entry(i).isBuiltIn())
            ++builtIn;
        else
            found << QFileInfo(library.entry(i).path).fileName();
    }
    if (builtIn > 0)
        found.prepend(QStringLiteral("%1 built-in").arg(builtIn));
    QCOMPARE(found, drawn);
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DATA_DIRS");
}

QTEST_MAIN(TestClassroom)
#include "tst_classroom.moc"
