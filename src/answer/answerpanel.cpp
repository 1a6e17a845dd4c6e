// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerpanel.h"

#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/intervaltimer.h"
#include "platform/twipslabel.h"
#include "screen/puzzlescreen.h"
#include "sound/modulo1.h"

#include <QFrame>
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
    connect(screen.Command3, &QAbstractButton::clicked, this, &AnswerPanel::OpenAnswerPanel);
    for (TwipsLabel* caption : screen.Label3)
        connect(caption, &TwipsLabel::clicked, this, &AnswerPanel::OpenAnswerPanel);
    connect(screen.Timer1, &IntervalTimer::tick, this, &AnswerPanel::CheckAnswer);
    screen.setOpenAnswerPanel([this] { OpenAnswerPanel(); });
}

void AnswerPanel::OpenAnswerPanel()
{
    screen.Frame2->show();
    screen.Text1->setFocus(Qt::OtherFocusReason);
    screen.Timer1->setInterval(kPollMilliseconds);
}

bool AnswerPanel::isRightAnswer(const QString& text, const QString& answerWord)
{
    return text == answerWord || text == answerWord.toUpper();
}

void AnswerPanel::CheckAnswer()
{
    if (!isRightAnswer(screen.Text1->text(), screen.definition().answerWord))
        return;
    Modulo1::PlayRightAnswerSound();
    screen.Image1->show();
    screen.Command2->show();
    screen.Timer1->setEnabled(false);
}
