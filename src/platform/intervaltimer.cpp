// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intervaltimer.h"

// Forwards a QTimer's timeouts as tick. Both setters go through apply, which runs the timer only
// while the interval is positive and the flag is set.
IntervalTimer::IntervalTimer(QObject* parent) : QObject(parent)
{
    connect(&timer, &QTimer::timeout, this, &IntervalTimer::tick);
}

void IntervalTimer::setInterval(int milliseconds)
{
    const bool changed = milliseconds != intervalMs;
    intervalMs = milliseconds;
    apply(changed);
}

void IntervalTimer::setEnabled(bool on)
{
    enabled = on;
    apply(false);
}

void IntervalTimer::apply(bool restart)
{
    if (intervalMs > 0 && enabled) {
        // A timer that is already running restarts only for a changed interval, so enabling it
        // again keeps its count.
        if (restart || !timer.isActive())
            timer.start(intervalMs);
    } else {
        timer.stop();
    }
}
