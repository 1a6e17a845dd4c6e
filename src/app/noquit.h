// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// A game that a child cannot quit by accident. The close box, Alt+F4, the
// window manager's or the compositor's close request: every close that comes
// from outside the program is refused. The game's own closes (the next-puzzle
// move closing the screen it leaves) go through. Shift+Ctrl+Escape, pressed in
// any window of the game, closes them all, which ends the game with status 0.
// Keys other than that one reach the game as before.
class NoQuit : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application from now on.
    explicit NoQuit(QObject* parent = nullptr);

    // True for the one key chord that leaves.
    static bool isLeavingChord(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
