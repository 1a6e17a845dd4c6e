#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Puzzle files in a real window (Xvfb with openbox):
# - a puzzle found in $XDG_DATA_HOME/plimbora/puzzles is drawn by the
#   next-puzzle button and played to the reveal. The folder holds a thousand
#   copies of the first puzzle written out as a file, beside a bad file, so the
#   button lands on one of them with a chance of 1000 in 1010; a move to one of
#   the ten other built-in puzzles starts the game again (at most three times).
#   Since the button never draws the puzzle being played, a window with the
#   first puzzle's figure after the move is one of the files.
# - plimbora FILE opens a file from a path with spaces and accented letters.
# - plimbora BADFILE shows why in a message box, says it on standard error and
#   exits with status 1 once the box is closed.
#
# usage: e2e_puzzlefiles.sh PROGRAM SHOTPROBE MAKER
set -uo pipefail

USAGE="usage: e2e_puzzlefiles.sh PROGRAM SHOTPROBE MAKER"
PROGRAM=${1:?$USAGE}
SHOTPROBE=${2:?$USAGE}
MAKER=${3:?$USAGE}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HERE/../support/desktop.sh"
desktop_begin puzzlefiles
need_tools Xvfb openbox xdotool xdpyinfo xwininfo wmctrl import
export LANG=C.UTF-8 LC_ALL=C.UTF-8

STEP="setting up"
start_x 1280x800
# Data directories of the test's own, for the game alone: openbox, started
# above, found its theme in the system's.
export XDG_DATA_HOME=$WORK/home/.local/share XDG_DATA_DIRS=$WORK/system
FOLDER=$XDG_DATA_HOME/plimbora/puzzles
OWN="$WORK/I miei puzzle/città è"
mkdir -p "$FOLDER" "$XDG_DATA_DIRS" "$OWN"
"$MAKER" export 1 -o "$FOLDER/casa.plimbora" || fail "plimbora-maker cannot export the first puzzle"
for i in $(seq -w 1 999); do
    cp "$FOLDER/casa.plimbora" "$FOLDER/casa-$i.plimbora"
done
echo "not a puzzle" >"$FOLDER/rotto.plimbora"
cp "$FOLDER/casa.plimbora" "$OWN/la mia casa.plimbora"
head -c 300 "$FOLDER/casa.plimbora" >"$OWN/tagliato à metà.plimbora"

window_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}
# open_game ARGUMENT...: the game, and its one window's origin in CX CY.
open_game() {
    start_game "$PROGRAM" "$@"
    wait_until 15 one_window || fail "no window of the program appears: $(tail -3 "$WORK/plimbora.log")"
    WINDOW=$(game_windows)
    sleep 1
    read -r CX CY < <(window_origin "$WINDOW")
}

source "$HERE/form1.sh"
LAST=$((${#FORM1_DOTS[@]} - 1))
# The centre of dot i's number in the window at CX CY.
dot_x() { local d=${FORM1_DOTS[$1]}; echo $((CX + ${d%,*} / 15 + ($1 < 10 ? 8 : 12))); }
dot_y() { local d=${FORM1_DOTS[$1]}; echo $((CY + ${d#*,} / 15 + 12)); }
# Per cent of the segment from dot i to dot i+1 that is drawn.
segment() { probe line "$(dot_x "$1")" "$(dot_y "$1")" "$(dot_x $(($1 + 1)))" "$(dot_y $(($1 + 1)))"; }
first_figure_shown() { shot "${1:?}"; (($(segment 0) >= 90)); }
orange() { probe match $((CX + 48)) $((CY + 136)) 445 305 f5a03a 24; }
next_button() { probe match $((CX + 688)) $((CY + 392)) 65 41 ffffff 8; }

# play_first_figure NAME: joins the dots of the first puzzle's figure and answers.
play_first_figure() {
    local i
    for ((i = 2; i <= LAST; i++)); do
        xdotool mousemove --sync "$(dot_x "$i")" "$(dot_y "$i")" click 1 || fail "xdotool cannot click dot $i"
        sleep 0.25
    done
    sleep 0.5
    xdotool type --delay 80 casa || fail "xdotool cannot type"
    SHOT_NAME=$1
    revealed() { shot "$SHOT_NAME"; (($(orange) >= 10000)) && (($(next_button) >= 1000)); }
    wait_until 5 revealed || fail "no picture ($(orange) orange) or next-puzzle button ($(next_button) white) after the answer"
}

STEP="a puzzle file from XDG_DATA_HOME, drawn by the next-puzzle button"
for attempt in 1 2 3; do
    open_game
    first_figure_shown "1-start-$attempt" || fail "the game does not start on the first puzzle"
    play_first_figure "2-built-in-revealed-$attempt"
    other_window() { one_window && [ "$(game_windows)" != "$WINDOW" ]; }
    for click in 1 2 3 4; do
        xdotool mousemove --sync $((CX + 720)) $((CY + 412)) click 1
        # One click in 1011 draws nothing at all.
        wait_until 3 other_window && break
    done
    other_window || fail "no other puzzle's window after $click clicks on the next-puzzle button"
    WINDOW=$(game_windows)
    read -r CX CY < <(window_origin "$WINDOW")
    wait_until 5 first_figure_shown "3-after-move-$attempt" && break
    log "the button drew one of the ten other built-in puzzles; once more"
    close_game "$GAME_PID" "$WORK/plimbora.log"
    GAME_PID=""
    ((attempt < 3)) || fail "three moves in a row to a built-in puzzle"
done
STEP="the file's puzzle played to the reveal"
play_first_figure 4-file-revealed
log "a puzzle file from XDG_DATA_HOME played to the reveal (attempt $attempt)"
close_game "$GAME_PID" "$WORK/plimbora.log"
GAME_PID=""

STEP="plimbora FILE, from a path with spaces and accents"
open_game "$OWN/la mia casa.plimbora"
wait_until 5 first_figure_shown 5-own-file || fail "the file's puzzle is not shown"
close_game "$GAME_PID" "$WORK/plimbora.log"
GAME_PID=""
log "plimbora FILE opens $OWN/la mia casa.plimbora"

STEP="plimbora BADFILE"
BAD="$OWN/tagliato à metà.plimbora"
open_game "$BAD"
wmctrl -l | grep -q " Plimbora?$" || fail "the window is not the message box: $(wmctrl -l)"
shot 6-message-box
grep -q "^plimbora: $BAD: ." "$WORK/plimbora.log" || fail "standard error does not say why: $(cat "$WORK/plimbora.log")"
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended before the box was closed"
wmctrl -i -c "$WINDOW"
await_end "$GAME_PID" 10 || fail "the program goes on once the box is closed"
GAME_PID=""
((ENDED_STATUS == 1)) || fail "exit status $ENDED_STATUS once the box is closed, not 1"
log "a bad file: $(head -1 "$WORK/plimbora.log"); status 1 once the box is closed"

log "all steps passed"
