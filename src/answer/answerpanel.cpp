// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerpanel.h"

#include "catalogue/answerwords.h"
#include "catalogue/puzzledefinition.h"
#include "platform/accessibility.h"
#include "platform/intervaltimer.h"
#include "platform/language.h"
#include "screen/puzzlescreen.h"
#include "sound/modulo1.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

AnswerTimerState answerTimerState(const IntervalTimer& timer)
{
    // A timer whose interval was never set counts as at rest. A set interval means polling while
    // enabled and stopped otherwise.
    if (timer.interval() == 0)
        return AnswerTimerState::AtRest;
    return timer.isEnabled() ? AnswerTimerState::Polling : AnswerTimerState::Stopped;
}

AnswerPanel::AnswerPanel(PuzzleScreen& owner) : QObject(&owner), screen(owner)
{
    setObjectName(QStringLiteral("AnswerPanel"));
    // The button opens the panel, and each tick of the screen's answer timer checks the typed
    // text.
    connect(&screen, &PuzzleScreen::answerButtonClicked, this, &AnswerPanel::OpenAnswerPanel);
    connect(&screen.answerTimer(), &IntervalTimer::tick, this, &AnswerPanel::checkAnswer);
    screen.setOpenAnswerPanel([this] { OpenAnswerPanel(); });
}

void AnswerPanel::OpenAnswerPanel()
{
    screen.showAnswerPanel();
    // Setting the interval starts the polling that calls checkAnswer.
    screen.answerTimer().setInterval(kPollMilliseconds);
}

bool AnswerPanel::isRightAnswer(const QString& text, const QString& answerWord)
{
    // Accepts the exact word or its full upper case: for "Mela", "Mela" and "MELA" match, "mela"
    // does not.
    return text == answerWord || text == answerWord.toUpper();
}

bool AnswerPanel::isRightAnswer(const QString& text, const PuzzleDefinition& puzzle,
                                const QString& language)
{
    const QStringList words = AnswerWords::forLanguage(puzzle, language);
    // Right if any of the puzzle's words for that language matches. AnswerWords::matches decides
    // each comparison.
    return std::any_of(words.begin(), words.end(), [&](const QString& word) {
        return AnswerWords::matches(text, word, language);
    });
}

bool AnswerPanel::isRightAnswer(const QString& text, const PuzzleDefinition& puzzle)
{
    return isRightAnswer(text, puzzle, Language::current());
}

void AnswerPanel::checkAnswer()
{
    // A wrong or partial answer does nothing, and polling goes on.
    if (!isRightAnswer(screen.answerText(), screen.definition()))
        return;
    Modulo1::PlayRightAnswerSound();
    screen.setRevealVisible(true);
    screen.showNextButton();
    // Disabling the timer ends the checks, so the sound, reveal and announcement happen once. The
    // interval stays set, so answerTimerState reports Stopped.
    screen.answerTimer().setEnabled(false);
    // The reveal names the object in the language in effect.
    const QString word =
        AnswerWords::forLanguage(screen.definition(), Language::current()).value(0);
    // The word that matched came from this same list, so the first entry exists.
    screen.nameReveal(word);
    // Screen readers hear the result through the first text control.
    Accessibility::announce(
        screen.controls().Text1,
        QCoreApplication::translate("AnswerPanel", "Risposta giusta: %1").arg(word));
}
