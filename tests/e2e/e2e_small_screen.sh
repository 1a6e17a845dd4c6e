#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a screen smaller than its layout, in a real X window (Xvfb with
# openbox): the whole layout must shrink into the maximised window, every control
# must lie inside it, and the first puzzle must be playable to the reveal by
# clicking the dots where they are seen and typing the answer.
#
# usage: e2e_small_screen.sh PROGRAM SHOTPROBE WIDTHxHEIGHT SCALE PANEL
#
# SCALE is QT_SCALE_FACTOR; PANEL the height in pixels that a desktop panel
# along the bottom keeps for itself (openbox's screen margin stands in for it).
# The game is asked for its layout through its plimbora.layout diagnostics; what
# that says is checked against the window and the screenshots. Without a sound
# server the game plays on in silence. On failure the work directory is kept.
set -uo pipefail

USAGE="usage: e2e_small_screen.sh PROGRAM SHOTPROBE WIDTHxHEIGHT SCALE PANEL"
PROGRAM=${1:?$USAGE}
SHOTPROBE=${2:?$USAGE}
SIZE=${3:?$USAGE}
SCALE=${4:?$USAGE}
PANEL=${5:?$USAGE}
# The client area the layout is drawn for, in device-independent pixels.
NEED_W=792 NEED_H=573

WORK=$(mktemp -d "${TMPDIR:-/tmp}/plimbora-small.XXXXXX")
STEP="setting up"
LAST_SHOT=""
PASSED=0
X_PID="" WM_PID="" GAME_PID=""

log() { printf 'small %s@%s: %s\n' "$SIZE" "$SCALE" "$*"; }
fail() {
    log "FAILED at step \"$STEP\": $*"
    [ -n "$LAST_SHOT" ] && log "screenshot of this step: $LAST_SHOT"
    log "work directory kept: $WORK"
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh" # stop_pid
cleanup() {
    stop_pid "$GAME_PID"
    stop_pid "$WM_PID"
    stop_pid "$X_PID"
    # PLIMBORA_E2E_KEEP=1 keeps the screenshots of a passing run to look at.
    if [ "$PASSED" = 1 ] && [ -z "${PLIMBORA_E2E_KEEP:-}" ]; then
        rm -rf "$WORK"
    fi
}
trap cleanup EXIT
trap 'fail "interrupted"' INT TERM

wait_until() {
    local limit=$1 start
    shift
    start=$(date +%s%N)
    until "$@" >/dev/null 2>&1; do
        (($(date +%s%N) - start < limit * 1000000000)) || return 1
        sleep 0.1
    done
}
shot() {
    LAST_SHOT=$WORK/$1.png
    import -window root "$LAST_SHOT" || fail "cannot take a screenshot"
}
probe() { "$SHOTPROBE" "$LAST_SHOT" "$@" || fail "cannot read the screenshot $LAST_SHOT"; }

for tool in Xvfb openbox xdotool xdpyinfo xwininfo xprop wmctrl import; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

mkdir -p "$WORK/home" "$WORK/run"
chmod 700 "$WORK/run"
export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/run
unset WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING

# --- our own X server and window manager, with room kept for a panel
STEP="starting the servers"
Xvfb -displayfd 3 -screen 0 "${SIZE}x24" -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
X_PID=$!
wait_until 15 grep -q '[0-9]' "$WORK/display" || fail "Xvfb does not start: $(tail -3 "$WORK/xvfb.log")"
DISPLAY=:$(tr -dc '0-9' <"$WORK/display")
export DISPLAY
wait_until 10 xdpyinfo || fail "the X server $DISPLAY does not answer"
cat >"$WORK/rc.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$PANEL</bottom><left>0</left><right>0</right></margins>
</openbox_config>
EOF
openbox --sm-disable --config-file "$WORK/rc.xml" >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
wait_until 10 wmctrl -m || fail "openbox does not start: $(tail -3 "$WORK/openbox.log")"

# --- the program, telling how it fits its layout
STEP="starting the program"
game_asan_options=${ASAN_OPTIONS:-}
[ -z "$game_asan_options" ] || game_asan_options+=:strict_string_checks=0
QT_SCALE_FACTOR=$SCALE QT_LOGGING_RULES="plimbora.layout.debug=true" \
    PULSE_SERVER=unix:$WORK/run/no-sound-server ASAN_OPTIONS=$game_asan_options \
    "$PROGRAM" >"$WORK/plimbora.log" 2>&1 &
GAME_PID=$!
game_windows() { wmctrl -lp | awk -v pid="$GAME_PID" '$3 == pid { print $1 }'; }
one_window() { [ "$(game_windows | wc -l)" -eq 1 ]; }
wait_until 15 one_window || fail "no window of the program appears, log: $(tail -3 "$WORK/plimbora.log")"
WINDOW=$(game_windows)
is_maximised() {
    local state
    state=$(xprop -id "$WINDOW" _NET_WM_STATE)
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}
wait_until 5 is_maximised || fail "the window is not maximised: $(xprop -id "$WINDOW" _NET_WM_STATE)"

# --- the layout fitted to the maximised client area
STEP="fitting the layout"
client() {
    xwininfo -id "$WINDOW" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
# The last fit the game reports: "FACTOR ROOM_W ROOM_H WINDOW_W WINDOW_H".
last_fit() {
    sed -n 's/.*Form1: fit \([0-9.]*\) to \([0-9]*\)x\([0-9]*\), window \([0-9]*\)x\([0-9]*\)$/\1 \2 \3 \4 \5/p' \
        "$WORK/plimbora.log" | tail -1
}
# The window's size as the game sees it matches the client area on the screen.
settled() {
    local f rw rh ww wh cw ch
    read -r _ _ cw ch < <(client)
    read -r f rw rh ww wh < <(last_fit)
    [ -n "${f:-}" ] && [ "$rw" = "$ww" ] && [ "$rh" = "$wh" ] &&
        awk -v s="$SCALE" -v w="$ww" -v h="$wh" -v cw="$cw" -v ch="$ch" \
            'BEGIN { d = w * s - cw; e = h * s - ch; exit !(d * d <= 1 && e * e <= 1) }'
}
wait_until 10 settled || fail "the game's layout does not settle on the client area $(client) (last fit: $(last_fit))"
sleep 0.5
settled || fail "the layout moved again after settling (last fit: $(last_fit))"
read -r CX CY CW CH < <(client)
read -r FACTOR ROOM_W ROOM_H _ _ < <(last_fit)
log "client area ${CW}x${CH} device pixels at $CX,$CY; layout fitted by $FACTOR to ${ROOM_W}x${ROOM_H}"
# Shrunk, and evenly just enough: the factor is the smaller ratio of room to need.
awk -v f="$FACTOR" -v w="$ROOM_W" -v h="$ROOM_H" -v nw=$NEED_W -v nh=$NEED_H 'BEGIN {
    want = w / nw; if (h / nh < want) want = h / nh
    exit !(want < 1 && f - want < 0.0001 && want - f < 0.0001) }' ||
    fail "the layout is fitted by $FACTOR, not by the smaller of ${ROOM_W}/$NEED_W and ${ROOM_H}/$NEED_H below 1"

# Every control, those shown later included, inside the window. The block of
# control lines after the last fit line is the layout as it stands.
awk '/Form1: fit / { n = 0; delete c } /Form1: control / { c[++n] = $0 } END { for (i = 1; i <= n; i++) print c[i] }' \
    "$WORK/plimbora.log" | sed 's/.*Form1: control //' >"$WORK/controls"
(($(wc -l <"$WORK/controls") >= 30)) || fail "the game reports only $(wc -l <"$WORK/controls") controls"
outside=$(awk -v w="$ROOM_W" -v h="$ROOM_H" '$2 < 0 || $3 < 0 || $2 + $4 > w || $3 + $5 > h' "$WORK/controls")
[ -z "$outside" ] || fail "controls outside the ${ROOM_W}x${ROOM_H} window: $(tr '\n' ';' <<<"$outside")"

# RECT NAME: a control's rectangle on the screen in device pixels, "X Y W H".
rect() {
    awk -v n="$1" -v s="$SCALE" -v cx="$CX" -v cy="$CY" '$1 == n {
        printf "%d %d %d %d\n", cx + $2 * s, cy + $3 * s, $4 * s, $5 * s; found = 1 }
        END { exit !found }' "$WORK/controls" || fail "the game does not report $1"
}
centre() { rect "$1" | awk '{ printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2 }'; }
# SHARE NAME COLOUR TOLERANCE: per cent of the control's rectangle in that colour.
share() {
    local x y w h
    read -r x y w h < <(rect "$1")
    echo $(($(probe match "$x" "$y" "$w" "$h" "$2" "$3") * 100 / (w * h)))
}
ink() {
    local x y w h
    read -r x y w h < <(rect "$1")
    probe differ "$x" "$y" "$w" "$h" ffffff 60
}

# --- what the child sees at the start
STEP="the board at the start"
shot 1-start
(($(share Frame1 000000 10) >= 70)) || fail "the black side panel is not all on the screen ($(share Frame1 000000 10)% black)"
(($(share Command1 ffffff 8) >= 30)) || fail "the restart button is not on the screen ($(share Command1 ffffff 8)% white)"
(($(share Command3 00c0c0 20) >= 30)) || fail "the answer button is not on the screen ($(share Command3 00c0c0 20)% teal)"
for i in 0 1 2 3 4 5 6 7 8 9 10 11 12; do
    (($(ink "lbl_$i") >= 6)) || fail "the number of dot $i is not where the game puts it ($(ink "lbl_$i") pixels of ink)"
done

# --- the dots clicked where they are seen
STEP="joining the dots"
for i in 2 3 4 5 6 7 8 9 10 11 12; do
    read -r x y < <(centre "lbl_$i")
    xdotool mousemove --sync "$x" "$y" click 1 || fail "xdotool cannot click dot $i"
    sleep 0.3
done
segments() {
    local i p x1 y1 x2 y2
    shot 2-figure
    PROBLEMS=""
    for i in 0 1 2 3 4 5 6 7 8 9 10 11; do
        read -r x1 y1 < <(centre "lbl_$i")
        read -r x2 y2 < <(centre "lbl_$((i + 1))")
        p=$(probe line "$x1" "$y1" "$x2" "$y2")
        ((p >= 90)) || PROBLEMS+=" dot $i to dot $((i + 1)): $p%;"
    done
    [ -z "$PROBLEMS" ]
}
wait_until 5 segments || fail "lines missing:$PROBLEMS"
answer_panel_open() { shot 2-answer-panel; (($(share Frame2 c00000 30) >= 50)); }
wait_until 3 answer_panel_open || fail "the answer panel did not open ($(share Frame2 c00000 30)% dark red)"

# --- the answer typed, the picture revealed
STEP="the answer"
xdotool type --delay 60 casa || fail "xdotool cannot type"
# The house's orange walls in the reveal picture, and the white next-puzzle button.
revealed() { shot 3-revealed; (($(share Image1 f5a03a 24) >= 10)) && (($(share Command2 ffffff 8) >= 30)); }
wait_until 3 revealed || fail "after \"casa\" the picture ($(share Image1 f5a03a 24)% orange) or the next-puzzle button ($(share Command2 ffffff 8)% white) did not appear"
read -r x y < <(centre Command2)
((x < CX + CW && y < CY + CH)) || fail "the next-puzzle button's centre $x,$y is off the client area"

PASSED=1
log "fitted by $FACTOR, every control inside the window, Form1 played to the reveal"
[ -z "${PLIMBORA_E2E_KEEP:-}" ] || log "work directory kept: $WORK"
