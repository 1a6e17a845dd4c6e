#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a real Wayland compositor, Debian's weston, as a GNOME or Plasma
# Wayland session would run it: with WAYLAND_DISPLAY set and a DISPLAY that
# names no X server, it must start natively on Wayland, its window must map
# maximised under the desktop entry's app id, its first frame must show Form1's
# board, a click on a dot must draw the line, and closing the window must end
# the program with status 0.
#
# usage: e2e_wayland.sh PROGRAM SHOTPROBE
#
# weston runs with its pixman renderer and --debug, which lets us read its scene
# graph (weston-debug) and take screenshots (weston-screenshooter). Its headless
# backend has no input devices at all, so weston shows its output in a window of
# a private Xvfb instead, and the clicks reach it from there; the game itself
# never sees that X server. With PLIMBORA_E2E_KEEP=1 its work directory is kept.
set -uo pipefail

PROGRAM=${1:?usage: e2e_wayland.sh PROGRAM SHOTPROBE}
SHOTPROBE=${2:?usage: e2e_wayland.sh PROGRAM SHOTPROBE}
APP_ID=io.github.plimbora.plimbora
WIDTH=1280 HEIGHT=800

source "$(dirname "${BASH_SOURCE[0]}")/../support/desktop.sh"
desktop_begin wayland
need_tools Xvfb xdpyinfo weston weston-debug weston-screenshooter xdotool
mkdir "$WORK/shots"

# --- the compositor
STEP="starting weston"
start_weston $WIDTH $HEIGHT

# --- the program: WAYLAND_DISPLAY, and a stale DISPLAY beside it
STEP="starting the program"
# A sound server that is not there: the game plays on in silence.
DISPLAY=:$(absent_display) PULSE_SERVER=unix:$WORK/run/no-sound-server start_game --full-stacks "$PROGRAM"

# The game's top-level views in weston's scene graph, one per line:
# "title|x0 y0 x1 y1|opaque x0 y0 x1 y1".
toplevels() {
    weston_scene | awk -v pid="$GAME_PID" '
        /^\tView / { keep = 0; if ($0 ~ "role xdg_toplevel, PID " pid ",") { keep = 1; title = $0; pos = ""; opaque = "" } }
        keep && /position:/ { pos = $0 }
        keep && /\[opaque:/ { opaque = $0 }
        keep && pos != "" && opaque != "" { print title "|" pos "|" opaque; keep = 0 }'
}
numbers() { tr -c '0-9\n' ' ' | xargs; }
one_toplevel() { [ "$(toplevels | wc -l)" -eq 1 ]; }
wait_until 20 one_toplevel || fail "no window of the program appears (status $(kill -0 $GAME_PID 2>/dev/null && echo running || echo ended)), log: $(tail -3 "$WORK/plimbora.log")"
VIEW=$(toplevels)
[[ $VIEW == *"top-level window 'crescendo' of $APP_ID"* ]] ||
    fail "the window is not \"crescendo\" with app id $APP_ID: ${VIEW%%|*}"

# --- maximised: the whole output below the panel
STEP="maximised"
read -r PANEL_X0 PANEL_Y0 PANEL_X1 PANEL_Y1 < <(weston_scene | grep -A1 'panel for output' | grep 'position:' | numbers)
[ "$PANEL_X0 $PANEL_Y0 $PANEL_X1" = "0 0 $WIDTH" ] || fail "the panel is not along the top: $PANEL_X0 $PANEL_Y0 $PANEL_X1 $PANEL_Y1"
geometry() { toplevels | cut -d'|' -f2 | numbers; }
maximised() { [ "$(geometry)" = "0 $PANEL_Y1 $WIDTH $HEIGHT" ]; }
wait_until 5 maximised || fail "the window covers $(geometry), not the whole output below the panel (0 $PANEL_Y1 $WIDTH $HEIGHT)"
# The client area is the opaque part of the window; its decoration is above it.
read -r CX CY CX1 CY1 < <(toplevels | cut -d'|' -f3 | numbers)
{ [ "$((CX1 - CX))" -ge 1000 ] && [ "$((CY1 - CY))" -ge 700 ]; } || fail "the client area is only $((CX1 - CX))x$((CY1 - CY))"

# --- the first frame: Form1's board
STEP="the first frame"
shot() {
    local before
    before=$(ls "$WORK/shots")
    (cd "$WORK/shots" && timeout 10 weston-screenshooter) || fail "weston-screenshooter fails"
    LAST_SHOT=$WORK/shots/$(ls -t "$WORK/shots" | head -1)
    [ "$(ls "$WORK/shots")" != "$before" ] || fail "weston-screenshooter wrote no file"
    mv "$LAST_SHOT" "$WORK/shots/$1.png" && LAST_SHOT=$WORK/shots/$1.png
}
source "$(dirname "${BASH_SOURCE[0]}")/form1.sh"
declare -a MID_X MID_Y
for i in "${!FORM1_DOTS[@]}"; do
    left=$((${FORM1_DOTS[$i]%,*} / 15)) top=$((${FORM1_DOTS[$i]#*,} / 15))
    MID_X[i]=$((CX + left + $((i < 10 ? 8 : 12)))) MID_Y[i]=$((CY + top + 12))
done
# board SHOT DRAWN: Form1 on a new screenshot, with lines up to dot DRAWN.
board() {
    local drawn=$1 i p ink
    shot "$2"
    PROBLEMS=""
    ink=$(probe differ $((CX + 112)) $((CY + 16)) 170 45 ffffff 40)
    ((ink >= 400)) || PROBLEMS+=" no title ($ink pixels of ink);"
    ink=$(probe match $((CX + 552)) $((CY + 72)) 225 393 000000 10)
    ((ink >= 60000)) || PROBLEMS+=" no black side panel ($ink black pixels);"
    for i in "${!FORM1_DOTS[@]}"; do
        ink=$(probe differ $((MID_X[i] - 8)) $((MID_Y[i] - 10)) 16 20 ffffff 60)
        ((ink >= 15)) || PROBLEMS+=" no number at dot $i;"
    done
    for ((i = 0; i + 1 < ${#FORM1_DOTS[@]}; i++)); do
        p=$(probe line "${MID_X[i]}" "${MID_Y[i]}" "${MID_X[i + 1]}" "${MID_Y[i + 1]}")
        if ((i < drawn && p < 90)); then
            PROBLEMS+=" no line from dot $i to dot $((i + 1));"
        elif ((i >= drawn && p > 10)); then
            PROBLEMS+=" a line from dot $i to dot $((i + 1));"
        fi
    done
    [ -z "$PROBLEMS" ]
}
wait_until 10 board 1 first-frame || fail "Form1's board is not shown:$PROBLEMS"

# --- a click on the next dot draws its line
STEP="a click on dot 2"
xdotool_on_weston() { DISPLAY=$XVFB xdotool "$@" || fail "xdotool $* fails"; }
xdotool_on_weston mousemove --sync $((MID_X[2] - 3)) $((MID_Y[2] - 2)) click 1
wait_until 5 board 2 after-click || fail "the click did not draw the line to dot 2:$PROBLEMS"

# --- the close box in the window's title bar ends the program
STEP="closing the window"
read -r _ WY0 WX1 _ < <(geometry)
title_bar=$((CY - WY0))
xdotool_on_weston mousemove --sync $((WX1 - title_bar / 2 - 2)) $((WY0 + title_bar / 2)) click 1
if ! await_end "$GAME_PID" 10; then
    shot still-open
    fail "the program is still running 10 s after its close box was clicked"
fi
GAME_PID=""
((ENDED_STATUS == 0)) || fail "the program ended with status $ENDED_STATUS: $(tail -3 "$WORK/plimbora.log")"

log "native Wayland window, maximised at 0,$PANEL_Y1-${WIDTH}x$HEIGHT, app id $APP_ID, Form1 shown, a dot joined, closed with status 0"
