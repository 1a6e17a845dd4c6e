// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMouseEvent>
#include <QWidget>

// Turns a widget's mouse events into Click events: a left press followed by a
// release over the widget. A real double-click arrives as press, release,
// double-click, release; its second press is not a click, so a double-click
// gives exactly one Click.
class SingleClick {
public:
    void press(const QMouseEvent* event) { armed = event->button() == Qt::LeftButton; }
    void doubleClick() { armed = false; }
    // True when this release completes a Click.
    bool release(const QMouseEvent* event, const QWidget* widget)
    {
        const bool click = armed && event->button() == Qt::LeftButton &&
                           widget->rect().contains(event->position().toPoint());
        if (event->button() == Qt::LeftButton)
            armed = false;
        return click;
    }

private:
    bool armed = false;
};
