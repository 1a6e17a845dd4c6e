// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "singleclick.h"

#include <QMouseEvent>
#include <QWidget>

SingleClick::SingleClick(QWidget* watched) : QObject(watched), widget(watched)
{
    // The widget owns this filter through the QObject parent given above.
    widget->installEventFilter(this);
}

bool SingleClick::eventFilter(QObject* watched, QEvent* event)
{
    // For a disabled widget every event passes through unfiltered, so it gets no Click.
    if (watched != widget || !widget->isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Presses of every button are swallowed, but only a left press arms.
        armed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        return true;
    case QEvent::MouseButtonDblClick:
        // Disarming here means the release that follows a double-click makes no second Click.
        armed = false;
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return true;
        // A release after the pointer has been dragged off the widget is no Click.
        const bool click = armed && widget->rect().contains(mouse->position().toPoint());
        armed = false;
        if (click)
            emit clicked();
        return true;
    }
    default:
        return false;
    }
}
