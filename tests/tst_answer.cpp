// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer/answerpanel.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/intervaltimer.h"
#include "platform/twipslabel.h"
#include "screen/puzzlescreen.h"
#include "support/gametestcase.h"
#include "support/playing.h"

#include <QFrame>
#include <QLineEdit>
#include <QTest>

// Lets QTest::addColumn and QFETCH carry AnswerTimerState values in a data table.
Q_DECLARE_METATYPE(AnswerTimerState)

namespace {

// A tick as the answer timer delivers it: only while it is running.
void tickIfRunning(PuzzleScreen* screen)
{
    // Because idle ticks are skipped, a row may tick in any state: in "polling, restart, empty box
    // ticks" both ticks still fire, since the timer keeps polling, yet the empty box earns
    // nothing.
    if (screen->controls().Timer1->isTicking())
        emit screen->controls().Timer1->tick();
}

} // namespace

// Naming the object: the panel, the answer check on each tick, and the answer
// timer's states through every event that moves them.
class TestAnswer : public GameTestCase {
    Q_OBJECT
private slots:
    void onlyTheExactWordOrCapitalsAreRight_data();
    void onlyTheExactWordOrCapitalsAreRight();
    void rightAnswerRevealsOnceAndStopsTheCheck();
    void timerStatesFollowTheirTable_data();
    void timerStatesFollowTheirTable();
    void answeringBeforeTheFigureMeansNoSecondCue();
    void theWordIsTakenWithoutEnterWithinATick();

private:
    // Applies one named action of a timerStatesFollowTheirTable row to the screen, and fails the
    // test on an unknown name.
    void run(PuzzleScreen* screen, const QString& action);
};

// Puzzle 0's word is casa: only it and its all-capitals form count, and every other row changes
// one thing (the case of some letters, a blank, a letter more, nothing typed, or puzzle 1's word).
void TestAnswer::onlyTheExactWordOrCapitalsAreRight_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("casa") << "casa" << true;
    QTest::newRow("CASA") << "CASA" << true;
    QTest::newRow("Casa") << "Casa" << false;
    QTest::newRow("cASA") << "cASA" << false;
    QTest::newRow("blank before") << " casa" << false;
    QTest::newRow("blank after") << "casa " << false;
    QTest::newRow("further letters") << "casas" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("another puzzle's word") << "nave" << false;
}

// Catches a check that trims, ignores case loosely, or matches a prefix.
void TestAnswer::onlyTheExactWordOrCapitalsAreRight()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    PuzzleScreen* screen = openGameScreen(0);
    // The answer button opens the panel and sets the timer polling, so the tick emitted below is
    // one the timer would really deliver.
    click(screen->controls().Command3);
    QTest::keyClicks(screen->controls().Text1, typed);
    // The box must hold exactly what was typed, blanks included, so that a wrong verdict comes
    // from the check and not from the input.
    QCOMPARE(screen->controls().Text1->text(), typed);
    emit screen->controls().Timer1->tick();

    QCOMPARE(screen->controls().Image1->isVisible(), right);
    QCOMPARE(screen->controls().Command2->isVisible(), right);
    // good2.wav is the right-answer cue, and a wrong answer plays no sound at all.
    QCOMPARE(doubles->sound.fileNames(), right ? QStringList{"good2.wav"} : QStringList{});
    // A right answer stops the timer, while a wrong one leaves it polling for the next tick.
    QCOMPARE(answerTimerState(*screen->controls().Timer1),
             right ? AnswerTimerState::Stopped : AnswerTimerState::Polling);
}

// Catches a right answer that is rewarded again on later ticks, on more typing
// or on opening the panel again.
void TestAnswer::rightAnswerRevealsOnceAndStopsTheCheck()
{
    PuzzleScreen* screen = openGameScreen(1);
    // Puzzle 1 is opened through its grey caption, and its word is given in capitals.
    click(screen->controls().Label3[1]);
    QTest::keyClicks(screen->controls().Text1, QStringLiteral("NAVE"));
    emit screen->controls().Timer1->tick();
    // The right answer stops the timer at once, so typing x and deleting it again brings no check.
    QVERIFY(!screen->controls().Timer1->isTicking());
    QTest::keyClicks(screen->controls().Text1, QStringLiteral("x"));
    QTest::keyClick(screen->controls().Text1, Qt::Key_Backspace);
    // Opening the panel again by either button must not set the timer polling again, and it still
    // puts the focus in the box.
    click(screen->controls().Command3);
    click(screen->controls().Label3[0]);
    QCOMPARE(screen->focusWidget(), screen->controls().Text1);
    // Exactly one cue over the whole sequence.
    QCOMPARE(doubles->sound.fileNames(), QStringList{"good2.wav"});
    QCOMPARE(answerTimerState(*screen->controls().Timer1), AnswerTimerState::Stopped);
    QVERIFY(screen->controls().Image1->isVisible() && screen->controls().Command2->isVisible());
}

// A "type " action sets the box's text directly rather than by keys, and "tick" goes through
// tickIfRunning, so a row never forces a tick the timer would not give.
void TestAnswer::run(PuzzleScreen* screen, const QString& action)
{
    // Label3(0) is the orange caption and Label3(1) the grey one. The wrong dot is lbl[5], out of
    // turn while the next dot due is 2.
    if (action == QLatin1String("Command3"))
        click(screen->controls().Command3);
    else if (action == QLatin1String("Label3(0)"))
        click(screen->controls().Label3[0]);
    else if (action == QLatin1String("Label3(1)"))
        click(screen->controls().Label3[1]);
    else if (action == QLatin1String("complete"))
        playWholeFigure(screen);
    else if (action == QLatin1String("restart"))
        click(screen->controls().Command1);
    else if (action == QLatin1String("wrong dot"))
        click(screen->controls().lbl[5]);
    else if (action == QLatin1String("tick"))
        tickIfRunning(screen);
    else if (action.startsWith(QLatin1String("type ")))
        screen->controls().Text1->setText(action.mid(5));
    else
        QFAIL(qPrintable("unknown action " + action));
}

// Each row starts from a fresh screen of puzzle 0, runs its actions in order, and gives the timer
// state, panel visibility and box text they must leave, and the right-answer cues played in all.
void TestAnswer::timerStatesFollowTheirTable_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<AnswerTimerState>("state");
    QTest::addColumn<bool>("panelShown");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<int>("rightCues");
    using S = AnswerTimerState;
    QTest::newRow("opened screen: at rest") << QStringList{} << S::AtRest << false << "" << 0;
    QTest::newRow("at rest, answer button")
        << QStringList{"Command3"} << S::Polling << true << "" << 0;
    QTest::newRow("at rest, orange caption")
        << QStringList{"Label3(0)"} << S::Polling << true << "" << 0;
    QTest::newRow("at rest, grey caption")
        << QStringList{"Label3(1)"} << S::Polling << true << "" << 0;
    QTest::newRow("at rest, figure completed")
        << QStringList{"complete"} << S::Polling << true << "" << 0;
    // A restart from rest leaves the timer at rest, whereas the rows below, which open the panel
    // first, end polling after a restart, with the panel hidden and the box emptied.
    QTest::newRow("at rest, restart") << QStringList{"restart"} << S::AtRest << false << "" << 0;
    QTest::newRow("at rest, wrong dot")
        << QStringList{"wrong dot"} << S::AtRest << false << "" << 0;
    QTest::newRow("polling, wrong answer")
        << QStringList{"Command3", "type cas", "tick"} << S::Polling << true << "cas" << 0;
    QTest::newRow("polling, right answer")
        << QStringList{"Command3", "type casa", "tick"} << S::Stopped << true << "casa" << 1;
    // Opening the panel again while polling keeps what was typed.
    QTest::newRow("polling, opened again")
        << QStringList{"Command3", "type ca", "Label3(1)"} << S::Polling << true << "ca" << 0;
    QTest::newRow("polling, restart")
        << QStringList{"Command3", "type ca", "restart"} << S::Polling << false << "" << 0;
    QTest::newRow("polling, restart, empty box ticks")
        << QStringList{"Command3", "restart", "tick", "tick"} << S::Polling << false << "" << 0;
    // Reopening after the right answer and ticking again changes nothing: still stopped, with one
    // cue.
    QTest::newRow("stopped, opened again")
        << QStringList{"Command3", "type casa", "tick", "Command3", "tick"} << S::Stopped << true
        << "casa" << 1;
    // A restart after the right answer sets the timer polling again, and the cue already played
    // stays in the count.
    QTest::newRow("stopped, restart") << QStringList{"Command3", "type casa", "tick", "restart"}
                                      << S::Polling << false << "" << 1;
    // After that restart the word is rewarded anew, here in capitals, so the count reaches 2.
    QTest::newRow("stopped, restart, answered anew")
        << QStringList{"Command3", "type casa", "tick", "restart", "Command3", "type CASA", "tick"}
        << S::Stopped << true << "CASA" << 2;
    // A wrong dot after the right answer ends just as "stopped, restart" does.
    QTest::newRow("stopped, wrong dot") << QStringList{"Command3", "type casa", "tick", "wrong dot"}
                                        << S::Polling << false << "" << 1;
}

// Catches any transition of the answer timer that goes astray: ticking before
// the panel is opened, polling after the right answer, or not polling again
// after a restart.
void TestAnswer::timerStatesFollowTheirTable()
{
    QFETCH(QStringList, actions);
    QFETCH(AnswerTimerState, state);
    QFETCH(bool, panelShown);
    QFETCH(QString, boxText);
    QFETCH(int, rightCues);
    PuzzleScreen* screen = openGameScreen(0);
    for (const QString& action : actions)
        run(screen, action);

    QCOMPARE(answerTimerState(*screen->controls().Timer1), state);
    // Only the Polling state may tick.
    QCOMPARE(screen->controls().Timer1->isTicking(), state == AnswerTimerState::Polling);
    QCOMPARE(screen->controls().Frame2->isVisible(), panelShown);
    QCOMPARE(screen->controls().Text1->text(), boxText);
    QCOMPARE(int(doubles->sound.fileNames().count("good2.wav")), rightCues);
    // The picture and the next-puzzle button show exactly when the puzzle stands answered.
    const bool revealed = state == AnswerTimerState::Stopped;
    QCOMPARE(screen->controls().Image1->isVisible(), revealed);
    QCOMPARE(screen->controls().Command2->isVisible(), revealed);
    // Whenever the panel is shown, the answer box holds the focus.
    if (panelShown)
        QCOMPARE(screen->focusWidget(), screen->controls().Text1);
}

// Catches a second right-answer cue when a figure is completed after the
// puzzle has already been named.
void TestAnswer::answeringBeforeTheFigureMeansNoSecondCue()
{
    PuzzleScreen* screen = openGameScreen(7);
    // Puzzle 7 is named through the orange caption before the figure is played.
    click(screen->controls().Label3[0]);
    screen->controls().Text1->setText(QStringLiteral("fungo"));
    emit screen->controls().Timer1->tick();
    playWholeFigure(screen);
    // Were completion to set the timer polling again, this tick would check the still-right box
    // and cue a second time.
    tickIfRunning(screen);
    QCOMPARE(doubles->sound.fileNames().count("good2.wav"), 1);
    // The last sound is completion's own, which starts with bene.
    QVERIFY(doubles->sound.fileNames().last().startsWith("bene"));
    QCOMPARE(answerTimerState(*screen->controls().Timer1), AnswerTimerState::Stopped);
    QVERIFY(screen->controls().Command2->isVisible());
}

// Catches an answer timer that never really ticks, or one that needs Enter.
void TestAnswer::theWordIsTakenWithoutEnterWithinATick()
{
    // Puzzle 4's word is typed by keys with no Enter and no emitted tick, so only the real timer
    // can take it within the 3000 ms wait.
    PuzzleScreen* screen = openGameScreen(4);
    click(screen->controls().Command3);
    QTest::keyClicks(screen->controls().Text1, QStringLiteral("bottiglia"));
    QTRY_VERIFY_WITH_TIMEOUT(screen->controls().Command2->isVisible(), 3000);
    // However many ticks passed, the cue plays once.
    QCOMPARE(doubles->sound.fileNames(), QStringList{"good2.wav"});
}

// Creates the application and runs each private slot as a test, once per row of its _data table.
QTEST_MAIN(TestAnswer)
#include "tst_answer.moc"
