#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a screen reader meets it: started on a private X server with its
# own session bus and accessibility bus, read and played through AT-SPI by
# atspi_client.py (names, roles, actions and states at the start, after the
# figure and after the answer; nothing gives the answer away before; Form1
# played to the reveal by press actions, then on to another puzzle).
#
# usage: e2e_atspi.sh PROGRAM QT_VERSION
set -uo pipefail

PROGRAM=${1:?usage: e2e_atspi.sh PROGRAM QT_VERSION}
QT_VERSION=${2:?usage: e2e_atspi.sh PROGRAM QT_VERSION}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HERE/../support/desktop.sh"
desktop_begin atspi
need_tools Xvfb openbox wmctrl xdpyinfo dbus-daemon dbus-send
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    fail "the AT-SPI client library for Python is not installed (python3-gi, gir1.2-atspi-2.0)"

start_x 1280x1024
start_session_bus
start_accessibility_bus
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_game "$PROGRAM"

/usr/bin/python3 "$HERE/atspi_client.py" "$WORK" "$QT_VERSION" || fail "see above (the trees it read are in the work directory)"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended by itself: $(tail -5 "$WORK/plimbora.log")"
# Accessibility must not make the game talk on its console, nor leak.
# Qt 6.8's AT-SPI bridge warns when a client asks after an object that has
# just gone (the screen closed on the move to the next puzzle); only with an
# accessibility client running, never in normal play.
close_game "$GAME_PID" "$WORK/plimbora.log" '^qt\.accessibility\.atspi: Could not find accessible on path: '
log "all steps passed"
