#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a screen smaller than its layout, in a real X window (Xvfb with
# openbox): the whole layout must shrink into the maximised window, every control
# must lie inside it, and the first puzzle must be playable to the reveal by
# clicking the dots where they are seen and typing the answer.
#
# usage: e2e_small_screen.sh PROGRAM SHOTPROBE WIDTHxHEIGHT SCALE PANEL [LANGUAGE:WORD...]
#
# SCALE is QT_SCALE_FACTOR; PANEL the height in pixels that a desktop panel
# along the bottom keeps for itself (openbox's screen margin stands in for it).
# Each LANGUAGE:WORD plays the puzzle once, the game started with --language
# LANGUAGE and answered with WORD (default: the game's own Italian, with no
# option, answered "casa").
# The game is asked for its layout through its plimbora.layout diagnostics; what
# that says is checked against the window and the screenshots. Without a sound
# server the game plays on in silence. With PLIMBORA_E2E_KEEP=1 its work directory is kept.
set -uo pipefail

USAGE="usage: e2e_small_screen.sh PROGRAM SHOTPROBE WIDTHxHEIGHT SCALE PANEL"
PROGRAM=${1:?$USAGE}
SHOTPROBE=${2:?$USAGE}
SIZE=${3:?$USAGE}
SCALE=${4:?$USAGE}
PANEL=${5:?$USAGE}
shift 5
PLAYS=("$@")
((${#PLAYS[@]})) || PLAYS=(:casa)
# The client area the layout is drawn for, in device-independent pixels.
NEED_W=792 NEED_H=573

source "$(dirname "${BASH_SOURCE[0]}")/../support/desktop.sh"
desktop_begin "small $SIZE@$SCALE"
need_tools Xvfb openbox xdotool xdpyinfo xwininfo xprop wmctrl import

# --- our own X server and window manager, with room kept for a panel
STEP="starting the servers"
cat >"$WORK/rc.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$PANEL</bottom><left>0</left><right>0</right></margins>
</openbox_config>
EOF
start_x "$SIZE" --openbox-config "$WORK/rc.xml"

# One whole play, in one language: LANGUAGE (empty: none asked for) and WORD.
play() {
local LANGUAGE=$1 WORD=$2 language_option=()
[ -z "$LANGUAGE" ] || language_option=(--language "$LANGUAGE")
# --- the program, telling how it fits its layout
STEP="starting the program${LANGUAGE:+ in $LANGUAGE}"
QT_SCALE_FACTOR=$SCALE QT_LOGGING_RULES="plimbora.layout.debug=true" \
    PULSE_SERVER=unix:$WORK/run/no-sound-server start_game "$PROGRAM" "${language_option[@]}"
wait_until 15 one_window || fail "no window of the program appears, log: $(tail -3 "$WORK/plimbora.log")"
WINDOW=$(game_windows)
wait_until 5 is_maximised "$WINDOW" || fail "the window is not maximised: $(xprop -id "$WINDOW" _NET_WM_STATE)"

# --- the layout fitted to the maximised client area
STEP="fitting the layout"
client() { client_area "$WINDOW"; }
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
xdotool type --delay 60 "$WORD" || fail "xdotool cannot type"
# The house's orange walls in the reveal picture, and the white next-puzzle button.
revealed() { shot 3-revealed; (($(share Image1 f5a03a 24) >= 10)) && (($(share Command2 ffffff 8) >= 30)); }
wait_until 3 revealed || fail "after \"$WORD\" the picture ($(share Image1 f5a03a 24)% orange) or the next-puzzle button ($(share Command2 ffffff 8)% white) did not appear"
read -r x y < <(centre Command2)
((x < CX + CW && y < CY + CH)) || fail "the next-puzzle button's centre $x,$y is off the client area"

log "fitted by $FACTOR, every control inside the window, Form1 played to the reveal${LANGUAGE:+ in $LANGUAGE}"
stop_pid "$GAME_PID"
}

for pair in "${PLAYS[@]}"; do
    play "${pair%%:*}" "${pair#*:}"
done
