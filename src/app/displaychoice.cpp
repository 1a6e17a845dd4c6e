// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displaychoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

#include <xcb/xcb.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The platform names written to QT_QPA_PLATFORM; a requested platform is matched by prefix, so
// "wayland-egl" counts as Wayland and anything starting with "xcb" as X11.
constexpr char kWayland[] = "wayland";
constexpr char kX11[] = "xcb";

// Whether the X server named by display accepts a connection.
bool xServerReachable(const QByteArray& display)
{
    // xcb_connect hands back a connection even when it fails, with the failure read from
    // xcb_connection_has_error, so it is freed with xcb_disconnect either way; the probe opens and
    // closes at once.
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

// Whether a compositor listens on the Wayland socket named by display: a name
// inside XDG_RUNTIME_DIR, or an absolute path.
bool waylandSocketReachable(const QByteArray& display)
{
    // A relative name is looked up in the runtime folder: "wayland-0" with XDG_RUNTIME_DIR
    // "/run/user/1000" becomes "/run/user/1000/wayland-0"; without that folder there is nowhere to
    // look, so the socket counts as unreachable.
    QByteArray path = display;
    if (!path.startsWith('/')) {
        const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
        if (runtimeDir.isEmpty())
            return false;
        path = runtimeDir + '/' + display;
    }
    sockaddr_un address{};
    // sun_path must also hold the terminating zero that the zeroed address supplies, so a path as
    // long as the array or longer is refused rather than cut short.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // SOCK_CLOEXEC keeps the probe's descriptor out of any program started meanwhile; the socket
    // is closed right after connect, whether it worked or not.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reachable =
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return reachable;
}

// Whether Qt's Wayland platform plugin (Debian's qt6-wayland) is installed
// where Qt will look for it.
bool waylandPluginInstalled()
{
    // Folders from QT_PLUGIN_PATH come before Qt's own plugins folder, and empty entries such as
    // the middle of "a::b" are dropped; any libqwayland-*.so in a platforms subfolder counts as
    // the plugin.
    QStringList pluginDirs =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    pluginDirs.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    for (const QString& dir : pluginDirs) {
        const QDir platforms(dir + QStringLiteral("/platforms"));
        if (!platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

// Wayland needs both a compositor that answers and the plugin that talks to it.
bool waylandUsable(const DisplayFacts& facts)
{
    return facts.waylandReachable && facts.waylandPluginInstalled;
}

// A line in the language in effect, with its arguments in place.
QByteArray said(const char* text, const QByteArray& first = {}, const QByteArray& second = {})
{
    // The translated line decides how many arguments are filled in, so arg is only called with as
    // many as the line has places for; bytes go from and to the local 8-bit encoding used by the
    // environment and the console.
    const QString line = QCoreApplication::translate("Display", text);
    if (!line.contains(QLatin1String("%1")))
        return line.toLocal8Bit();
    if (!line.contains(QLatin1String("%2")))
        return line.arg(QString::fromLocal8Bit(first)).toLocal8Bit();
    return line.arg(QString::fromLocal8Bit(first), QString::fromLocal8Bit(second)).toLocal8Bit();
}

// The one line that says why Wayland, X11 or both cannot be used.
QByteArray whyNoWayland(const DisplayFacts& facts)
{
    // The plugin is named as the reason only when the compositor did answer.
    if (!facts.waylandReachable)
        return said(QT_TRANSLATE_NOOP("Display", "cannot connect to the Wayland display %1"),
                    facts.waylandDisplay);
    return said(QT_TRANSLATE_NOOP(
        "Display", "Qt's Wayland platform plugin is not installed (Debian package qt6-wayland)"));
}

QByteArray whyNoX(const DisplayFacts& facts)
{
    return said(QT_TRANSLATE_NOOP("Display", "cannot connect to the X display %1"), facts.xDisplay);
}

} // namespace

DisplayChoice chooseDisplay(const DisplayFacts& facts)
{
    const QByteArray& requested = facts.requestedPlatform;
    if (requested.startsWith(kWayland)) {
        if (facts.waylandDisplay.isEmpty())
            return {{},
                    said(QT_TRANSLATE_NOOP(
                        "Display",
                        "QT_QPA_PLATFORM asks for Wayland, but WAYLAND_DISPLAY is not set"))};
        // An unusable requested platform leaves platform empty, so QT_QPA_PLATFORM stays as the
        // user set it, and the failure line lets the program stop before Qt aborts.
        return waylandUsable(facts) ? DisplayChoice{} : DisplayChoice{{}, whyNoWayland(facts)};
    }
    if (requested.startsWith(kX11)) {
        if (facts.xDisplay.isEmpty())
            return {{},
                    said(QT_TRANSLATE_NOOP(
                        "Display", "QT_QPA_PLATFORM asks for X11, but DISPLAY is not set"))};
        return facts.xReachable ? DisplayChoice{} : DisplayChoice{{}, whyNoX(facts)};
    }
    // A platform other than these two families is kept as asked, unchecked, as there is no probe
    // for it.
    if (!requested.isEmpty())
        return {};

    // With nothing requested Wayland is tried first, then X11; with both displays set, compositor
    // up, plugin missing and X reachable, the result is "xcb", and with both failing the two
    // reasons are joined in one line.
    const bool wayland = !facts.waylandDisplay.isEmpty();
    const bool x = !facts.xDisplay.isEmpty();
    if (wayland && waylandUsable(facts))
        return {kWayland, {}};
    if (x && facts.xReachable)
        return {kX11, {}};
    if (wayland && x)
        return {
            {},
            said(QT_TRANSLATE_NOOP("Display", "%1, and %2"), whyNoWayland(facts), whyNoX(facts))};
    if (wayland)
        return {{}, whyNoWayland(facts)};
    if (x)
        return {{}, whyNoX(facts)};
    return {
        {},
        said(QT_TRANSLATE_NOOP(
            "Display", "no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set)"))};
}

DisplayFacts lookAtDisplays()
{
    DisplayFacts facts;
    facts.requestedPlatform = qgetenv("QT_QPA_PLATFORM");
    facts.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    // No socket is probed then; "fd" only fills the display name so that the checks below treat
    // Wayland as present.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        // The compositor started us with a connection already open.
        if (facts.waylandDisplay.isEmpty())
            facts.waylandDisplay = "fd";
        facts.waylandReachable = true;
    } else if (!facts.waylandDisplay.isEmpty()) {
        facts.waylandReachable = waylandSocketReachable(facts.waylandDisplay);
    }
    // The plugin folders are scanned only when there is a Wayland display to use them on.
    if (!facts.waylandDisplay.isEmpty())
        facts.waylandPluginInstalled = waylandPluginInstalled();
    facts.xDisplay = qgetenv("DISPLAY");
    // On a Wayland desktop that works the X server is never asked.
    const bool waylandWillDo = facts.requestedPlatform.isEmpty() && waylandUsable(facts);
    // xReachable stays false when skipped; chooseDisplay never reads it then, as a usable Wayland
    // with nothing requested returns before X is looked at.
    if (!facts.xDisplay.isEmpty() && !waylandWillDo)
        facts.xReachable = xServerReachable(facts.xDisplay);
    return facts;
}

QByteArray prepareDisplay()
{
    const DisplayChoice choice = chooseDisplay(lookAtDisplays());
    // Qt reads QT_QPA_PLATFORM when the application object is made, so it must be set before then;
    // an empty platform leaves it as it was.
    if (!choice.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", choice.platform);
    return choice.failure;
}
