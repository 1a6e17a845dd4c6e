// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "answerpictures.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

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

// How the player gives the object's name.
enum class AnswerMode {
    Type,     // typed into the answer box
    Pictures, // chosen among three pictures, for those who cannot yet write it
};

// Naming the hidden object: opening the answer panel, and the answer check that
// runs on every tick of the screen's answer timer.
class AnswerPanel : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollMilliseconds = 400;
    // Pictures shown in AnswerMode::Pictures: the right one and the others.
    static constexpr int kPictureCount = 3;

    // Draws up to count other puzzles' pictures for the screen's puzzle, none
    // of them a picture of a word that puzzle takes as right.
    using OtherPictures = std::function<std::vector<AnswerChoice>(const PuzzleScreen&, int count)>;

    // Attaches to the screen's answer button, caption pair and answer timer, and
    // lets the screen open the panel when a figure is completed.
    explicit AnswerPanel(PuzzleScreen& owner, AnswerMode answerMode = AnswerMode::Type,
                         OtherPictures others = {});

    // Shows the panel, puts the focus in the answer box (or on the first
    // picture) and starts polling.
    void OpenAnswerPanel();
    // The Timer event: accepts the answer word exactly or in capitals.
    void checkAnswer();
    // What a right answer does, typed or chosen: the cue, the picture, the
    // next-puzzle button; the timer stops.
    void acceptAnswer();
    // A picture was chosen: the right one is the right answer, any other
    // sounds the error cue and the pictures stay.
    void pictureChosen(const QString& word);
    // The pictures of AnswerMode::Pictures, once they have been shown.
    AnswerPictures* pictures() const { return choices; }
    // A puzzle's picture as a choice, named by its first word in the language in effect.
    static AnswerChoice ownChoice(const PuzzleDefinition& puzzle);

    // Exactly the word or exactly its upper-case form; nothing trimmed or ignored.
    static bool isRightAnswer(const QString& text, const QString& answerWord);
    // Against each word the puzzle takes in language: in Italian its answer word
    // and the others, by the rule above; in another language that language's
    // words, kindly (any case, with or without accents).
    static bool isRightAnswer(const QString& text, const PuzzleDefinition& puzzle,
                              const QString& language);
    // The same in the language in effect.
    static bool isRightAnswer(const QString& text, const PuzzleDefinition& puzzle);

signals:
    // The right answer has been given; word is the object's name.
    void answered(const QString& word);
    // A new set of pictures is up to choose from.
    void picturesShown();

private:
    void showPictures();

    PuzzleScreen& screen;
    const AnswerMode mode;
    const OtherPictures otherPictures;
    QPointer<AnswerPictures> choices;
};
