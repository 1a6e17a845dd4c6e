// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs a job once a window's first paint is done, queued so that the frame is
// flushed to the screen first: work the first frame does not show waits until
// the player can see the window. Owned by the window: a window closed before it
// ever painted takes the job with it.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> job);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> job;
};
