// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "afterfirstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

AfterFirstPaint::AfterFirstPaint(QWidget* window, std::function<void()> job)
    : QObject(window), job(std::move(job))
{
    window->installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        // The job is moved out and queued on the application, not on this object, because
        // deleteLater follows. Returning false still lets the window paint.
        QTimer::singleShot(0, qApp, std::move(job));
        watched->removeEventFilter(this);
        deleteLater();
    }
    return false;
}
