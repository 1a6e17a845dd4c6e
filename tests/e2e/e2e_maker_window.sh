#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The maker's window in a real window (Xvfb with openbox), driven with the
# keyboard alone: a puzzle made from a drawing through the file dialog, its dots
# raised with the slider, its answer typed, saved with Salva into
# $XDG_DATA_HOME/plimbora/puzzles, and tried with Prova: the game opens on the
# saved file and is played there to the reveal. Last, on the page "Classe",
# the teacher's own settings file is written with the keyboard.
#
# usage: e2e_maker_window.sh MAKER SHOTPROBE DRAWING
set -uo pipefail

USAGE="usage: e2e_maker_window.sh MAKER SHOTPROBE DRAWING"
MAKER=${1:?$USAGE}
SHOTPROBE=${2:?$USAGE}
DRAWING=${3:?$USAGE}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HERE/../support/desktop.sh"
desktop_begin maker_window
need_tools Xvfb openbox xdotool xdpyinfo xwininfo wmctrl import python3
export LANG=C.UTF-8 LC_ALL=C.UTF-8

STEP="setting up"
start_x 1280x800
export XDG_DATA_HOME=$WORK/home/.local/share XDG_DATA_DIRS=$WORK/system
# No system-wide settings: the game tried below is the game as it always is.
export XDG_CONFIG_HOME=$WORK/home/.config XDG_CONFIG_DIRS=$WORK/xdg
SETTINGS=$XDG_CONFIG_HOME/plimbora/plimbora.conf
FOLDER=$XDG_DATA_HOME/plimbora/puzzles
mkdir -p "$XDG_DATA_DIRS"
STEM=$(basename "${DRAWING%.*}")
SAVED=$FOLDER/$STEM.plimbora

window_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}
windows_named() { wmctrl -l | awk -v name="$1" '{ title = $0; sub(/^[^ ]+ +[^ ]+ +[^ ]+ /, "", title) } title == name { print $1 }'; }
named() { [ -n "$(windows_named "$1")" ]; }
not_named() { [ -z "$(windows_named "$1")" ]; }

STEP="the window opens without a command"
start_game "$MAKER"
wait_until 15 named "Plimbora? – crea un puzzle" || fail "no maker window: $(tail -3 "$WORK/plimbora.log")"
MAKER_WINDOW=$(windows_named "Plimbora? – crea un puzzle")
xdotool windowactivate --sync "$MAKER_WINDOW" 2>/dev/null || true
sleep 1
shot 1-window

STEP="a drawing opened from the file dialog"
xdotool key alt+n
wait_until 10 named "Nuovo puzzle da un disegno" || fail "Alt+N opens no file dialog"
sleep 1
xdotool key ctrl+a
xdotool type --delay 20 "$DRAWING"
sleep 1
xdotool key Return
wait_until 10 not_named "Nuovo puzzle da un disegno" || fail "the file dialog stays open"
sleep 1
shot 2-made

STEP="more dots with the slider, the answer, Salva"
xdotool key alt+p Page_Up
sleep 1
xdotool key alt+r
xdotool type --delay 30 "coniglio lepre"
xdotool key alt+s
saved() { [ -s "$SAVED" ]; }
wait_until 10 saved || fail "Salva wrote no $SAVED: $(ls -a "$FOLDER" 2>&1)"
shot 3-saved
"$MAKER" check "$SAVED" >/dev/null || fail "the saved file is not a puzzle: $("$MAKER" check "$SAVED" 2>&1)"
DOTS=$("$MAKER" dots "$SAVED") || fail "plimbora-maker dots cannot read the saved file"
python3 -c 'import json, sys; d = json.load(sys.stdin); assert d["answers"] == ["coniglio", "lepre"], d["answers"]' \
    <<<"$DOTS" || fail "the saved answers are not the words typed"
COUNT=$(python3 -c 'import json, sys; print(len(json.load(sys.stdin)["dots"]))' <<<"$DOTS")
leftovers=$(find "$FOLDER" -mindepth 1 ! -name "$STEM.plimbora")
[ -z "$leftovers" ] || fail "Salva left other files behind: $leftovers"
log "saved $SAVED with $COUNT dots"

STEP="Prova opens the game on the saved puzzle"
xdotool key alt+v
game_up() { named "crescendo"; }
wait_until 20 game_up || fail "Prova opens no game window"
GAME_WINDOW=$(windows_named "crescendo")
sleep 1
read -r CX CY < <(window_origin "$GAME_WINDOW")
shot 4-game

STEP="the saved puzzle played to the reveal"
# The dots' centres in joining order, from the second on (the first two are
# joined at the start).
mapfile -t CENTRES < <(python3 -c '
import json, sys
for dot in json.load(sys.stdin)["dots"][2:]:
    print(round(dot["x"]), round(dot["y"]))' <<<"$DOTS")
read -r FX FY FW FH < <(python3 -c '
import json, sys
f = json.load(sys.stdin)["figure"]
print(round(f["x"]), round(f["y"]), round(f["width"]), round(f["height"]))' <<<"$DOTS")
figure_ink() { probe differ $((CX + FX)) $((CY + FY)) "$FW" "$FH" ffffff 48; }
for centre in "${CENTRES[@]}"; do
    read -r x y <<<"$centre"
    xdotool mousemove --sync $((CX + x)) $((CY + y)) click 1 || fail "xdotool cannot click ($x, $y)"
    sleep 0.2
done
sleep 0.5
shot 5-joined
before=$(figure_ink)
xdotool type --delay 80 lepre || fail "xdotool cannot type"
next_button() { probe match $((CX + 688)) $((CY + 392)) 65 41 ffffff 8; }
revealed() { shot 6-revealed; (($(next_button) >= 1000)) && (($(figure_ink) > before + 2000)); }
wait_until 5 revealed || fail "no next-puzzle button ($(next_button) white) or picture ($(figure_ink) ink, $before before) after the answer"
log "the game played the saved puzzle to the reveal"

STEP="closing"
wmctrl -i -c "$GAME_WINDOW"
wait_until 20 not_named "crescendo" || fail "the game does not close"

STEP="the page Classe writes the teacher's settings"
xdotool windowactivate --sync "$MAKER_WINDOW" 2>/dev/null || true
sleep 0.5
# The tab by its mnemonic, fullscreen from "come nel sistema" to "sì", Salva.
xdotool key alt+c
sleep 1
xdotool key alt+i Down
sleep 0.5
xdotool key alt+s
written() { [ "$(cat "$SETTINGS" 2>/dev/null)" = "fullscreen=true" ]; }
wait_until 10 written || fail "Salva on the page Classe wrote no fullscreen=true: $(cat "$SETTINGS" 2>&1)"
shot 7-classe
log "the page Classe wrote $SETTINGS"

STEP="closing the maker"
close_game "$GAME_PID" "$WORK/plimbora.log"
GAME_PID=""
log "all steps passed"
