// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QMouseEvent;
class QWidget;

// Gives a widget a Click event: a left press followed by a release over the
// widget. A real double-click arrives as press, release, double-click, release;
// its second press is not a click, so a double-click gives exactly one Click. A
// disabled widget takes none. The widget's own mouse handlers no longer see the
// buttons; everything else reaches it as before.
class SingleClick : public QObject {
    Q_OBJECT
public:
    // Watches the widget from now on; owned by it.
    explicit SingleClick(QWidget* watched);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* const widget;
    bool armed = false;
};
