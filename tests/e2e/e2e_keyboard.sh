#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the first puzzle with the keyboard alone, as a child without a mouse
# would: Tab to the board, the arrow keys to each dot due, Space or Enter on it,
# a wrong dot, the peek with Space, the answer typed, the next puzzle with
# Enter. Checked on screenshots: where the focus ring stands (and that there is
# none before a key is pressed), the lines, the panel, the picture, the window.
#
# usage: e2e_keyboard.sh PROGRAM SHOTPROBE DOTROUTE
set -uo pipefail

USAGE="usage: e2e_keyboard.sh PROGRAM SHOTPROBE DOTROUTE"
PROGRAM=${1:?$USAGE}
SHOTPROBE=${2:?$USAGE}
DOTROUTE=${3:?$USAGE}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HERE/../support/desktop.sh"
desktop_begin keyboard
need_tools Xvfb openbox xdotool xdpyinfo xwininfo wmctrl import

key() {
    xdotool key --delay 80 "$@" || fail "xdotool cannot press $*"
    sleep 0.25
}

start_x 1280x800
start_game "$PROGRAM"

STEP="start"
wait_until 15 one_window || fail "no window of the program appears: $(tail -3 "$WORK/plimbora.log")"
WINDOW=$(game_windows)
sleep 1
read -r CX CY _ _ < <(client_area "$WINDOW")

source "$HERE/form1.sh"
DOTS=("${FORM1_DOTS[@]}")
LAST=$((${#DOTS[@]} - 1))
declare -a LEFT TOP MID_X MID_Y
for i in "${!DOTS[@]}"; do
    LEFT[i]=$((CX + ${DOTS[$i]%,*} / 15)) TOP[i]=$((CY + ${DOTS[$i]#*,} / 15))
    width=$((i < 10 ? 16 : 24))
    MID_X[i]=$((LEFT[i] + width / 2)) MID_Y[i]=$((TOP[i] + 12))
done
# The ring stands 5 pixels round what has the focus: white outside, black inside.
# Black pixels in the two rows of its upper black edge over dot i.
ring_at_dot() { probe match $((LEFT[$1])) $((TOP[$1] - 3)) 12 2 000000 60; }
# White pixels in the two rows of the ring's upper white edge over a control in
# the black or dark red side panel (its left, top and width in pixels of the window).
ring_over() { probe match $((CX + $1)) $((CY + $2 - 5)) "$3" 2 ffffff 40; }
# Where the ring stands on the board: the dots with its edge over them.
rings_on_board() {
    local i found=""
    for i in "${!DOTS[@]}"; do
        (($(ring_at_dot "$i") >= 20)) && found+=" $i"
    done
    echo "${found# }"
}
lines_drawn() {
    local i p count=0
    for ((i = 0; i < LAST; i++)); do
        p=$(probe line "${MID_X[i]}" "${MID_Y[i]}" "${MID_X[i + 1]}" "${MID_Y[i + 1]}")
        ((p >= 90)) && count=$((count + 1))
    done
    echo "$count"
}
# Answer box: Frame1 (8280,1080) + Frame2 (240,2280) + (120,720) twips.
TEXT_LEFT=576 TEXT_TOP=272
# Restart button: Frame1 + (480,4680) twips.
RESTART_LEFT=584 RESTART_TOP=384
orange() { probe match $((CX + 48)) $((CY + 136)) 445 305 f5a03a 24; }
next_button() { probe match $((CX + 688)) $((CY + 392)) 65 41 ffffff 8; }

shot 1-start
[ -z "$(rings_on_board)" ] || fail "a ring on the board before any key: dots $(rings_on_board)"
(($(ring_over $RESTART_LEFT $RESTART_TOP 60) < 10)) || fail "a ring round the restart button before any key"

STEP="Tab to the restart button, then to the board"
key Tab
shot 2-tab-restart
(($(ring_over $RESTART_LEFT $RESTART_TOP 60) >= 100)) || fail "no ring round the restart button after Tab ($(ring_over $RESTART_LEFT $RESTART_TOP 60) white pixels)"
key Tab
shot 3-board
[ "$(rings_on_board)" = 1 ] || fail "the ring is on dots \"$(rings_on_board)\", not on dot 1 (joined last)"

STEP="joining dots 2 and 3, then a wrong dot"
mapfile -t ROUTES < <("$DOTROUTE" 0 2>/dev/null)
((${#ROUTES[@]} == LAST - 1)) || fail "dotroute gives ${#ROUTES[@]} routes"
follow_route() { # follow_route FROM TO: the arrows from dot FROM to dot TO
    local line
    for line in "${ROUTES[@]}"; do
        read -r from to keys <<<"$line"
        if [ "$from" = "$1" ] && [ "$to" = "$2" ]; then
            [ -z "$keys" ] || key $keys
            return
        fi
    done
    fail "no route from dot $1 to dot $2"
}
follow_route 1 2
key space
follow_route 2 3
key Return
shot 4-two-steps
[ "$(lines_drawn)" = 3 ] || fail "$(lines_drawn) lines after two steps, not 3"
[ "$(rings_on_board)" = 3 ] || fail "the ring is on dots \"$(rings_on_board)\", not on dot 3"
# Dot 4 is due; the arrow to the left of dot 3 leads elsewhere, and Space there
# is a wrong click: the board starts again and the ring goes back to dot 1.
follow_route 3 4
key Left
shot 5-before-wrong
wrong=$(rings_on_board)
[ -n "$wrong" ] && [ "$wrong" != 4 ] || fail "the ring is on dots \"$wrong\" before the wrong press"
key space
sleep 0.5
shot 6-after-wrong
[ "$(lines_drawn)" = 1 ] || fail "$(lines_drawn) lines after a wrong press, not 1"
[ "$(rings_on_board)" = 1 ] || fail "after the restart the ring is on dots \"$(rings_on_board)\", not on dot 1"

STEP="the whole figure"
for ((i = 2; i <= LAST; i++)); do
    follow_route $((i - 1)) "$i"
    key space
done
sleep 0.8
shot 7-complete
[ "$(lines_drawn)" = "$LAST" ] || fail "$(lines_drawn) lines after the whole figure, not $LAST"
[ -z "$(rings_on_board)" ] || fail "the ring stays on the board with the focus in the answer box: dots $(rings_on_board)"
(($(ring_over $TEXT_LEFT $TEXT_TOP 180) >= 300)) || fail "no ring round the answer box ($(ring_over $TEXT_LEFT $TEXT_TOP 180) white pixels)"

STEP="the peek with Space"
key Tab
peeking() { shot 8-peek; (($(orange) >= 10000)); }
xdotool key space
wait_until 1 peeking || fail "Space on the peek button shows no picture ($(orange) orange pixels)"
peek_over() { shot 9-after-peek; (($(orange) <= 100)); }
wait_until 4 peek_over || fail "the picture stays after the peek"

STEP="the answer"
key shift+Tab
xdotool type --delay 80 casa || fail "xdotool cannot type"
answered() { shot 10-answered; (($(orange) >= 10000)) && (($(next_button) >= 1000)); }
wait_until 3 answered || fail "no picture ($(orange) orange) or next-puzzle button ($(next_button) white) after the answer"

STEP="the next puzzle with Enter"
key shift+Tab
shot 11-next-focused
other_window() { one_window && [ "$(game_windows)" != "$WINDOW" ]; }
for attempt in 1 2 3 4 5 6; do
    key Return
    # One press in eleven draws this same puzzle and does nothing.
    wait_until 3 other_window && break
done
other_window || fail "no other puzzle's window after $attempt presses of Enter"
log "next puzzle after $attempt press(es) of Enter"
# The player came with the keyboard: the new window shows at once where its
# focus is. The ring's white edge over the black side panel goes with the next
# click (on the board's empty corner), and the ring with it.
WINDOW=$(game_windows)
read -r CX CY _ _ < <(client_area "$WINDOW")
# White pixels of the window's right half, where the side panel is in every puzzle.
panel_white() { probe match $((CX + 400)) "$CY" 392 573 ffffff 40; }
panel_drawn() { shot 12-next-puzzle; (($(probe match $((CX + 400)) "$CY" 392 573 000000 40) >= 50000)); }
wait_until 10 panel_drawn || fail "the next puzzle's side panel is not drawn"
sleep 1
shot 12-next-puzzle
with_ring=$(panel_white)
xdotool mousemove $((CX + 5)) $((CY + 5)) click 1
sleep 1
shot 13-after-a-click
without_ring=$(panel_white)
((with_ring - without_ring >= 200)) ||
    fail "no ring in the next puzzle's window ($with_ring white pixels, $without_ring after a click)"
close_game "$GAME_PID" "$WORK/plimbora.log"
log "all steps passed"
