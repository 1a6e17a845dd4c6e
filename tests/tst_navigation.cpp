// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/puzzlecatalogue.h"
#include "library/puzzlelibrary.h"
#include "navigation/nextpuzzle.h"
#include "platform/drawingsurface.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/intervaltimer.h"
#include "platform/picturebox.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "support/gametestcase.h"
#include "support/playing.h"
#include "support/standinreader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <array>

// The next-puzzle button: a fair draw of another puzzle, the extra draw that
// does nothing, and the move from one window to the next.
class TestNavigation : public GameTestCase {
    Q_OBJECT
private slots:
    void drawIsFairAndNeverTheCurrentPuzzle_data();
    void drawIsFairAndNeverTheCurrentPuzzle();
    void drawOfTheExtraValueChangesNothing();
    void moveOpensAFreshMaximisedScreenAndClosesThisOne();
    void closedScreenLeavesNothingBehind();
    void withoutFilesTheDrawIsTodays();
    void drawAmongFilesIsEven_data();
    void drawAmongFilesIsEven();
    void moveReachesFilePuzzlesAndPassesOverBadOnes();
    void oneClickReadsFewBadFiles();

private:
    PuzzleScreen* answered(int index);
};

void TestNavigation::drawIsFairAndNeverTheCurrentPuzzle_data()
{
    QTest::addColumn<int>("own");
    QTest::newRow("from Form1") << 0;
    QTest::newRow("from Form6") << 5;
    QTest::newRow("from Form11") << 10;
}

// Catches a draw that can return the current puzzle, skews the spread, or
// loses the one-in-eleven click without effect.
void TestNavigation::drawIsFairAndNeverTheCurrentPuzzle()
{
    QFETCH(int, own);
    constexpr int draws = 22000;
    std::array<int, NextPuzzle::kDrawRange> counts{};
    for (int i = 0; i < draws; ++i) {
        const int k = NextPuzzle::drawTarget(own);
        QVERIFY(k >= 0 && k < NextPuzzle::kDrawRange);
        ++counts[std::size_t(k)];
    }
    QCOMPARE(counts[std::size_t(own)], 0);
    // Eleven outcomes, each expected 1/11 of the time; chi-square with 10 degrees
    // of freedom stays below 29.6 in 999 runs out of 1000.
    const double expected = draws / 11.0;
    double chiSquare = 0;
    for (int k = 0; k < NextPuzzle::kDrawRange; ++k) {
        if (k == own)
            continue;
        const double d = counts[std::size_t(k)] - expected;
        chiSquare += d * d / expected;
    }
    QVERIFY2(chiSquare < 29.6, qPrintable(QString::number(chiSquare)));
}

PuzzleScreen* TestNavigation::answered(int index)
{
    PuzzleScreen* screen = openGameScreen(index);
    playWholeFigure(screen);
    screen->controls().Text1->setText(screen->definition().answerWord);
    emit screen->controls().Timer1->tick();
    return screen;
}

// Catches the extra draw opening or closing something, or taking the button away.
void TestNavigation::drawOfTheExtraValueChangesNothing()
{
    PuzzleScreen* screen = answered(6);
    const std::size_t lines = screen->controls().surface->segments().size();
    doubles->sound.requests.clear();
    doubles->random.script = {11.5 / 12}; // k = 11
    click(screen->controls().Command2);
    QCOMPARE(Screens::openScreens(), QList<PuzzleScreen*>{screen});
    QVERIFY(screen->controls().Command2->isVisible() && screen->controls().Image1->isVisible() &&
            screen->controls().Frame2->isVisible());
    QCOMPARE(screen->controls().Text1->text(), QStringLiteral("lampada"));
    QCOMPARE(screen->controls().surface->segments().size(), lines);
    QVERIFY(doubles->sound.requests.isEmpty());

    doubles->random.script = {6.5 / 12, 6.5 / 12, 2.5 / 12}; // own twice, then Form3
    click(screen->controls().Command2);
    const QList<PuzzleScreen*> open = Screens::openScreens();
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.first()->catalogueIndex(), 2);
}

// Catches a move that leaves two windows, ends the program, reuses old state,
// or opens the new puzzle in the previous window's restored state.
void TestNavigation::moveOpensAFreshMaximisedScreenAndClosesThisOne()
{
    int exits = 0;
    connect(qApp, &QCoreApplication::aboutToQuit, this, [&] { ++exits; });
    QPointer<PuzzleScreen> first = answered(0);
    QPointer<PuzzleScreen> second;
    for (int target : {4, 0}) {
        PuzzleScreen* current = Screens::openScreens().first();
        current->showNormal();
        doubles->random.script = {(target + 0.5) / 12};
        click(current->controls().Command2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<PuzzleScreen*> open = Screens::openScreens();
        QCOMPARE(open.size(), 1);
        PuzzleScreen* next = open.first();
        QCOMPARE(next->catalogueIndex(), target);
        QVERIFY(next->isMaximized());
        QVERIFY(!next->controls().Picture1->isVisible());
        QCOMPARE(next->controls().surface->segments().size(), std::size_t(1));
        QCOMPARE(next->dotGame().nextIndex(), 2);
        QVERIFY(next->controls().Text1->text().isEmpty());
        QCOMPARE(next->controls().Timer1->interval(), 0);
        if (target == 4) {
            second = next;
            playWholeFigure(next);
            next->controls().Text1->setText(QStringLiteral("bottiglia"));
            emit next->controls().Timer1->tick();
        }
    }
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
    QCOMPARE(exits, 0);
}

// Catches a move that leaves the closed screen, any of its controls or helpers,
// or its native window alive until the program ends (a parent outside the
// screen, a deferred delete never delivered).
void TestNavigation::closedScreenLeavesNothingBehind()
{
    QPointer<PuzzleScreen> screen = answered(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qsizetype widgets = QApplication::allWidgets().size();
    const qsizetype windows = QGuiApplication::allWindows().size();
    for (int round = 0; round < 3; ++round) {
        // Form1 and Form6 in turn: the one with a window icon and the largest puzzle.
        for (int target : {5, 0}) {
            QList<QPointer<QObject>> parts{screen.data()};
            for (QObject* child : screen->findChildren<QObject*>())
                parts << child;
            doubles->random.script = {(target + 0.5) / 12};
            click(screen->controls().Command2);
            // What the event loop does once the click's handler has returned.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (const QPointer<QObject>& part : parts)
                QVERIFY2(part.isNull(), part ? qPrintable(part->objectName() + QLatin1Char(' ') +
                                                          part->metaObject()->className())
                                             : "");
            const QList<PuzzleScreen*> open = Screens::openScreens();
            QCOMPARE(open.size(), 1);
            screen = open.first();
            QCOMPARE(screen->catalogueIndex(), target);
            QVERIFY(QTest::qWaitForWindowExposed(screen));
            playWholeFigure(screen);
            screen->controls().Text1->setText(screen->definition().answerWord);
            emit screen->controls().Timer1->tick();
            if (target == 0) {
                QCOMPARE(QApplication::allWidgets().size(), widgets);
                QCOMPARE(QGuiApplication::allWindows().size(), windows);
            }
        }
    }
}

namespace {

// A library of the eleven and the given files in a temporary folder. The files
// are empty: a stand-in reader makes each a copy of the second built-in puzzle
// whose answer is its base name, and refuses those whose name starts with "bad".
// Installed for the game while it lives.
struct FileLibrary {
    explicit FileLibrary(const QStringList& names)
    {
        for (const QString& name : names) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::WriteOnly))
                qWarning("cannot make %s", qPrintable(file.fileName()));
        }
        library = PuzzleLibrary::scan({folder.path()}, {}, readStandIn);
        PuzzleLibrary::setShared(&library);
    }
    ~FileLibrary() { PuzzleLibrary::setShared(nullptr); }
    FileLibrary(const FileLibrary&) = delete;
    FileLibrary& operator=(const FileLibrary&) = delete;

    QTemporaryDir folder;
    PuzzleLibrary library;
};

} // namespace

// Catches a game that, with puzzle folders but no puzzle files in them, draws
// differently from the eleven alone: another range, more or fewer draws from
// the shared generator, or a different extra value.
void TestNavigation::withoutFilesTheDrawIsTodays()
{
    const FileLibrary none({});
    QCOMPARE(PuzzleLibrary::shared().count(), PuzzleCatalogue::count());
    SeededRandom alone(7);
    setSharedRandom(&alone);
    std::vector<int> eleven;
    eleven.reserve(2000);
    for (int i = 0; i < 2000; ++i)
        eleven.push_back(NextPuzzle::drawTarget(i % 11));
    SeededRandom withLibrary(7);
    setSharedRandom(&withLibrary);
    std::vector<int> library;
    library.reserve(2000);
    for (int i = 0; i < 2000; ++i)
        library.push_back(NextPuzzle::drawTarget(i % 11, PuzzleLibrary::shared().count()));
    setSharedRandom(&doubles->random);
    QCOMPARE(library, eleven);
    QCOMPARE(alone.next(), withLibrary.next()); // as many numbers taken by both

    // And through the button: the extra value, then own twice and Form3.
    PuzzleScreen* screen = answered(6);
    doubles->random.script = {11.5 / 12};
    click(screen->controls().Command2);
    QCOMPARE(Screens::openScreens(), QList<PuzzleScreen*>{screen});
    doubles->random.script = {6.5 / 12, 6.5 / 12, 2.5 / 12};
    click(screen->controls().Command2);
    QCOMPARE(Screens::openScreens().size(), 1);
    QCOMPARE(Screens::openScreens().first()->catalogueIndex(), 2);
}

void TestNavigation::drawAmongFilesIsEven_data()
{
    QTest::addColumn<int>("own");
    QTest::newRow("from Form1") << 0;
    QTest::newRow("from a file puzzle") << 13;
}

// Catches a draw that leaves out the files, favours the eleven, can return the
// current puzzle, or loses the click without effect, once files are installed.
void TestNavigation::drawAmongFilesIsEven()
{
    QFETCH(int, own);
    const FileLibrary files({"a.plimbora", "b.plimbora", "c.plimbora", "d.plimbora", "e.plimbora"});
    const int puzzles = PuzzleLibrary::shared().count();
    QCOMPARE(puzzles, 16);
    constexpr int draws = 32000;
    std::vector<int> counts(std::size_t(puzzles) + 1);
    for (int i = 0; i < draws; ++i) {
        const int k = NextPuzzle::drawTarget(own, puzzles);
        QVERIFY(k >= 0 && k <= puzzles);
        ++counts[std::size_t(k)];
    }
    QCOMPARE(counts[std::size_t(own)], 0);
    // Sixteen outcomes (fifteen other puzzles and no move), each expected 1/16 of
    // the time; chi-square with 15 degrees of freedom stays below 37.7 in 999
    // runs out of 1000.
    const double expected = draws / double(puzzles);
    double chiSquare = 0;
    for (int k = 0; k <= puzzles; ++k) {
        if (k == own)
            continue;
        const double d = counts[std::size_t(k)] - expected;
        chiSquare += d * d / expected;
    }
    QVERIFY2(chiSquare < 37.7, qPrintable(QString::number(chiSquare)));
}

// Catches a move that cannot open a file's puzzle, one that opens a bad file half
// built or stops on it (a dead click, an empty window), a bad file left in the
// draw, or a file puzzle that can draw itself.
void TestNavigation::moveReachesFilePuzzlesAndPassesOverBadOnes()
{
    const FileLibrary files({"aereo.plimbora", "bad.plimbora", "cane.plimbora"});
    PuzzleLibrary& library = PuzzleLibrary::shared();
    PuzzleScreen* screen = answered(6);

    doubles->random.script = {11.5 / 15}; // the first file
    click(screen->controls().Command2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(Screens::openScreens().size(), 1);
    screen = Screens::openScreens().first();
    QCOMPARE(screen->catalogueIndex(), library.entry(11).key);
    QCOMPARE(screen->definition().answerWord, QStringLiteral("aereo"));
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    playWholeFigure(screen);
    screen->controls().Text1->setText(QStringLiteral("aereo"));
    emit screen->controls().Timer1->tick();
    QVERIFY(screen->controls().Command2->isVisible());

    // Itself, then the bad file; then, among the thirteen left, the last file.
    doubles->random.script = {11.5 / 15, 12.5 / 15, 12.5 / 14};
    click(screen->controls().Command2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(Screens::openScreens().size(), 1);
    screen = Screens::openScreens().first();
    QCOMPARE(screen->definition().answerWord, QStringLiteral("cane"));
    QCOMPARE(library.count(), 13);
    QCOMPARE(library.rejected().size(), std::size_t(1));
    QCOMPARE(QFileInfo(library.rejected()[0].path).fileName(), QStringLiteral("bad.plimbora"));
    QCOMPARE(library.rejected()[0].reason,
             (PuzzleFileError{PuzzleFileError::Code::NotAPuzzle, {}}.text()));
}

// Catches a click that reads bad file after bad file from a folder full of them
// (each read up to the size limit), holding the window for as long as that takes.
void TestNavigation::oneClickReadsFewBadFiles()
{
    const FileLibrary files(
        {"bad1.plimbora", "bad2.plimbora", "bad3.plimbora", "bad4.plimbora", "bad5.plimbora"});
    PuzzleLibrary& library = PuzzleLibrary::shared();
    PuzzleScreen* screen = answered(6);
    // Always the first file, among sixteen, fifteen, fourteen and thirteen puzzles.
    doubles->random.script = {11.5 / 17, 11.5 / 16, 11.5 / 15, 11.5 / 14};
    click(screen->controls().Command2);
    QCOMPARE(Screens::openScreens(), QList<PuzzleScreen*>{screen});
    QVERIFY(screen->controls().Command2->isVisible());
    QCOMPARE(library.rejected().size(), std::size_t(NextPuzzle::kMaxBadFilesPerClick));
    QCOMPARE(doubles->random.script.size(), 1); // no draw after the third bad file

    doubles->random.script = {11.5 / 14, 0.5 / 13}; // the fourth bad file, then Form1
    click(screen->controls().Command2);
    QCOMPARE(Screens::openScreens().size(), 1);
    QCOMPARE(Screens::openScreens().first()->catalogueIndex(), 0);
    QCOMPARE(library.count(), 12);
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
