# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the whole-program accessibility and keyboard tests: a private
# desktop of their own, each part started here and stopped by stop_desktop.
# - start_x: Xvfb (its display number chosen by itself) with openbox;
# - start_session_bus: a D-Bus session bus;
# - start_accessibility_bus: at-spi-bus-launcher on that session bus, which
#   starts the accessibility bus and the AT-SPI registry.
# The caller defines fail MESSAGE and WORK (a directory of its own), and
# sources tests/support/processes.sh (stop_pid).
# shellcheck shell=bash

X_PID="" WM_PID="" BUS_PID="" A11Y_PID=""

# wait_until SECONDS COMMAND...: polls COMMAND every 0.1 s until it succeeds;
# fails when the time is up.
wait_until() {
    local limit=$1 start
    shift
    start=$(date +%s%N)
    until "$@" >/dev/null 2>&1; do
        (($(date +%s%N) - start < limit * 1000000000)) || return 1
        sleep 0.1
    done
}

# A home and a runtime directory of the test's own, and nothing of the caller's
# desktop in the environment.
private_environment() {
    mkdir -p "$WORK/home" "$WORK/run"
    chmod 700 "$WORK/run"
    export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/run
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS PULSE_SERVER SESSION_MANAGER
}

# start_x WIDTHxHEIGHT
start_x() {
    # -noreset: a client connecting just as the readiness probe leaves must not
    # find the server resetting.
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    X_PID=$!
    wait_until 15 grep -q '[0-9]' "$WORK/display" || fail "Xvfb does not start: $(tail -3 "$WORK/xvfb.log")"
    DISPLAY=:$(tr -dc '0-9' <"$WORK/display")
    export DISPLAY
    wait_until 10 xdpyinfo || fail "the X server $DISPLAY does not answer"
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    wait_until 10 wmctrl -m || fail "openbox does not start: $(tail -3 "$WORK/openbox.log")"
}

start_session_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$WORK/bus" >"$WORK/bus.log" 2>&1 &
    BUS_PID=$!
    wait_until 10 grep -q . "$WORK/bus" || fail "the session bus does not start: $(tail -3 "$WORK/bus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$WORK/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# Asks whether our launcher holds its name; asking the bus itself would let the
# session bus start a launcher of its own.
accessibility_bus_ready() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}

start_accessibility_bus() {
    local launcher=/usr/libexec/at-spi-bus-launcher
    [ -x "$launcher" ] || fail "$launcher is not installed (at-spi2-core)"
    "$launcher" --launch-immediately >"$WORK/a11y.log" 2>&1 &
    A11Y_PID=$!
    wait_until 15 accessibility_bus_ready || fail "the accessibility bus does not start: $(tail -3 "$WORK/a11y.log")"
}

stop_desktop() {
    # The launcher stops the accessibility bus and the registry it started.
    stop_pid "$A11Y_PID"
    stop_pid "$BUS_PID"
    stop_pid "$WM_PID"
    stop_pid "$X_PID"
}

# close_game PID LOG [ALLOWED]: closes every window of the game through the window
# manager, as its close box does, and fails unless the game then ends by itself
# with status 0 and has printed nothing (in a sanitizer build: no leak either)
# but lines matching the extended regular expression ALLOWED.
close_game() {
    local pid=$1 log=$2 allowed=${3:-} window status printed
    for window in $(wmctrl -lp | awk -v pid="$pid" '$3 == pid { print $1 }'); do
        wmctrl -i -c "$window"
    done
    game_ended() { ! kill -0 "$pid" 2>/dev/null; }
    wait_until 20 game_ended || fail "the game is still running 20 s after its window was closed"
    wait "$pid"
    status=$?
    ((status == 0)) || fail "the game ended with status $status: $(tail -5 "$log")"
    if [ -n "$allowed" ]; then
        printed=$(grep -Ev -- "$allowed" "$log")
    else
        printed=$(cat "$log")
    fi
    [ -z "$printed" ] || fail "the game printed: $(printf '%s\n' "$printed" | head -5)"
}
