// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

// A timer with an interval in milliseconds and an enabled flag, ticking only
// while the interval is above 0 and the flag is set. (A plain QTimer with
// interval 0 fires on every pass of the event loop.)
class IntervalTimer : public QObject {
    Q_OBJECT
public:
    explicit IntervalTimer(QObject* parent = nullptr);

    int interval() const { return intervalMs; }
    // Changing the interval restarts the count; setting the same one does not.
    void setInterval(int milliseconds);
    bool isEnabled() const { return enabled; }
    void setEnabled(bool on);
    // True while ticks are being delivered.
    bool isTicking() const { return timer.isActive(); }

signals:
    void tick();

private:
    void apply(bool restart);

    QTimer timer;
    int intervalMs = 0;
    bool enabled = true;
};
