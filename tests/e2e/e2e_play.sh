#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the installed game in a real X window the way a child would: joins the
# dots of the first puzzle, makes a mistake, completes the figure, peeks at the
# picture, names the object, moves on to another puzzle and closes the window.
# Everything is checked on screenshots and on a recording of what the game plays.
#
# usage: e2e_play.sh BUILD_DIR SHOTPROBE pulseaudio|pipewire
#
# It starts its own X server (Xvfb), window manager (openbox) and sound server
# with a null sink (the PulseAudio daemon, or PipeWire with WirePlumber and
# pipewire-pulse), through tests/support/desktop.sh, which stops them again. On
# failure it names the step that went wrong; with PLIMBORA_E2E_KEEP=1 it keeps
# its work directory and prints the path of the screenshot of that step.
set -uo pipefail

USAGE="usage: e2e_play.sh BUILD_DIR SHOTPROBE pulseaudio|pipewire"
BUILD_DIR=${1:?$USAGE}
SHOTPROBE=${2:?$USAGE}
SOUND_SERVER=${3:?$USAGE}
source "$(dirname "${BASH_SOURCE[0]}")/../support/desktop.sh"
desktop_begin e2e
PREFIX=$WORK/prefix
STEP="1: setting up"

RATE=48000
# A chunk of the recording's loudness envelope: 20 ms.
CHUNK=960
# RMS (of 32768) above which a chunk counts as sound: about -46 dBFS. The null sink
# delivers digital silence between cues, so anything played is far above it.
LOUD=160

# Sample position in the recording at this moment: where the next cue will start.
mark() { printf '%s %d\n' "$1" $(( $(stat -c %s "$WORK/recording.raw") / 2 )) >>"$WORK/events"; }

need_tools Xvfb openbox xdotool xdpyinfo xwininfo xprop wmctrl import pactl parec sox od

# --- 1. the program installed, and our own X server, window manager and sound server
log "step 1: installing into $PREFIX and starting the servers"
cmake --install "$BUILD_DIR" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || fail "cmake --install failed: $(tail -3 "$WORK/install.log")"
[ -L "$PREFIX/bin/plimbora" ] || fail "bin/plimbora is not a symbolic link"
[ "$(readlink "$PREFIX/bin/plimbora")" = ../libexec/plimbora/plimbora ] || fail "bin/plimbora does not point to ../libexec/plimbora/plimbora"
[ -x "$PREFIX/libexec/plimbora/plimbora" ] || fail "libexec/plimbora/plimbora is not installed"
# The sounds are architecture-independent data, under share/, reached through a
# files/sounds link beside the program.
[ "$(readlink "$PREFIX/libexec/plimbora/files/sounds")" = ../../../share/plimbora/sounds ] \
    || fail "libexec/plimbora/files/sounds is not a link to ../../../share/plimbora/sounds"
for cue in harpup good2 bene1 bene2 bene3 bene4 bene5 sbaglio1 sbaglio2 sbaglio3 sbaglio4 sbaglio5; do
    [ -s "$PREFIX/libexec/plimbora/files/sounds/$cue.wav" ] || fail "files/sounds/$cue.wav is not installed beside the program"
done

start_x 1280x800
start_sound "$SOUND_SERVER"
log "sound through $(pactl info | sed -n 's/^Server Name: //p')"

: >"$WORK/events"
# shellcheck disable=SC2016 # expanded by the shell that parec replaces
spawn parec sh -c 'exec parec --device=plimbora_null.monitor --raw --format=s16le --rate=$1 --channels=1 \
    --latency-msec=10 >"$2"' parec "$RATE" "$WORK/recording.raw"
recording_started() { [ "$(stat -c %s "$WORK/recording.raw")" -ge 9600 ]; }
wait_until 10 recording_started || fail "parec records nothing: $(tail -3 "$WORK/parec.log")"

# --- 2. the program started from the bin/ link: one maximised window showing Form1
STEP="2: starting the program"
log "step $STEP (display $DISPLAY)"
start_game --full-stacks "$PREFIX/bin/plimbora"

wait_until 15 one_window || fail "no window of the program appears (windows: $(wmctrl -lp | tr '\n' ';')), log: $(tail -3 "$WORK/plimbora.log")"
WINDOW=$(game_windows)
sleep 0.5
one_window || fail "the program shows more than one window: $(wmctrl -lp | tr '\n' ';')"
[ "$(xdotool getwindowname "$WINDOW")" = crescendo ] || fail "the caption is \"$(xdotool getwindowname "$WINDOW")\", not \"crescendo\""
wait_until 5 is_maximised "$WINDOW" || fail "the window is not maximised: $(xprop -id "$WINDOW" _NET_WM_STATE)"
# A desktop shell on X11 matches the window to its menu entry by the class part
# of WM_CLASS, which the installed desktop entry names as StartupWMClass.
wm_class=$(xprop -id "$WINDOW" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
startup_wm_class=$(sed -n 's/^StartupWMClass=//p' "$PREFIX"/share/applications/io.github.plimbora.plimbora.desktop)
[ -n "$wm_class" ] && [ "$wm_class" = "$startup_wm_class" ] \
    || fail "the window's WM_CLASS class is \"$wm_class\", the desktop entry's StartupWMClass \"$startup_wm_class\""

# The client area's place on the screen: all positions below are relative to it.
read -r CX CY CW CH < <(client_area "$WINDOW")
{ [ "$CW" -ge 1000 ] && [ "$CH" -ge 700 ]; } || fail "the maximised client area is only ${CW}x${CH}"

# Form1's dot labels, top-left corners in twips (15 twips make a pixel).
source "$(dirname "${BASH_SOURCE[0]}")/form1.sh"
DOTS=("${FORM1_DOTS[@]}")
LAST=$((${#DOTS[@]} - 1))
declare -a CLICK_X CLICK_Y MID_X MID_Y
for i in "${!DOTS[@]}"; do
    left=$((${DOTS[$i]%,*} / 15)) top=$((${DOTS[$i]#*,} / 15))
    CLICK_X[i]=$((CX + left + 5)) CLICK_Y[i]=$((CY + top + 10))
    # Lines join the labels' centres; a label is as wide as its number.
    width=$((i < 10 ? 16 : 24))
    MID_X[i]=$((CX + left + width / 2)) MID_Y[i]=$((CY + top + 12))
done
segment() { probe line "${MID_X[$1]}" "${MID_Y[$1]}" "${MID_X[$2]}" "${MID_Y[$2]}"; }
# lines_are SHOT DRAWN: on a new screenshot, segments 0-1 .. (DRAWN-1)-DRAWN are
# drawn and the others are not; LINES tells what was found.
lines_are() {
    local drawn=$2 i p found=()
    shot "$1"
    LINES=""
    for ((i = 0; i < LAST; i++)); do
        p=$(segment "$i" $((i + 1)))
        found+=("$i-$((i + 1)):$p%")
        if ((i < drawn && p < 90)); then
            LINES+=" the line from dot $i to dot $((i + 1)) is missing;"
        elif ((i >= drawn && p > 10)); then
            LINES+=" there is a line from dot $i to dot $((i + 1));"
        fi
    done
    [ -z "$LINES" ] && return 0
    LINES=${LINES# }
    LINES="${LINES%;} (found along each segment: ${found[*]})"
    return 1
}
expect_lines() { wait_until 5 lines_are "$1" "$2" || fail "$LINES"; }
click_dot() {
    xdotool mousemove --sync "${CLICK_X[$1]}" "${CLICK_Y[$1]}" click 1 || fail "xdotool cannot click dot $1"
}

expect_lines 2-start 1
# The title "Plimbora?" in its two colours at (1680,240) twips.
title_ink=$(probe differ $((CX + 112)) $((CY + 16)) 170 45 ffffff 40)
((title_ink >= 400)) || fail "no title at the top left ($title_ink pixels of ink)"
for i in "${!DOTS[@]}"; do
    ink=$(probe differ $((MID_X[i] - 8)) $((MID_Y[i] - 10)) 16 20 ffffff 60)
    ((ink >= 15)) || fail "the number of dot $i is not on the board ($ink pixels of ink)"
done
# The black side panel at (8280,1080) twips.
panel=$(probe match $((CX + 552)) $((CY + 72)) 225 393 000000 10)
((panel >= 60000)) || fail "the black side panel is missing ($panel black pixels)"
# The peek button at (9480,120) twips, a grey disc, comes with the complete figure.
peek_button() { probe differ $((CX + 632)) $((CY + 8)) 57 57 ffffff 30; }
(($(peek_button) <= 20)) || fail "the peek button is there before the figure is complete"

# --- 3. the dots clicked in order, a wrong click, then the whole figure
STEP="3: joining the dots"
log "step $STEP"
# A cue lasts less than a second: clicks a little further apart are heard one by one.
for i in 2 3 4; do
    mark "step$i"
    click_dot "$i"
    sleep 1.1
done
expect_lines 3-three-lines 4

STEP="3: a wrong click"
mark wrong
click_dot 8
sleep 1.5
expect_lines 3-after-wrong-click 1

STEP="3: completing the figure"
for ((i = 2; i < LAST; i++)); do
    mark "step$i-again"
    click_dot "$i"
    sleep 1.1
done
mark complete
click_dot "$LAST"
sleep 1.6
expect_lines 3-figure-complete "$LAST"
# The answer panel, dark red, inside the side panel at (240,2280) twips.
answer_panel=$(probe match $((CX + 568)) $((CY + 224)) 201 97 c00000 30)
((answer_panel >= 2000)) || fail "the answer panel did not open ($answer_panel dark red pixels)"
(($(peek_button) >= 1000)) || fail "the peek button did not appear with the complete figure"

# --- 4. peek, the answer, the picture, the next puzzle
# The reveal rectangle (720,2040)-(7395,6615) twips, where the house's orange
# walls appear; and the next-puzzle button at (10320,5880) twips, white.
orange() { probe match $((CX + 48)) $((CY + 136)) 445 305 f5a03a 24; }
next_button() { probe match $((CX + 688)) $((CY + 392)) 65 41 ffffff 8; }

STEP="4: the peek button"
log "step $STEP"
xdotool mousemove --sync $((CX + 632 + 28)) $((CY + 8 + 28)) click 1 || fail "xdotool cannot click the peek button"
# The picture shows for one second: look for it at once and until it goes.
peeking() { shot 4-peek; (($(orange) >= 10000)); }
wait_until 1 peeking || fail "the peek does not show the picture ($(orange) orange pixels)"
peek_over() { shot 4-after-peek; (($(orange) <= 100)); }
wait_until 4 peek_over || fail "the picture stays after the peek ($(orange) orange pixels)"

STEP="4: typing the answer"
log "step $STEP"
# The peek button may have taken the focus: give it back to the answer box.
xdotool mousemove --sync $((CX + 576 + 92)) $((CY + 272 + 16)) click 1 || fail "xdotool cannot click the answer box"
mark answer
xdotool type --delay 60 casa || fail "xdotool cannot type"
answered() { shot 4-answered; (($(orange) >= 10000)) && (($(next_button) >= 1000)); }
wait_until 3 answered || fail "after \"casa\" the picture ($(orange) orange pixels) or the next-puzzle button ($(next_button) white pixels) did not appear"
sleep 1.8

STEP="4: the next puzzle"
log "step $STEP"
other_window() { one_window && [ "$(game_windows)" != "$WINDOW" ]; }
for attempt in 1 2 3 4 5 6; do
    xdotool mousemove --sync $((CX + 688 + 32)) $((CY + 392 + 20)) click 1 || fail "xdotool cannot click the next-puzzle button"
    # One click in eleven draws this same puzzle and does nothing.
    wait_until 3 other_window && break
done
shot 4-next-puzzle
other_window || fail "no other puzzle's window replaced the first one (windows: $(wmctrl -lp | tr '\n' ';'))"
WINDOW=$(game_windows)
caption=$(xdotool getwindowname "$WINDOW")
[ "$caption" = crescendo ] || [ "$caption" = decrescendo ] || fail "the next puzzle's caption is \"$caption\""
wait_until 5 is_maximised "$WINDOW" || fail "the next puzzle's window is not maximised"
log "next puzzle after $attempt click(s), caption \"$caption\""

# --- 5. the cues in the recording
STEP="5: the sound cues"
log "step $STEP"
LAST_SHOT=""
sleep 0.3
# envelope RAW: loudness of 16-bit mono samples, one RMS value per chunk.
envelope() {
    od -An -v -t d2 -w2 "$1" | awk -v chunk=$CHUNK '
        { sum += $1 * $1; if (++n == chunk) { printf "%d\n", sqrt(sum / n); sum = 0; n = 0 } }'
}
# cue_span ENVELOPE START END WITHIN: how long (ms) the sound lasts that starts
# within WITHIN ms of sample START, looked at up to sample END; 0 if there is none;
# -1 if there was sound already just before START. A mark and the onset of the
# cue it stands for come within about 15 ms of each other, either way round: the
# edges of each stretch are left out.
cue_span() {
    awk -v s="$2" -v e="$3" -v within="$4" -v chunk=$CHUNK -v loud=$LOUD -v rate=$RATE '
        BEGIN { edge = 0.06 * rate }
        { t = (NR - 1) * chunk }
        t >= s - 0.3 * rate && t + chunk <= s - edge && $1 > loud { before = 1 }
        t >= s - edge && t + chunk <= e - edge && $1 > loud { if (first == "") first = t; lastt = t }
        END {
            if (before) { print -1; exit }
            if (first == "" || first > s + within * rate / 1000) { print 0; exit }
            printf "%d\n", (lastt + chunk - first) * 1000 / rate
        }' "$1"
}
# shortest_span CUE...: the shortest of the installed cue files' own spans,
# measured as the recording is.
shortest_span() {
    local cue span shortest=""
    for cue in "$@"; do
        sox "$PREFIX/libexec/plimbora/files/sounds/$cue.wav" -t raw -e signed -b 16 -c 1 -r $RATE "$WORK/cue.raw" \
            || fail "sox cannot read $cue.wav"
        envelope "$WORK/cue.raw" >"$WORK/cue.envelope"
        span=$(cue_span "$WORK/cue.envelope" 0 999999999 1000)
        [ -z "$shortest" ] || ((span < shortest)) && shortest=$span
    done
    echo "$shortest"
}
# A cue is recognised by how long it sounds: the recording must hold most of the
# shortest file it can be. The alert sound played in place of a missing file lasts
# about 140 ms, so a cue that sounds for less than 250 ms cannot be told from it.
declare -A NEED WHAT
NEED[step]=$(shortest_span harpup) WHAT[step]="step cue (harpup.wav)"
NEED[wrong]=$(shortest_span sbaglio1 sbaglio2 sbaglio3 sbaglio4 sbaglio5) WHAT[wrong]="error cue (sbaglio1-5.wav)"
NEED[complete]=$(shortest_span bene1 bene2 bene3 bene4 bene5) WHAT[complete]="praise cue (bene1-5.wav)"
NEED[answer]=$(shortest_span good2) WHAT[answer]="right-answer cue (good2.wav)"
for kind in "${!NEED[@]}"; do
    ((NEED[$kind] >= 350)) || fail "the ${WHAT[$kind]} sounds for only ${NEED[$kind]} ms: too short to tell from the alert sound"
    NEED[$kind]=$((NEED[$kind] - 100))
done

envelope "$WORK/recording.raw" >"$WORK/envelope"
mapfile -t EVENTS <"$WORK/events"
end_of_recording=$(($(wc -l <"$WORK/envelope") * CHUNK))
for ((k = 0; k < ${#EVENTS[@]}; k++)); do
    read -r name start <<<"${EVENTS[k]}"
    end=$end_of_recording
    ((k + 1 < ${#EVENTS[@]})) && end=$(awk '{ print $2 }' <<<"${EVENTS[k + 1]}")
    kind=${name%%[0-9]*}
    # The answer is checked every 400 ms once it is typed.
    within=400
    [ "$kind" = answer ] && within=1000
    span=$(cue_span "$WORK/envelope" "$start" "$end" "$within")
    log "$name: sound for $span ms after the action (${NEED[$kind]} ms needed)"
    ((span != -1)) || fail "$name: a sound was still playing just before it, the recording cannot tell its cue"
    ((span >= NEED[$kind])) || fail "$name: no ${WHAT[$kind]} in the recording (sound for $span ms, ${NEED[$kind]} ms needed)"
done

# --- 6. the close box ends the program
STEP="6: closing the window"
log "step $STEP"
shot 6-before-close
# openbox's close button sits at the right end of the title bar above the client area.
xdotool mousemove --sync $((CX + CW - 10)) $((CY - 10)) click 1 || fail "xdotool cannot click the close box"
await_end "$GAME_PID" 10 || fail "the program is still running 10 s after its close box was clicked"
GAME_PID=""
((ENDED_STATUS == 0)) || fail "the program ended with status $ENDED_STATUS"
leftover=$(for exe in /proc/[0-9]*/exe; do
    [ "$(readlink "$exe" 2>/dev/null)" = "$PREFIX/libexec/plimbora/plimbora" ] && echo "${exe//[^0-9]/}"
done)
[ -z "$leftover" ] || fail "processes of the program are left behind: $leftover"
windows_left=$(wmctrl -l | wc -l)
((windows_left == 0)) || fail "windows are left on the screen: $(wmctrl -l | tr '\n' ';')"

log "all steps passed"
