// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

// A focus ring that a player who uses the keyboard can see on any background:
// two pixels of black inside two pixels of white, drawn around the widget that has
// the keyboard focus in its window, on top of everything and never taking a
// click. It shows once the keyboard is used to move about (Tab, or a key to
// anything but the text box) and goes at the next press of the mouse or touch,
// wherever the focus is, so that a player who only clicks never sees it; a
// window opened after a key starts with it shown.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    // Follows the focus inside window, of which it is a child.
    explicit FocusRing(QWidget* window);

    // The widget the ring stands around now, or nullptr while it is hidden.
    QWidget* target() const;
    // How far the ring reaches beyond the widget it surrounds, in pixels.
    static constexpr int kReach = 5;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QWidget* const window;
    QPointer<QWidget> followed;
    bool keyboardInUse;
};
