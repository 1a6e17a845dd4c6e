// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer/answerpanel.h"
#include "app/game.h"
#include "catalogue/puzzlecatalogue.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/intervaltimer.h"
#include "platform/linecontrol.h"
#include "platform/picturebox.h"
#include "platform/twipslabel.h"
#include "puzzlefile/puzzlefile.h"
#include "puzzlefile/puzzlelimits.h"
#include "screen/puzzlescreen.h"
#include "screen/screenlayout.h"
#include "screen/screens.h"
#include "support/gametestcase.h"
#include "support/playing.h"
#include "support/testdoubles.h"

#include <QApplication>
#include <QBuffer>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

// What a screen shows in each state of one game, named.
struct Film {
    QStringList states;
    QList<QImage> frames;
    QList<QImage> icons;

    void shoot(const QString& state, QWidget* window)
    {
        states << state;
        frames << window->grab().toImage();
    }
};

void tickIfRunning(PuzzleScreen* screen)
{
    if (screen->controls().Timer1->isTicking())
        emit screen->controls().Timer1->tick();
}

QByteArray png(const QColor& colour)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// A built-in puzzle as a file gives it: written, then read back.
PuzzleDefinition throughAFile(const PuzzleDefinition& row)
{
    PuzzleFileError error;
    const std::optional<QByteArray> bytes = serialisePuzzle(row, &error);
    if (!bytes)
        qFatal("cannot write %s: %s", qPrintable(row.screenName), qPrintable(error.text()));
    std::optional<PuzzleDefinition> read = parsePuzzle(*bytes, &error);
    if (!read)
        qFatal("cannot read %s: %s", qPrintable(row.screenName), qPrintable(error.text()));
    return *read;
}

} // namespace

// A puzzle played from its file: the same screen as the built-in one in every
// state, its further answer words, its PNG picture and its lines.
class TestPuzzleFileScreen : public GameTestCase {
    Q_OBJECT
private slots:
    void boardIsTheScreensClientArea();
    void fileScreenIsTheBuiltInScreen_data();
    void fileScreenIsTheBuiltInScreen();
    void otherAnswerWordsAreTakenByTheSameRule_data();
    void otherAnswerWordsAreTakenByTheSameRule();
    void pngPictureIsShownInItsRectangle();
    void everyExtraLineStands();

private:
    // Opens a screen with fresh doubles (the same title colours every time),
    // plays it to the end and films each state.
    Film play(const std::function<PuzzleScreen*()>& open);
};

// Catches the reader's idea of the board, and of the controls' sizes, drifting
// from the screen's own: a file could place a control the screen cuts off.
void TestPuzzleFileScreen::boardIsTheScreensClientArea()
{
    QCOMPARE(QSize(PuzzleLimits::kBoardWidth, PuzzleLimits::kBoardHeight), ScreenLayout::kClient);
    QCOMPARE(PuzzleLimits::kDotSize, ScreenLayout::kMarkerSize);
    QCOMPARE(PuzzleLimits::kSidePanelSize, ScreenLayout::kSidePanel);
    QCOMPARE(PuzzleLimits::kPeekButtonSize, ScreenLayout::kPeekButton);
    QCOMPARE(PuzzleLimits::kTitleSize,
             ScreenLayout::kTitle[0] + QSize(0, ScreenLayout::kTitleShadowOffset));
}

Film TestPuzzleFileScreen::play(const std::function<PuzzleScreen*()>& open)
{
    doubles.reset();
    doubles = std::make_unique<GameDoubles>();
    Film film;
    PuzzleScreen* screen = open();
    if (!QTest::qWaitForWindowExposed(screen))
        qWarning("screen not exposed");
    QApplication::processEvents();
    film.shoot("start", screen);
    const int last = screen->dotGame().lastIndex();
    for (int i = 2; i <= last; ++i) {
        click(screen->controls().lbl[std::size_t(i)]);
        film.shoot(i == last ? QString("complete") : QString("step %1").arg(i), screen);
    }
    screen->controls().Text1->setText(screen->definition().answerWord);
    film.shoot("answer typed", screen);
    tickIfRunning(screen);
    film.shoot("revealed", screen);
    doubles->onPause = [&] { film.shoot("peek", screen); };
    click(screen->controls().Picture1);
    film.shoot("after the peek", screen);
    click(screen->controls().Command1);
    film.shoot("restarted", screen);
    for (int size : {16, 32, 64})
        film.icons << screen->windowIcon().pixmap(size).toImage();
    closeAllScreens();
    return film;
}

// Catches anything of a built-in puzzle that its file loses or changes on the
// screen: a place, the numbering, the picture, its stretch, the extra lines, the
// stacking, the icon.
void TestPuzzleFileScreen::fileScreenIsTheBuiltInScreen_data()
{
    addRowPerPuzzle();
}

void TestPuzzleFileScreen::fileScreenIsTheBuiltInScreen()
{
    QFETCH(int, index);
    installGame();
    const Film builtIn = play([&] { return Screens::open(index); });
    const PuzzleDefinition fromFile = throughAFile(PuzzleCatalogue::row(index));
    QVERIFY(fromFile.revealPicture.isEmpty());
    QVERIFY(!fromFile.revealPictureData.isEmpty());
    const Film played = play([&] { return Screens::open(fromFile, index); });

    QCOMPARE(played.states, builtIn.states);
    QVERIFY(builtIn.states.contains("peek"));
    for (qsizetype i = 0; i < builtIn.frames.size(); ++i) {
        QVERIFY2(!builtIn.frames[i].isNull(), qPrintable(builtIn.states[i]));
        QVERIFY2(played.frames[i] == builtIn.frames[i], qPrintable(builtIn.states[i]));
    }
    // The reveal really is on the screen in the states compared.
    const qsizetype revealed = builtIn.states.indexOf("revealed");
    QVERIFY(builtIn.frames[revealed] != builtIn.frames[revealed - 1]);
    QCOMPARE(played.icons, builtIn.icons);
    QCOMPARE(builtIn.icons[1].isNull(), index != 0);
}

// Catches a further answer word refused, or taken under a looser rule than the
// first one (another mix of capitals, a blank).
void TestPuzzleFileScreen::otherAnswerWordsAreTakenByTheSameRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("first word") << "nave" << true;
    QTest::newRow("other word") << "barca" << true;
    QTest::newRow("other word in capitals") << "BARCA" << true;
    QTest::newRow("third word, accented, in capitals") << "PIROSCAFO À" << true;
    QTest::newRow("other word capitalised") << "Barca" << false;
    QTest::newRow("other word with a blank") << "barca " << false;
    QTest::newRow("other word and more") << "barcaccia" << false;
    QTest::newRow("two words in one") << "navebarca" << false;
}

void TestPuzzleFileScreen::otherAnswerWordsAreTakenByTheSameRule()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    PuzzleDefinition puzzle = throughAFile(PuzzleCatalogue::row(1));
    puzzle.otherAnswers = {"barca", "piroscafo à"};
    puzzle = throughAFile(puzzle);
    QCOMPARE(puzzle.otherAnswers, (QStringList{"barca", "piroscafo à"}));

    installGame();
    PuzzleScreen* screen = Screens::open(puzzle, 1);
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    click(screen->controls().Command3);
    screen->controls().Text1->setText(typed);
    tickIfRunning(screen);
    QCOMPARE(screen->controls().Image1->isVisible(), right);
    QCOMPARE(screen->controls().Command2->isVisible(), right);
    QCOMPARE(doubles->sound.fileNames().contains("good2.wav"), right);
    QCOMPARE(AnswerPanel::isRightAnswer(typed, puzzle), right);
}

// Catches a PNG picture that the screen cannot draw (it knew only SVG
// resources), or draws outside its rectangle.
void TestPuzzleFileScreen::pngPictureIsShownInItsRectangle()
{
    PuzzleDefinition puzzle = PuzzleCatalogue::row(2);
    puzzle.revealPicture.clear();
    puzzle.revealPictureData = png(Qt::blue);
    puzzle.revealPictureSize = QSize(40, 20);
    puzzle.revealStretch = true;
    puzzle = throughAFile(puzzle);
    installGame();
    PuzzleScreen* screen = Screens::open(puzzle, 2);
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    screen->setRevealVisible(true);
    const QImage shot = screen->grab().toImage();
    const QRect area = screen->controls().Image1->geometry();
    QCOMPARE(shot.pixelColor(area.center()), QColor(Qt::blue));
    QCOMPARE(shot.pixelColor(area.topLeft() + QPoint(2, 2)), QColor(Qt::blue));
    QCOMPARE(shot.pixelColor(area.bottomRight() - QPoint(2, 2)), QColor(Qt::blue));
    QVERIFY(shot.pixelColor(area.topLeft() - QPoint(3, 3)) != QColor(Qt::blue));
}

// Catches lines beyond the second, or a single line, that the screen drops (it
// made lines only for a puzzle with two).
void TestPuzzleFileScreen::everyExtraLineStands()
{
    PuzzleDefinition puzzle = PuzzleCatalogue::row(5);
    puzzle.extraLines = {{300, 300, 300, 1200}, {600, 300, 600, 1200}, {900, 300, 900, 1200}};
    puzzle = throughAFile(puzzle);
    installGame();
    PuzzleScreen* screen = Screens::open(puzzle, 5);
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QCOMPARE(screen->controls().lines.size(), std::size_t(3));
    QCOMPARE(screen->controls().Line1, screen->controls().lines[0]);
    QCOMPARE(screen->controls().Line2, screen->controls().lines[1]);
    const QImage shot = screen->grab().toImage();
    for (LineControl* line : screen->controls().lines) {
        QVERIFY(line->isVisible());
        QVERIFY(shot.pixelColor(line->geometry().center()) != QColor(Qt::white));
    }
}

QTEST_MAIN(TestPuzzleFileScreen)
#include "tst_puzzlefilescreen.moc"
