// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class PuzzleScreen;

// The peek button: shows the hidden picture for one second, then hides it.
class Peek : public QObject {
    Q_OBJECT
public:
    explicit Peek(PuzzleScreen& owner);

    // The Click handler of the peek button.
    void peekClicked();

private:
    PuzzleScreen& screen;
};
