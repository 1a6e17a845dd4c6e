// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerpanel.h"

#include "platform/accessibility.h"
#include "platform/intervaltimer.h"
#include "screen/puzzlescreen.h"
#include "sound/modulo1.h"

#include <QLineEdit>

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

void AnswerPanel::checkAnswer()
{
    if (!isRightAnswer(screen.answerText(), screen.definition().answerWord))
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
