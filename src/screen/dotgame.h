// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// The rules of joining the dots, with no widget in them: which dot is due, which
// dots are joined, and what a click on a dot label means. The screen asks this
// class and then shows the answer (a line, a cue, a restart, the answer panel).
class DotGame {
public:
    // The highest dot index any puzzle can have.
    static constexpr int kMaxDotIndex = 50;

    // What a click on a dot label means.
    enum class Click {
        Nothing,    // labels 0 and 1, joined by the set-up, take no clicks
        Step,       // the label due: it is joined, and the next one is due
        Completion, // the step that joins the last dot: the figure is complete
        WrongClick, // any other label: the puzzle starts again
    };

    // The state of a fresh set-up or restart of a figure whose dots run from 0
    // to lastIndex: dots 0 and 1 are joined, dot 2 is due.
    void reset(int lastIndex);

    // Judges a click on the label of dot labelIndex and, for a step, joins it.
    // A wrong click changes nothing here: the caller restarts the board.
    Click judgeClick(int labelIndex);

    int lastIndex() const { return last; }
    // The dot due; lastIndex() + 1 once the figure is complete.
    int nextIndex() const { return next; }
    // True for the dots 2 to lastIndex() joined in turn since the set-up.
    bool visited(int labelIndex) const;
    bool isComplete() const { return next > last; }

private:
    bool completionScan() const;

    int last = 1;
    int next = 2;
    std::array<bool, kMaxDotIndex + 1> joined{};
};
