# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# A private desktop for the whole-program tests and the benchmarks: an X server
# with or without a window manager, a session bus, an accessibility bus, a sound
# server, a Wayland compositor. Each part is started on request, waited for
# until it answers, and stopped again on any exit of the script that sourced
# this file: at its end, on a failure, on Ctrl-C, or on ctest's timeout. Every
# server runs with a parent-death signal, so that even a script killed outright
# takes its servers with it, and a watcher removes its work directory then. The desktop of the person running the tests (their
# display, session bus, accessibility bus and sound server) is never seen.
#
# It works under set -e as well. A test starts like this:
#
#     source "$(dirname "${BASH_SOURCE[0]}")/../support/desktop.sh"
#     desktop_begin mytest          # WORK, a private environment, the traps
#     need_tools Xvfb openbox wmctrl xdpyinfo
#     start_x 1280x800              # Xvfb with openbox; DISPLAY exported
#     start_game "$PROGRAM"         # GAME_PID, its output in $WORK/plimbora.log
#     wait_until 15 one_window || fail "no window of the program appears"
#
# Set up and reporting:
#   desktop_begin NAME      WORK (a new temporary directory), HOME, XDG_RUNTIME_DIR
#                           and the XDG user directories inside it, nothing of
#                           the caller's desktop in the environment, and the
#                           traps. WORK is removed on exit, unless
#                           PLIMBORA_E2E_KEEP=1 (then its path is printed).
#   log MESSAGE...          prints "NAME: MESSAGE".
#   fail MESSAGE...         prints "NAME: FAILED at step "$STEP": MESSAGE" and
#                           exits 1; works inside $(...) too. STEP, when set,
#                           names the step; LAST_SHOT, when set, the screenshot.
#   need_tools TOOL...      fails unless every TOOL is on PATH.
#   wait_until SECONDS COMMAND...
#                           runs COMMAND every 0.1 s (its output dropped) until it
#                           succeeds; returns 1 when the time is up.
#   spawn NAME COMMAND...   starts COMMAND in the background, its output in
#                           $WORK/NAME.log, to be stopped on exit (the last one
#                           started is stopped first); SPAWNED is its process id.
#   stop_pid PID            stops one spawned process now (TERM, then KILL after
#                           5 s) and reaps it; a process already ended is fine.
#   await_end PID SECONDS   waits up to SECONDS for the spawned process PID to
#                           end; returns 1 if it is still running then, else
#                           reaps it and sets ENDED_STATUS to its exit status.
#
# The servers (each fails the test when it does not come up in time):
#   start_x WIDTHxHEIGHT [--bare] [--openbox-config FILE]
#                           Xvfb on a display number of its own choice, and
#                           openbox (not with --bare); exports DISPLAY.
#   start_session_bus       a D-Bus session bus; exports DBUS_SESSION_BUS_ADDRESS.
#   start_accessibility_bus at-spi-bus-launcher on that bus, which starts the
#                           accessibility bus and the AT-SPI registry.
#   start_sound KIND        a sound server with the null sink "plimbora_null"
#                           (KIND: pulseaudio, or pipewire with WirePlumber and
#                           pipewire-pulse; tests/sound/soundserver.sh), in
#                           $WORK/sound; exports PULSE_SERVER.
#   start_speech_dispatcher [SINK]
#                           speech-dispatcher with its espeak-ng module on the
#                           default socket under XDG_RUNTIME_DIR, where Qt
#                           TextToSpeech finds it; it speaks to the sound server
#                           started before, at its sink SINK (a null sink of
#                           that name is added) or the default one; its logs in
#                           $WORK/speechd. SPAWNED is its process id.
#   start_weston WIDTH HEIGHT
#                           weston (pixman renderer, --debug) in a window of a
#                           bare Xvfb, whose display is in XVFB and not in
#                           DISPLAY; exports WAYLAND_DISPLAY. weston_scene prints
#                           its scene graph.
#   absent_display          prints a display number that no X server has.
#
# The game and what it shows:
#   start_game [--full-stacks] PROGRAM [ARGUMENT...]
#                           starts the game (any VAR=VALUE before start_game
#                           reaches it), its output in $WORK/plimbora.log; sets
#                           GAME_PID. In a sanitizer build it gets the options a
#                           Qt program needs, with --full-stacks the slow
#                           unwinder as well, which gives every allocation its
#                           whole stack for the leak suppressions.
#   game_windows            the X windows of GAME_PID, one a line.
#   one_window              whether GAME_PID has exactly one window.
#   is_maximised WINDOW     whether the window manager holds WINDOW maximised.
#   client_area WINDOW      "X Y WIDTH HEIGHT" of WINDOW's client area on the screen.
#   shot NAME               a screenshot of the X screen into $WORK/NAME.png;
#                           LAST_SHOT is its path.
#   probe ARGUMENT...       asks $SHOTPROBE about LAST_SHOT.
#   close_game PID LOG [ALLOWED]
#                           closes the game's windows as their close box does;
#                           fails unless it then ends with status 0 having printed
#                           nothing but lines matching the extended regular
#                           expression ALLOWED.

DESKTOP_NAME="" WORK="" STEP="" LAST_SHOT="" GAME_PID="" SPAWNED="" ENDED_STATUS=""
DESKTOP_PIDS=()

log() { printf '%s: %s\n' "$DESKTOP_NAME" "$*"; }

fail() {
    # From inside $(...) the message has to reach the script itself.
    if [ "$BASHPID" != "$$" ]; then
        printf '%s\n' "$*" >"$WORK/failure"
        kill -USR1 $$
        exit 1
    fi
    if [ -n "$STEP" ]; then
        log "FAILED at step \"$STEP\": $*"
    else
        log "FAILED: $*"
    fi
    if [ -n "${PLIMBORA_E2E_KEEP:-}" ]; then
        [ -z "$LAST_SHOT" ] || log "screenshot of this step: $LAST_SHOT"
    else
        log "run it again with PLIMBORA_E2E_KEEP=1 to keep its screenshots and logs"
    fi
    exit 1
}

need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
}

wait_until() {
    local limit=$1 start
    shift
    start=$(date +%s%N)
    until "$@" >/dev/null 2>&1; do
        (($(date +%s%N) - start < limit * 1000000000)) || return 1
        sleep 0.1
    done
}

# Where setpriv is missing, the servers are only stopped by the traps.
if command -v setpriv >/dev/null; then
    DESKTOP_ORPHAN_GUARD=(setpriv --pdeathsig TERM --)
else
    DESKTOP_ORPHAN_GUARD=()
fi

spawn() {
    local name=$1
    shift
    "${DESKTOP_ORPHAN_GUARD[@]}" "$@" >"$WORK/$name.log" 2>&1 &
    SPAWNED=$!
    DESKTOP_PIDS+=("$SPAWNED")
}

stop_pid() {
    local pid=$1 tries=0
    [ -n "$pid" ] || return 0
    # Only a job of this shell still running: a process that ended and was
    # waited for may have passed its number on to someone else's.
    if jobs -p | grep -qx "$pid"; then
        kill -TERM "$pid" 2>/dev/null || true
        while ((tries < 50)) && kill -0 "$pid" 2>/dev/null; do
            sleep 0.1
            tries=$((tries + 1))
        done
        kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

process_ended() { ! kill -0 "$1" 2>/dev/null; }

await_end() {
    local pid=$1 seconds=$2
    wait_until "$seconds" process_ended "$pid" || return 1
    ENDED_STATUS=0
    wait "$pid" || ENDED_STATUS=$?
}

desktop_end() {
    local status=$? i
    trap - EXIT INT TERM HUP USR1
    for ((i = ${#DESKTOP_PIDS[@]} - 1; i >= 0; i--)); do
        stop_pid "${DESKTOP_PIDS[i]}"
    done
    if [ -n "${PLIMBORA_E2E_KEEP:-}" ]; then
        log "work directory kept: $WORK"
    else
        rm -rf "$WORK"
    fi
    exit "$status"
}

desktop_begin() {
    DESKTOP_NAME=$1
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/plimbora-${DESKTOP_NAME%% *}.XXXXXX") || {
        echo "$DESKTOP_NAME: cannot make a temporary directory" >&2
        exit 1
    }
    trap desktop_end EXIT
    trap 'fail "interrupted"' INT TERM HUP
    trap 'fail "$(cat "$WORK/failure")"' USR1
    # ctest's timeout kills the script and all it started with SIGKILL, which no
    # trap sees (CMake before 3.27): a watcher outside that process tree then
    # removes WORK. It checks once a second whether the script is still there.
    if [ -z "${PLIMBORA_E2E_KEEP:-}" ]; then
        # shellcheck disable=SC2016 # expanded by the watcher's shell
        (setsid sh -c 'while kill -0 "$1" 2>/dev/null; do sleep 1; done; rm -rf "$2"' watcher $$ "$WORK" \
            </dev/null >/dev/null 2>&1 &)
    fi
    mkdir -p "$WORK/home" "$WORK/run"
    chmod 700 "$WORK/run"
    export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/run
    unset DISPLAY XAUTHORITY WAYLAND_DISPLAY WAYLAND_SOCKET DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS \
        PULSE_SERVER PULSE_RUNTIME_PATH PIPEWIRE_REMOTE SESSION_MANAGER \
        XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME \
        QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
        QT_ENABLE_HIGHDPI_SCALING
}

start_x() {
    local size=$1 bare=0 config=()
    shift
    while (($#)); do
        case $1 in
        --bare) bare=1 ;;
        --openbox-config) config=(--config-file "$2") && shift ;;
        *) fail "start_x: unknown option $1" ;;
        esac
        shift
    done
    # Xvfb writes the display number it chose to fd 3. -noreset: a client
    # connecting just as the readiness probe leaves must not find the server
    # resetting, and a benchmark must not be charged for a reset.
    spawn xvfb Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$WORK/display"
    wait_until 15 grep -q '[0-9]' "$WORK/display" || fail "Xvfb does not start: $(tail -3 "$WORK/xvfb.log")"
    DISPLAY=:$(tr -dc '0-9' <"$WORK/display")
    export DISPLAY
    wait_until 10 xdpyinfo || fail "the X server $DISPLAY does not answer"
    ((bare)) && return 0
    spawn openbox openbox --sm-disable "${config[@]}"
    wait_until 10 wmctrl -m || fail "openbox does not start: $(tail -3 "$WORK/openbox.log")"
}

start_session_bus() {
    spawn bus dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$WORK/bus.address"
    wait_until 10 grep -q . "$WORK/bus.address" || fail "the session bus does not start: $(tail -3 "$WORK/bus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$WORK/bus.address")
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
    # The launcher stops the accessibility bus and the registry it started.
    spawn a11y "$launcher" --launch-immediately
    wait_until 15 accessibility_bus_ready || fail "the accessibility bus does not start: $(tail -3 "$WORK/a11y.log")"
}

start_sound() {
    local kind=$1 tries=0
    mkdir -p "$WORK/sound"
    spawn soundserver bash "$(dirname "${BASH_SOURCE[0]}")/../sound/soundserver.sh" "$kind" "$WORK/sound"
    # It writes the value for PULSE_SERVER once its null sink is the default.
    until [ -s "$WORK/sound/ready" ]; do
        tries=$((tries + 1))
        if ((tries > 300)) || ! kill -0 "$SPAWNED" 2>/dev/null; then
            fail "the $kind sound server does not start: $(tail -5 "$WORK/soundserver.log" | tr '\n' ' ')"
        fi
        sleep 0.1
    done
    PULSE_SERVER=$(cat "$WORK/sound/ready")
    export PULSE_SERVER
}

start_speech_dispatcher() {
    local socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock sink=${1:-}
    mkdir -p "$(dirname "$socket")" "$WORK/speechd"
    local daemon=(speech-dispatcher --run-single --timeout 0 --communication-method unix_socket
        --socket-path "$socket" --pid-file "$WORK/speechd/pid" --log-dir "$WORK/speechd")
    if [ -n "$sink" ]; then
        pactl load-module module-null-sink sink_name="$sink" rate=48000 >/dev/null ||
            fail "cannot add the sink $sink"
        # An empty PULSE_SINK would name no sink at all: set only for one.
        PULSE_SINK=$sink spawn speechd "${daemon[@]}"
    else
        spawn speechd "${daemon[@]}"
    fi
    wait_until 15 test -S "$socket" || fail "speech-dispatcher does not start: $(tail -5 "$WORK/speechd.log" | tr '\n' ' ')"
}

weston_scene() { timeout 5 weston-debug scene-graph 2>/dev/null; }

start_weston() {
    local width=$1 height=$2
    # weston's headless backend has no input devices: its output is a window of
    # a private X server instead, where the clicks reach it.
    start_x "${width}x$height" --bare
    XVFB=$DISPLAY
    unset DISPLAY
    DISPLAY=$XVFB spawn weston weston --backend=x11-backend.so --use-pixman --no-config --debug --idle-time=0 \
        --socket=plimbora-wayland --width="$width" --height="$height"
    export WAYLAND_DISPLAY=plimbora-wayland
    # The shell is ready once its panel is in the scene.
    panel_up() { weston_scene | grep -q 'panel for output'; }
    wait_until 20 panel_up || fail "weston does not start: $(tail -3 "$WORK/weston.log")"
}

absent_display() {
    local n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo "$n"
}

start_game() {
    local asan=${ASAN_OPTIONS:-}
    # In a sanitizer build: libxkbcommon-x11, which Qt's X platform plugin uses,
    # hands strndup buffers that end without a NUL, as it may; strict string
    # checks would stop the game before its window opens.
    [ -z "$asan" ] || asan+=:strict_string_checks=0
    if [ "${1:-}" = --full-stacks ]; then
        # Qt's libraries keep no frame pointers, so the fast unwinder loses a
        # stack in them: the leak suppressions (tests/data/lsan.supp) need the
        # whole stack to name a leak of Qt's own.
        [ -z "$asan" ] || asan+=:fast_unwind_on_malloc=0
        shift
    fi
    ASAN_OPTIONS=$asan spawn plimbora "$@"
    GAME_PID=$SPAWNED
}

game_windows() { wmctrl -lp | awk -v pid="$GAME_PID" '$3 == pid { print $1 }'; }
one_window() { [ "$(game_windows | wc -l)" -eq 1 ]; }

is_maximised() {
    local state
    state=$(xprop -id "$1" _NET_WM_STATE)
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

client_area() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

shot() {
    LAST_SHOT=$WORK/$1.png
    import -window root "$LAST_SHOT" || fail "cannot take a screenshot"
}

probe() { "$SHOTPROBE" "$LAST_SHOT" "$@" || fail "cannot read the screenshot $LAST_SHOT"; }

close_game() {
    local pid=$1 log=$2 allowed=${3:-} window printed
    for window in $(wmctrl -lp | awk -v pid="$pid" '$3 == pid { print $1 }'); do
        wmctrl -i -c "$window"
    done
    await_end "$pid" 20 || fail "the game is still running 20 s after its window was closed"
    ((ENDED_STATUS == 0)) || fail "the game ended with status $ENDED_STATUS: $(tail -5 "$log")"
    if [ -n "$allowed" ]; then
        printed=$(grep -Ev -- "$allowed" "$log")
    else
        printed=$(cat "$log")
    fi
    [ -z "$printed" ] || fail "the game printed: $(printf '%s\n' "$printed" | head -5)"
}
