// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class TwipsLabel;

// The board as one stop of the Tab chain, for play without a mouse. While it has
// the keyboard focus, the focus stands on one dot label: the one joined last
// when the board gets the focus, and after every set-up or restart. The arrow
// keys move it to the nearest label that way on the screen; Space or Enter
// clicks that label. This widget holds the focus and lies over the label it
// stands on, draws nothing and lets every click through, so a focus ring drawn
// around it surrounds the label.
class BoardFocus : public QWidget {
    Q_OBJECT
public:
    explicit BoardFocus(QWidget* window);

    // The labels it moves over, and which of them was joined last.
    void setDots(const std::vector<TwipsLabel*>* labels, std::function<int()> joinedLast);
    // Puts the focus back on the dot joined last (after a set-up or restart).
    void restart();
    // Puts the focus on the label of dot labelIndex, as the arrow keys do.
    void moveTo(int labelIndex);
    // The index of the label the focus stands on.
    int current() const { return index; }
    TwipsLabel* currentLabel() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void place();
    void tellAssistiveTechnology();

    const std::vector<TwipsLabel*>* dots = nullptr;
    std::function<int()> lastJoined;
    int index = 1;
};
