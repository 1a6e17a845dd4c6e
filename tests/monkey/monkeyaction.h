// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// One thing the monkey does to the game: a click, a double-click, some typing,
// a tick of the answer timer, closing the window... Actions name their target
// by role ("the dot due", "dot number arg"), never by a pointer, so that any
// stretch of a recorded storm can be replayed on a fresh screen while shrinking.
struct MonkeyAction {
    enum class Kind {
        ClickDueDot,              // the dot label due (a random one once the figure is complete)
        ClickDot,                 // dot label arg modulo the dot count, 0 and 1 included
        ClickRestart,             // Command1
        ClickNext,                // Command2
        ClickAnswerButton,        // Command3
        ClickAnswerLabel,         // Label3(arg % 2)
        ClickPeek,                // Picture1
        TypeAnswer,               // click into the answer box, select all, type the word
        TypeText,                 // type a wrong or odd text from the corpus
        CommitText,               // an input method commits a text from the corpus
        PressKey,                 // an editing or navigation key to whatever has the focus
        Tick,                     // the answer timer ticks, if it is running
        ToggleWindowState,        // restore or maximise the window
        CloseAndReopen,           // close box, then the program is started on screen arg % 11
        PeekWithEventsDuringWait, // peek; events arrive while the thread is held
        PeekWithEventsWaiting,    // events are queued, then the peek pumps them
        BoardKey,                 // Tab to the board, then an arrow, Space or Enter (arg)
        NavigateKey,              // Tab, Shift+Tab, an arrow, Space or Enter to the focus
        Tap,                      // a touch tap on a dot, a button or the peek button (arg)
    };

    Kind kind = Kind::ClickDueDot;
    bool doubleClick = false; // for clicks: press, release, double-click, release
    std::uint32_t arg = 0;    // which dot, text, key, screen or window state
    std::uint32_t extra = 0;  // seeds the events queued around a peek

    // Whether kind is one of the clicks, which may be double-clicks.
    static bool isClick(Kind kind);

    // One line for the shrunk reproduction, e.g. "double-click dot 5".
    QString describe() const;

    // A storm of count actions drawn from seed. The monkey changes mood every few
    // dozen actions: diligent stretches join whole figures and answer them, so
    // that peeks and moves are reached, chaotic ones hit everything alike.
    static std::vector<MonkeyAction> storm(std::uint64_t seed, int count);

    // The texts typed into the answer box: wrong, odd, non-Latin and very long.
    static const std::vector<QString>& textCorpus();
};
