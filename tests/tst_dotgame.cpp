// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer/answerpanel.h"
#include "catalogue/puzzlecatalogue.h"
#include "platform/drawingsurface.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/intervaltimer.h"
#include "platform/picturebox.h"
#include "platform/twipslabel.h"
#include "screen/puzzlescreen.h"
#include "support/gametestcase.h"
#include "support/playing.h"

#include <QFrame>
#include <QLineEdit>
#include <QTest>

namespace {

QPointF centreOf(const TwipsLabel* label)
{
    return {label->centreX(), double(label->centreY())};
}

QStringList repeated(const QString& name, int times)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list << name;
    return list;
}

} // namespace

// Plays the dots the way a child does, with real mouse events on the labels.
class TestDotGame : public GameTestCase {
    Q_OBJECT
private slots:
    void wholeFigureGrowsAsOnePathAndOpensThePanel_data();
    void wholeFigureGrowsAsOnePathAndOpensThePanel();
    void wrongClickSoundsAnErrorAndStartsAgain_data();
    void wrongClickSoundsAnErrorAndStartsAgain();
    void firstTwoLabelsTakeNoClicks();
    void doubleClickOnTheDueLabelJoinsItOnce();
    void completingWithThePanelOpenKeepsTheAnswerText();
};

void TestDotGame::wholeFigureGrowsAsOnePathAndOpensThePanel_data()
{
    addRowPerPuzzle();
}

// Catches a figure drawn from the wrong point, closed back to dot 0, completed a
// step early or late, or a completion that forgets the peek, the praise cue or
// the panel.
void TestDotGame::wholeFigureGrowsAsOnePathAndOpensThePanel()
{
    QFETCH(int, index);
    PuzzleScreen* screen = openGameScreen(index);
    const int last = screen->dotGame().lastIndex();

    for (int i = 2; i < last; ++i) {
        click(screen->controls().lbl[std::size_t(i)]);
        QCOMPARE(screen->dotGame().nextIndex(), i + 1);
        QVERIFY(!screen->controls().Picture1->isVisible());
        QVERIFY(!screen->controls().Frame2->isVisible());
    }
    doubles->random.script = {0.45}; // the praise cue: floor(5 * 0.45) + 1 = 3
    click(screen->controls().lbl[std::size_t(last)]);

    const std::vector<DrawingSurface::Segment>& path = screen->controls().surface->segments();
    QCOMPARE(int(path.size()), last); // the first segment and one per step
    QCOMPARE(path.front().from, centreOf(screen->controls().lbl[0]));
    for (int i = 1; i <= last; ++i) {
        QCOMPARE(path[std::size_t(i - 1)].to, centreOf(screen->controls().lbl[std::size_t(i)]));
        if (i > 1)
            QCOMPARE(path[std::size_t(i - 1)].from, path[std::size_t(i - 2)].to);
    }
    QCOMPARE(path.back().to,
             centreOf(screen->controls().lbl[std::size_t(last)])); // never closed back to dot 0

    QCOMPARE(doubles->sound.fileNames(), repeated("harpup.wav", last - 1) << "bene3.wav");
    QCOMPARE(screen->dotGame().nextIndex(), last + 1);
    QVERIFY(screen->controls().Picture1->isVisible());
    QVERIFY(screen->controls().Frame2->isVisible());
    QCOMPARE(screen->focusWidget(), screen->controls().Text1);
    QCOMPARE(answerTimerState(*screen->controls().Timer1), AnswerTimerState::Polling);
    QVERIFY(!screen->controls().Image1->isVisible());
    QVERIFY(!screen->controls().Command2->isVisible());
}

void TestDotGame::wrongClickSoundsAnErrorAndStartsAgain_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("rightClicks");
    QTest::addColumn<int>("wrongLabel");
    QTest::newRow("a label already joined") << 0 << QList<int>{2, 3, 4} << 3;
    QTest::newRow("one further along") << 0 << QList<int>{2} << 4;
    QTest::newRow("the last label at once") << 10 << QList<int>{} << 8;
    QTest::newRow("any label after completion") << 10 << QList<int>{2, 3, 4, 5, 6, 7, 8} << 5;
}

// Catches a wrong click that draws a line to the label, keeps the joined dots,
// plays no error cue, or restarts without the error cue.
void TestDotGame::wrongClickSoundsAnErrorAndStartsAgain()
{
    QFETCH(int, index);
    QFETCH(QList<int>, rightClicks);
    QFETCH(int, wrongLabel);
    PuzzleScreen* screen = openGameScreen(index);
    for (int i : rightClicks)
        click(screen->controls().lbl[std::size_t(i)]);
    screen->controls().Text1->setText(QStringLiteral("qualcosa"));
    doubles->sound.requests.clear();

    doubles->random.script = {0.99}; // floor(5 * 0.99) + 1 = 5
    click(screen->controls().lbl[std::size_t(wrongLabel)]);

    QCOMPARE(doubles->sound.fileNames(), QStringList{"sbaglio5.wav"});
    QCOMPARE(screen->controls().surface->segments().size(), std::size_t(1));
    QCOMPARE(screen->controls().surface->currentPoint(), centreOf(screen->controls().lbl[1]));
    QCOMPARE(screen->dotGame().nextIndex(), 2);
    for (int i = 2; i <= screen->dotGame().lastIndex(); ++i)
        QVERIFY(!screen->dotGame().visited(i));
    QVERIFY(!screen->controls().Frame2->isVisible());
    QVERIFY(screen->controls().Text1->text().isEmpty());
    QCOMPARE(screen->controls().Picture1->isVisible(),
             rightClicks.size() == screen->dotGame().lastIndex() - 1);

    // The puzzle plays on from dot 2.
    click(screen->controls().lbl[2]);
    QCOMPARE(screen->dotGame().nextIndex(), 3);
}

// Catches the first two labels reacting to clicks: they must be inert, not wrong clicks.
void TestDotGame::firstTwoLabelsTakeNoClicks()
{
    PuzzleScreen* screen = openGameScreen(0);
    click(screen->controls().lbl[2]);
    doubles->sound.requests.clear();
    for (int i : {0, 1}) {
        click(screen->controls().lbl[std::size_t(i)]);
        QTest::mouseDClick(screen->controls().lbl[std::size_t(i)], Qt::LeftButton);
    }
    QVERIFY(doubles->sound.requests.isEmpty());
    QCOMPARE(screen->dotGame().nextIndex(), 3);
    QCOMPARE(screen->controls().surface->segments().size(), std::size_t(2));
}

// Catches the second press of a double-click being taken as a click on an
// already joined label, which would restart the puzzle.
void TestDotGame::doubleClickOnTheDueLabelJoinsItOnce()
{
    PuzzleScreen* screen = openGameScreen(0);
    TwipsLabel* due = screen->controls().lbl[2];
    // What a real double-click delivers: press, release, double-click, release.
    QTest::mousePress(due, Qt::LeftButton);
    QTest::mouseRelease(due, Qt::LeftButton);
    QTest::mouseDClick(due, Qt::LeftButton);
    QTest::mouseRelease(due, Qt::LeftButton);

    QCOMPARE(doubles->sound.fileNames(), QStringList{"harpup.wav"});
    QCOMPARE(screen->dotGame().nextIndex(), 3);
    QCOMPARE(screen->controls().surface->segments().size(), std::size_t(2));
}

// Catches a completion that empties or reopens an answer panel the player had
// already opened and typed into.
void TestDotGame::completingWithThePanelOpenKeepsTheAnswerText()
{
    PuzzleScreen* screen = openGameScreen(10);
    click(screen->controls().Command3);
    QTest::keyClicks(screen->controls().Text1, QStringLiteral("lib"));
    screen->controls().Command1->setFocus();
    playWholeFigure(screen);
    QVERIFY(screen->controls().Frame2->isVisible());
    QCOMPARE(screen->controls().Text1->text(), QStringLiteral("lib"));
    QCOMPARE(screen->focusWidget(), screen->controls().Text1);
    QCOMPARE(screen->controls().Timer1->interval(), 400);
}

QTEST_MAIN(TestDotGame)
#include "tst_dotgame.moc"
