// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "monkeyaction.h"
#include "support/testdoubles.h"

#include "sound/soundservice.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <map>

class PuzzleScreen;
class QPointingDevice;
class QWidget;

// Plays monkey actions on the real game with real mouse and key events sent
// through the window, and checks after each one that the game is still in a
// state its design allows. It stands in for the sound service itself, to judge
// each cue against the screen it is heard on, and puts a seeded generator and
// an instant pause in place of the real ones for as long as it lives.
class MonkeyPlayer : public SoundService {
public:
    // How far the storm got into the game, so that a test can tell a storm that
    // never reached the answer or the peek from one that did.
    struct Reach {
        int figuresCompleted = 0;
        int rightAnswers = 0;
        int peeks = 0;
        int nestedPeeks = 0;
        int moves = 0;
        int closedDuringPeek = 0;
        int inputEvents = 0; // mouse, key, touch and input-method events sent
        int boardKeys = 0;   // arrows, Space and Enter with the board focused
        int ringOnDot = 0;   // actions after which the ring stood on a dot
        int taps = 0;
        std::map<int, int> screensOpened; // catalogue index -> openings
    };

    explicit MonkeyPlayer(std::uint64_t gameSeed);
    ~MonkeyPlayer() override;
    MonkeyPlayer(const MonkeyPlayer&) = delete;
    MonkeyPlayer& operator=(const MonkeyPlayer&) = delete;

    // Closes whatever is open and opens the screen of the catalogue row, as the
    // program does at start.
    void start(int catalogueIndex);

    // Does the action and returns the first rule it found broken, as
    // "rule: details", or an empty string.
    QString perform(const MonkeyAction& action);

    // The catalogue index of the open screen, or -1.
    int currentScreenIndex() const;

    // A further rule checked after every action (for testing the shrinker).
    void setExtraRule(std::function<QString(const PuzzleScreen&)> rule)
    {
        extraRule = std::move(rule);
    }

    const Reach& reach() const { return reached; }

    void play(const QString& path) override;

private:
    struct Before;

    PuzzleScreen* openScreen() const;
    void openAndWait(int catalogueIndex);
    void settle();
    void onPause();

    // Input, sent through the window as the window system would.
    void clickWidget(PuzzleScreen* screen, QWidget* widget, bool doubleClick);
    void typeText(PuzzleScreen* screen, const QString& text);
    void pressKey(PuzzleScreen* screen, std::uint32_t which);
    void commitText(PuzzleScreen* screen, const QString& text);
    void queueEvents(PuzzleScreen* screen, std::uint32_t mix, int count);
    void tap(PuzzleScreen* screen, QWidget* widget);
    bool tabToBoard(PuzzleScreen* screen);

    QString checkRules() const;
    QString checkScreen(const PuzzleScreen& screen) const;
    QString checkOutcome(const MonkeyAction& action, const Before& before) const;
    void breakRule(const QString& message);

    QString checkRing() const;

    SeededRandom random;
    QPointingDevice* finger = nullptr;
    std::function<QString(const PuzzleScreen&)> extraRule;
    Reach reached;
    QStringList broken;           // rules broken inside handlers (cues, pauses)
    bool queueDuringWait = false; // the current action queues events at its first pause
    std::uint32_t queueMix = 0;
    bool expectPictureAtWait = false; // the current action's first peek has nothing waiting
    bool closeRequested = false;      // the current action closed the window on purpose
    // How the player last moved about, as far as the monkey can tell: the ring
    // shows after a key and goes with a click or a tap.
    enum class LastMove { Unknown, Key, Pointer };
    LastMove lastMove = LastMove::Unknown;
};
