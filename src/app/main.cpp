// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/game.h"

#include <QApplication>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Whether the X server named by DISPLAY accepts a connection: Qt's X platform
// plugin aborts the whole program when it does not.
bool xServerReachable(const char* display)
{
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

// Qt aborts when it cannot reach a display; find out first and say so plainly.
// Returns why there is no display, or nothing when there is one.
QByteArray missingDisplayReason()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return {};
    if (platform.startsWith("wayland") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.isEmpty())
        return xServerReachable(display.constData()) ? QByteArray()
                                                     : "cannot connect to the X display " + display;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    return "no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set)";
}

} // namespace

int main(int argc, char* argv[])
{
    if (int status = 0; handleCommandLine(argc, argv, status))
        return status;
    if (const QByteArray reason = missingDisplayReason(); !reason.isEmpty()) {
        std::fprintf(stderr, "plimbora: %s\n", reason.constData());
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    setUpApplication();
    installGame();
    startGame();
    return app.exec();
}
