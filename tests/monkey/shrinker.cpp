// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shrinker.h"

#include <algorithm>

Shrinker::Shrinker(Reproduces test, QDeadlineTimer until)
    : reproduces(std::move(test)), deadline(until)
{
}

// Counts every replay, including ones that fail to reproduce, so that shrink can report the total
// cost in Result.replays.
bool Shrinker::test(int startScreen, const std::vector<MonkeyAction>& actions)
{
    ++replays;
    return reproduces(startScreen, actions);
}

Shrinker::Result Shrinker::shrink(const std::vector<MonkeyAction>& prefix,
                                  const std::vector<int>& screenAt)
{
    Result result;
    const std::size_t n = prefix.size();
    // Most failures need only the last few actions: try tails of growing length
    // from the screen that was open where each tail starts.
    for (std::size_t length = 1;; length = std::min(n, length * 2)) {
        // Tail lengths double and are capped at n, so for n = 11 the tails tried are the last 1,
        // 2, 4, 8 and then all 11 actions; at length n, from is 0.
        const std::size_t from = n - length;
        std::vector<MonkeyAction> tail(prefix.begin() + std::ptrdiff_t(from), prefix.end());
        if (test(screenAt[from], tail)) {
            result.startScreen = screenAt[from];
            result.actions = minimise(screenAt[from], std::move(tail));
            result.reproduced = true;
            break;
        }
        // When even the whole prefix does not fail again, or time runs out, the result is the
        // whole prefix from the first screen, with reproduced left false.
        if (length == n || deadline.hasExpired()) {
            result.startScreen = screenAt.front();
            result.actions = prefix;
            break;
        }
    }
    result.replays = replays;
    return result;
}

std::vector<MonkeyAction> Shrinker::minimise(int startScreen, std::vector<MonkeyAction> actions)
{
    // Delta debugging: drop ever smaller chunks while the failure stays.
    std::size_t chunks = 2;
    while (actions.size() >= 2 && !deadline.hasExpired()) {
        // Chunk size is rounded up: 7 actions in 2 chunks gives size 4, so the cuts tried are
        // actions 0–3 and then actions 4–6.
        const std::size_t size = (actions.size() + chunks - 1) / chunks;
        bool reduced = false;
        for (std::size_t start = 0; start < actions.size() && !deadline.hasExpired();
             start += size) {
            std::vector<MonkeyAction> rest(actions.begin(),
                                           actions.begin() + std::ptrdiff_t(start));
            rest.insert(rest.end(),
                        actions.begin() + std::ptrdiff_t(std::min(actions.size(), start + size)),
                        actions.end());
            // An empty remainder is never tested, so at least one action always stays.
            if (!rest.empty() && test(startScreen, rest)) {
                actions = std::move(rest);
                // After a successful cut, coarser chunks are tried again on the shorter list,
                // never going below 2 chunks.
                chunks = std::max<std::size_t>(chunks - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            // Once there are as many chunks as actions, every single action has been tried and
            // none could go, so the list cannot shrink further.
            if (chunks >= actions.size())
                break;
            chunks = std::min(actions.size(), chunks * 2);
        }
    }
    return actions;
}
