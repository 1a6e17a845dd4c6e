// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "monkeyaction.h"

#include <QDeadlineTimer>

#include <functional>
#include <vector>

// Finds a short stretch of actions that still breaks the same rule: first the
// shortest tail of the storm that does it from a fresh screen, then delta
// debugging (remove chunks, then single actions, while the failure stays).
class Shrinker {
public:
    // Replays actions from a fresh start on catalogue row startScreen; true when
    // the same rule breaks.
    using Reproduces =
        std::function<bool(int startScreen, const std::vector<MonkeyAction>& actions)>;

    // Shrinks with test telling whether a failure still shows, until the deadline.
    Shrinker(Reproduces test, QDeadlineTimer until);

    struct Result {
        int startScreen = 0;
        std::vector<MonkeyAction> actions;
        int replays = 0;
        bool reproduced = false; // false: even the whole prefix did not fail again
    };

    // prefix ends with the action that broke the rule; screenAt[i] is the row
    // that was open before prefix[i].
    Result shrink(const std::vector<MonkeyAction>& prefix, const std::vector<int>& screenAt);

private:
    bool test(int startScreen, const std::vector<MonkeyAction>& actions);
    std::vector<MonkeyAction> minimise(int startScreen, std::vector<MonkeyAction> actions);

    Reproduces reproduces;
    QDeadlineTimer deadline;
    int replays = 0;
};
