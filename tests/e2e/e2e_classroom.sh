#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a school lab sets it up, in a real X window under openbox, beside
# a desktop panel that reserves the top of the screen: full screen and no quit
# from the system-wide settings file, no sound from the command line. The
# window must cover the whole screen, panel included, with its layout fitted to
# all of it; the window manager's close and Alt+F4 must leave it running; a
# whole game must be played to the next puzzle, which opens full screen too and
# never maximised on the way, while the null sink records silence; and
# Shift+Ctrl+Escape must end the game with status 0.
#
# usage: e2e_classroom.sh PROGRAM SHOTPROBE STRUTPANEL
set -uo pipefail
# shellcheck disable=SC2034 # STEP and SHOTPROBE are read by desktop.sh's fail and probe

USAGE="usage: e2e_classroom.sh PROGRAM SHOTPROBE STRUTPANEL"
PROGRAM=${1:?$USAGE}
SHOTPROBE=${2:?$USAGE}
STRUTPANEL=${3:?$USAGE}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SOUNDS=$(dirname "$PROGRAM")/files/sounds
WIDTH=1024 HEIGHT=600 PANEL=40

source "$HERE/../support/desktop.sh"
desktop_begin classroom
need_tools Xvfb openbox wmctrl xdotool xprop xwininfo import pactl parec paplay od

STEP="the desktop"
start_x ${WIDTH}x$HEIGHT
# The panel: a dock window along the top that reserves its strip, as a
# desktop's panel does, so that a maximised window would stay below it.
spawn panel "$STRUTPANEL" $PANEL
wait_until 10 grep -q '^0x' "$WORK/panel.log" || fail "the panel does not start: $(tail -3 "$WORK/panel.log")"
PANEL_WINDOW=$(head -1 "$WORK/panel.log")
xprop -id "$PANEL_WINDOW" -f _NET_WM_STRUT_PARTIAL 32c \
    -set _NET_WM_STRUT_PARTIAL "0, 0, $PANEL, 0, 0, 0, 0, 0, 0, $((WIDTH - 1)), 0, 0" || fail "xprop cannot set the panel's strut"
workarea_reserved() { xprop -root _NET_WORKAREA | grep -q "= 0, $PANEL, $WIDTH, $((HEIGHT - PANEL))"; }
wait_until 5 workarea_reserved || fail "openbox does not reserve the panel's strip: $(xprop -root _NET_WORKAREA)"
# The panel's colour in its strip, left of the title "Plimbora?" (whose random
# colours may be magenta too) or all of it.
magenta() { probe match "${1:-0}" 0 $((WIDTH - ${1:-0})) $PANEL ff00ff 16; }
shot panel
(($(magenta) >= WIDTH * PANEL * 9 / 10)) || fail "the panel is not on the screen ($(magenta) magenta pixels)"
# Where the game's title does not reach.
BESIDE_TITLE=320

start_sound pulseaudio
# shellcheck disable=SC2016 # expanded by the recorder's shell
spawn parec sh -c 'exec parec --device=plimbora_null.monitor --raw --format=s16le --rate=48000 \
    --channels=1 --latency-msec=10 >"$0"' "$WORK/recording.raw"
PAREC_PID=$SPAWNED
recording() { [ "$(stat -c %s "$WORK/recording.raw")" -ge "$1" ]; }
wait_until 10 recording 9600 || fail "parec records nothing: $(tail -3 "$WORK/parec.log")"

# A lab's system-wide file, and the option of one user.
mkdir -p "$WORK/etc/plimbora"
printf '; the lab\nfullscreen=true\nnoquit=true\n' >"$WORK/etc/plimbora/plimbora.conf"
STEP="starting the game"
XDG_CONFIG_DIRS=$WORK/etc QT_LOGGING_RULES=plimbora.layout.debug=true start_game "$PROGRAM" --nosound
wait_until 15 one_window || fail "no window of the game appears: $(tail -3 "$WORK/plimbora.log")"
WINDOW=$(game_windows)

# full_screen WINDOW: held full screen by the window manager, over the whole
# screen, never maximised.
full_screen() {
    local state
    state=$(xprop -id "$1" _NET_WM_STATE)
    [[ $state == *_NET_WM_STATE_FULLSCREEN* && $state != *MAXIMIZED* ]] &&
        [ "$(client_area "$1")" = "0 0 $WIDTH $HEIGHT" ]
}
# The room the window's layout was last fitted to, from its layout log.
fitted_room() { grep -o "^plimbora.layout: $1: fit [0-9.]* to [0-9x]*" "$WORK/plimbora.log" | tail -1 | awk '{ print $NF }'; }

STEP="full screen"
wait_until 5 full_screen "$WINDOW" ||
    fail "the window is not full screen over the whole screen: $(xprop -id "$WINDOW" _NET_WM_STATE), $(client_area "$WINDOW")"
wait_until 5 test "$(fitted_room Form1)" = ${WIDTH}x$HEIGHT || fail "the layout is fitted to $(fitted_room Form1), not to the whole screen"
sleep 0.5
shot full-screen
(($(magenta $BESIDE_TITLE) == 0)) || fail "the panel shows over the game ($(magenta $BESIDE_TITLE) magenta pixels)"

STEP="closing from outside"
wmctrl -i -c "$WINDOW" || fail "wmctrl cannot ask the window to close"
sleep 1
xdotool key --clearmodifiers alt+F4 || fail "xdotool cannot press Alt+F4"
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended: $(tail -3 "$WORK/plimbora.log")"
[ "$(game_windows)" = "$WINDOW" ] || fail "the game's window is gone or another came: $(wmctrl -lp | tr '\n' ';')"
full_screen "$WINDOW" || fail "the window is no longer full screen"

# --- a whole game, mouse and keyboard, at the fitted layout's factor 1
STEP="playing"
source "$HERE/form1.sh"
LAST=$((${#FORM1_DOTS[@]} - 1))
click_at() { xdotool mousemove --sync "$1" "$2" click 1 || fail "xdotool cannot click at $1,$2"; sleep 0.15; }
click_dot() { click_at $((${FORM1_DOTS[$1]%,*} / 15 + 5)) $((${FORM1_DOTS[$1]#*,} / 15 + 10)); }
click_dot 2
click_dot 3
click_dot 8 # out of turn: the error cue, and the board starts again
for ((i = 2; i <= LAST; i++)); do click_dot "$i"; done
sleep 0.5
shot complete
answer_panel=$(probe match 568 224 201 97 c00000 30)
((answer_panel >= 2000)) || fail "the answer panel did not open ($answer_panel dark red pixels)"
click_at $((576 + 92)) $((272 + 16))
xdotool type --delay 60 casa || fail "xdotool cannot type"
next_button() { shot answered; (($(probe match 688 392 65 41 ffffff 8) >= 1000)); }
wait_until 3 next_button || fail "the right answer brought no next-puzzle button"

STEP="the next puzzle"
# Every state any window of the game is in, as fast as xprop can look.
# shellcheck disable=SC2016 # expanded by the watcher's shell
spawn states bash -c 'while :; do
    for w in $(wmctrl -lp | awk -v pid="$0" "\$3 == pid { print \$1 }"); do
        echo "$w $(xprop -id "$w" _NET_WM_STATE 2>/dev/null)"
    done
    sleep 0.02
done' "$GAME_PID"
WATCH_PID=$SPAWNED
other_window() { one_window && [ "$(game_windows)" != "$WINDOW" ]; }
for attempt in 1 2 3 4 5 6; do
    click_at $((688 + 32)) $((392 + 20))
    wait_until 3 other_window && break # one click in eleven draws nothing
done
other_window || fail "no other puzzle's window replaced the first one: $(wmctrl -lp | tr '\n' ';')"
NEXT=$(game_windows)
wait_until 5 full_screen "$NEXT" ||
    fail "the next puzzle is not full screen: $(xprop -id "$NEXT" _NET_WM_STATE), $(client_area "$NEXT")"
sleep 0.3
stop_pid "$WATCH_PID"
grep -q FULLSCREEN "$WORK/states.log" || fail "the watcher saw no window of the game: $(tail -2 "$WORK/states.log")"
! grep -q MAXIMIZED "$WORK/states.log" || fail "a window of the game was maximised on the way: $(grep -m1 MAXIMIZED "$WORK/states.log")"
NEXT_NAME=$(grep -o '^plimbora.layout: Form[0-9]*' "$WORK/plimbora.log" | tail -1 | awk '{ print $2 }')
if [ "$NEXT_NAME" = Form1 ] || [ "$(fitted_room "$NEXT_NAME")" != ${WIDTH}x$HEIGHT ]; then
    fail "the next puzzle ($NEXT_NAME) is fitted to $(fitted_room "$NEXT_NAME"), not to the whole screen"
fi
shot next-puzzle
(($(magenta $BESIDE_TITLE) == 0)) || fail "the panel shows over the next puzzle ($(magenta $BESIDE_TITLE) magenta pixels)"

# --- silence throughout, on a recording that does hear a cue
STEP="the recording"
quiet_until=$(stat -c %s "$WORK/recording.raw")
paplay "$SOUNDS/harpup.wav" || fail "paplay cannot play a cue to the null sink"
sleep 0.3
stop_pid "$PAREC_PID"
# The loudest 20 ms of the game, and of the cue played after it (RMS of 32768).
loudest() {
    od -An -v -t d2 -w2 "$1" | awk '{ sum += $1 * $1; if (++n == 960) { r = sqrt(sum / n); if (r > m) m = r; sum = 0; n = 0 } } END { printf "%d\n", m }'
}
head -c "$quiet_until" "$WORK/recording.raw" >"$WORK/game.raw"
tail -c +"$((quiet_until + 1))" "$WORK/recording.raw" >"$WORK/control.raw"
game_seconds=$(($(stat -c %s "$WORK/game.raw") / 96000))
((game_seconds >= 5)) || fail "the recording of the game lasts only $game_seconds s"
game_level=$(loudest "$WORK/game.raw") control_level=$(loudest "$WORK/control.raw")
((control_level > 1000)) || fail "the recording does not hear a cue played to the sink (level $control_level)"
((game_level <= 30)) || fail "the game was heard (level $game_level in $game_seconds s)"

STEP="Shift+Ctrl+Escape"
xdotool key --clearmodifiers shift+ctrl+Escape || fail "xdotool cannot press Shift+Ctrl+Escape"
await_end "$GAME_PID" 10 || fail "the game is still running 10 s after Shift+Ctrl+Escape"
((ENDED_STATUS == 0)) || fail "the game ended with status $ENDED_STATUS: $(tail -3 "$WORK/plimbora.log")"
printed=$(grep -v '^plimbora.layout: ' "$WORK/plimbora.log")
[ -z "$printed" ] || fail "the game printed: $(head -3 <<<"$printed")"
log "full screen ${WIDTH}x$HEIGHT over a ${PANEL}-pixel panel, kept by $NEXT_NAME after $attempt click(s);" \
    "wmctrl -c and Alt+F4 refused; silence for $game_seconds s (level $game_level, a cue $control_level);" \
    "Shift+Ctrl+Escape: status 0"
