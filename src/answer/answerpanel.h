// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class IntervalTimer;
class PuzzleScreen;
struct PuzzleDefinition;

// The answer timer's three states, read off its interval and enabled flag.
enum class AnswerTimerState {
    AtRest,  // interval 0: the panel has never been opened; no ticks
    Polling, // interval 400, enabled: every tick checks the answer box
    Stopped, // interval 400, disabled: the puzzle has been answered
};

AnswerTimerState answerTimerState(const IntervalTimer& timer);

// Naming the hidden object: opening the answer panel, and the answer check that
// runs on every tick of the screen's answer timer.
class AnswerPanel : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollMilliseconds = 400;

    // Attaches to the screen's answer button, caption pair and answer timer, and
    // lets the screen open the panel when a figure is completed.
    explicit AnswerPanel(PuzzleScreen& owner);

    // Shows the panel, puts the focus in the answer box and starts polling.
    void OpenAnswerPanel();
    // The Timer event: accepts the answer word exactly or in capitals.
    void checkAnswer();

    // Exactly the word or exactly its upper-case form; nothing trimmed or ignored.
    static bool isRightAnswer(const QString& text, const QString& answerWord);
    // Against each word the puzzle takes in language: in Italian its answer word
    // and the others, by the rule above; in another language that language's
    // words, kindly (any case, with or without accents).
    static bool isRightAnswer(const QString& text, const PuzzleDefinition& puzzle,
                              const QString& language);
    // The same in the language in effect.
    static bool isRightAnswer(const QString& text, const PuzzleDefinition& puzzle);

private:
    PuzzleScreen& screen;
};
