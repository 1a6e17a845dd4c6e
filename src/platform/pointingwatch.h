// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Tells when the player points at one of the widgets it watches: the mouse
// resting on it for half a second, a finger held on it as long, or the
// keyboard's focus moved to it with Tab or an arrow key. A click or a tap is
// no pointing: it does what it does.
class PointingWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int kRestMilliseconds = 500;

    explicit PointingWatch(QObject* parent = nullptr);

    void watch(QWidget* widget);

signals:
    void pointed(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rest(QWidget* widget);
    void cancel();

    QTimer timer;
    QPointer<QWidget> candidate;
};
