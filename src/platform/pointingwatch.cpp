// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pointingwatch.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QWidget>

PointingWatch::PointingWatch(QObject* parent) : QObject(parent)
{
    // Single-shot, so one rest gives at most one pointed(); a new rest restarts the wait.
    timer.setSingleShot(true);
    timer.setInterval(kRestMilliseconds);
    connect(&timer, &QTimer::timeout, this, [this] {
        // The candidate is a QPointer, so a widget destroyed during the wait is null here and
        // nothing is emitted.
        if (candidate)
            emit pointed(candidate);
    });
}

void PointingWatch::watch(QWidget* widget)
{
    widget->setAttribute(Qt::WA_Hover);
    // The filter only watches: eventFilter returns false for every event, so the widget still
    // receives all of them.
    widget->installEventFilter(this);
}

void PointingWatch::rest(QWidget* widget)
{
    candidate = widget;
    // start() restarts a running timer, so the half second counts from the latest enter or touch.
    timer.start();
}

void PointingWatch::cancel()
{
    timer.stop();
    candidate = nullptr;
}

bool PointingWatch::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        rest(widget);
        break;
    case QEvent::Leave:
        // A leave cancels only the widget being waited on, so leaving an old widget after entering
        // a new one keeps the new wait.
        if (candidate == widget)
            cancel();
        break;
    case QEvent::TouchBegin:
        rest(widget);
        break;
    case QEvent::MouseButtonPress: {
        // A finger comes as a mouse press that the system or Qt made from it:
        // held, it points; the mouse's own press is a click starting.
        const auto* press = static_cast<QMouseEvent*>(event);
        // A press made from a touch starts a rest; a real mouse press ends any wait.
        if (press->source() != Qt::MouseEventNotSynthesized)
            rest(widget);
        else
            cancel();
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Hide:
        cancel();
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only Tab and Backtab focus points at once; focus from a click or other reasons does not.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            emit pointed(widget);
        break;
    }
    default:
        break;
    }
    return false;
}
