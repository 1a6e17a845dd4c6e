// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// Which of Qt's platform plugins the program starts on. Qt aborts the whole
// program when the plugin it tries cannot reach its display, or is not
// installed; the program looks first, picks one that works, and otherwise says
// in one line why there is no display.

// What the program found out about the displays around it.
struct DisplayFacts {
    // QT_QPA_PLATFORM as the user set it: empty when unset.
    QByteArray requestedPlatform;
    // WAYLAND_DISPLAY (or "fd" when a compositor handed over WAYLAND_SOCKET).
    QByteArray waylandDisplay;
    bool waylandReachable = false;
    bool waylandPluginInstalled = false;
    // DISPLAY, for X11 or XWayland.
    QByteArray xDisplay;
    bool xReachable = false;
};

struct DisplayChoice {
    // The value for QT_QPA_PLATFORM; empty: leave it as it is.
    QByteArray platform;
    // Why the program cannot show a window; empty when it can.
    QByteArray failure;
};

// Native Wayland when the session is Wayland and Qt's plugin for it is there,
// X11 (XWayland on a Wayland desktop) otherwise; a platform the user asked for
// is kept, and only checked when it is one of those two.
DisplayChoice chooseDisplay(const DisplayFacts& facts);

// Looks at the environment, the display sockets and the installed plugins.
DisplayFacts lookAtDisplays();

// Chooses, and sets QT_QPA_PLATFORM for the QApplication still to come.
// Returns why there is no display, or nothing when there is one.
QByteArray prepareDisplay();
