// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerpanel.h"

#include "catalogue/answerwords.h"
#include "catalogue/puzzledefinition.h"
#include "platform/accessibility.h"
#include "platform/intervaltimer.h"
#include "platform/language.h"
#include "platform/picturebutton.h"
#include "platform/randomsource.h"
#include "platform/twipslabel.h"
#include "screen/puzzlescreen.h"
#include "sound/modulo1.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>

AnswerTimerState answerTimerState(const IntervalTimer& timer)
{
    if (timer.interval() == 0)
        return AnswerTimerState::AtRest;
    return timer.isEnabled() ? AnswerTimerState::Polling : AnswerTimerState::Stopped;
}

AnswerPanel::AnswerPanel(PuzzleScreen& owner, AnswerMode answerMode, OtherPictures others)
    : QObject(&owner), screen(owner), mode(answerMode), otherPictures(std::move(others))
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
    if (mode == AnswerMode::Pictures)
        showPictures();
}

AnswerChoice AnswerPanel::ownChoice(const PuzzleDefinition& puzzle)
{
    // Named as the reveal names it: in the language in effect.
    QString word = AnswerWords::forLanguage(puzzle, Language::current()).value(0);
    if (word.isEmpty())
        word = puzzle.answerWord;
    return {word, puzzle.revealPicture, puzzle.revealPictureData, puzzle.revealPictureSize};
}

void AnswerPanel::showPictures()
{
    const PuzzleControls& ui = screen.controls();
    if (!choices) {
        choices = new AnswerPictures(&screen, ui.Frame2);
        connect(choices, &AnswerPictures::chosen, this, &AnswerPanel::pictureChosen);
        // The box and its prompt are never used here: the pictures take their place.
        ui.Label2->hide();
        ui.Text1->hide();
    }
    // Already up (the answer button pressed again): the same pictures stay.
    if (choices->isVisible()) {
        if (!choices->buttons().empty())
            choices->buttons().front()->setFocus(Qt::OtherFocusReason);
        return;
    }
    std::vector<AnswerChoice> drawn{ownChoice(screen.definition())};
    if (otherPictures) {
        std::vector<AnswerChoice> others = otherPictures(screen, kPictureCount - 1);
        drawn.insert(drawn.end(), others.begin(), others.end());
    }
    // Shuffled, so that the right picture stands anywhere.
    for (std::size_t i = drawn.size(); i > 1; --i)
        std::swap(drawn[i - 1], drawn[std::size_t(drawBelow(int(i)))]);
    choices->showChoices(drawn);
    emit picturesShown();
}

void AnswerPanel::pictureChosen(const QString& word)
{
    if (isRightAnswer(word, screen.definition())) {
        if (answerTimerState(screen.answerTimer()) != AnswerTimerState::Stopped)
            acceptAnswer();
        return;
    }
    Modulo1::PlayMistakeSound(drawBelow(5) + 1);
}

bool AnswerPanel::isRightAnswer(const QString& text, const QString& answerWord)
{
    return text == answerWord || text == answerWord.toUpper();
}

bool AnswerPanel::isRightAnswer(const QString& text, const PuzzleDefinition& puzzle,
                                const QString& language)
{
    const QStringList words = AnswerWords::forLanguage(puzzle, language);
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
    if (!isRightAnswer(screen.answerText(), screen.definition()))
        return;
    acceptAnswer();
}

void AnswerPanel::acceptAnswer()
{
    Modulo1::PlayRightAnswerSound();
    screen.setRevealVisible(true);
    screen.showNextButton();
    screen.answerTimer().setEnabled(false);
    // The reveal names the object in the language in effect.
    const QString word =
        AnswerWords::forLanguage(screen.definition(), Language::current()).value(0);
    screen.nameReveal(word);
    Accessibility::announce(
        screen.controls().Text1,
        QCoreApplication::translate("AnswerPanel", "Risposta giusta: %1").arg(word));
    emit answered(word);
}
