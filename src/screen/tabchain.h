// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

// The Tab chain of a puzzle screen: its controls in their order, then the
// board's stop. Tab and Shift+Tab walk the controls and the board; anything
// else that moves the focus on (a control hidden while it has the focus, an
// arrow key on a button) walks the shown, enabled controls alone.
class TabChain : public QObject {
public:
    // The controls that take the focus, in Tab order, as they are now.
    using Order = std::function<std::vector<QWidget*>()>;
    // The window's own walk through its whole chain, the board included.
    using Walk = std::function<bool(bool next)>;

    TabChain(QWidget* window, QWidget* board, Order order, Walk walk);

    // Links the controls in order, then the board; again after a control is made.
    void link();
    // Moves the focus from the control `from` to the next (or previous) shown
    // and enabled control, never to the board.
    bool focusNextControl(QWidget* from, bool next);
    // Gives the focus to the first shown control.
    void focusFirstControl();
    // True while Tab or Shift+Tab is moving the focus.
    bool tabKeyPressed() const { return tabPressed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* const window;
    QWidget* const board;
    const Order order;
    const Walk walk;
    bool tabPressed = false;
};
