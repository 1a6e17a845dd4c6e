// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerpanel.h"

#include "catalogue/puzzledefinition.h"
#include "platform/accessibility.h"
#include "platform/intervaltimer.h"
#include "screen/puzzlescreen.h"
#include "sound/modulo1.h"

#include <QLineEdit>

#include <algorithm>

AnswerTimerState answerTimerState(const IntervalTimer& timer)
{
    if (timer.interval() == 0)
        return AnswerTimerState::AtRest;
    return timer.isEnabled() ? AnswerTimerState::Polling : AnswerTimerState::Stopped;
}

AnswerPanel::AnswerPanel(PuzzleScreen& owner) : QObject(&owner), screen(owner)
{
    setObjectName(QStringLiteral("AnswerPanel"));
    connect(&screen, &PuzzleScreen::answerButtonClicked, this, &AnswerPanel::OpenAnswerPanel);
    connect(&screen.answerTimer(), &IntervalTimer::tick, this, &AnswerPanel::checkAnswer);
    screen.setOpenAnswerPanel([this] { OpenAnswerPanel(); });
}

void AnswerPanel::OpenAnswerPanel()
{
    screen.showAnswerPanel();
    screen.answerTimer().setInterval(kPollMilliseconds);
}

bool AnswerPanel::isRightAnswer(const QString& text, const QString& answerWord)
{
    return text == answerWord || text == answerWord.toUpper();
}

bool AnswerPanel::isRightAnswer(const QString& text, const PuzzleDefinition& puzzle)
{
    if (isRightAnswer(text, puzzle.answerWord))
        return true;
    return std::any_of(puzzle.otherAnswers.begin(), puzzle.otherAnswers.end(),
                       [&text](const QString& word) { return isRightAnswer(text, word); });
}

void AnswerPanel::checkAnswer()
{
    if (!isRightAnswer(screen.answerText(), screen.definition()))
        return;
    Modulo1::PlayRightAnswerSound();
    screen.setRevealVisible(true);
    screen.showNextButton();
    screen.answerTimer().setEnabled(false);
    const QString& word = screen.definition().answerWord;
    screen.nameReveal(word);
    Accessibility::announce(screen.controls().Text1,
                            QStringLiteral("Risposta giusta: %1").arg(word));
}
