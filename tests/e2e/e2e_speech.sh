#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The voice with the real speech service: plimbora --voice --guide in a real X
# window, with speech-dispatcher and espeak-ng speaking to a null sink of their
# own beside the cues' sink. A right click is heard at both: the step cue at the
# cues' sink, the number at the speech sink. With speech-dispatcher stopped the
# game plays on, and says why it is silent in one line of its log.
#
# usage: e2e_speech.sh PROGRAM SHOTPROBE
set -uo pipefail
PROGRAM=${1:?usage: e2e_speech.sh PROGRAM SHOTPROBE}
SHOTPROBE=${2:?usage: e2e_speech.sh PROGRAM SHOTPROBE}

source "$(dirname "${BASH_SOURCE[0]}")/../support/desktop.sh"
desktop_begin e2e_speech
need_tools Xvfb openbox xdotool import parec pactl speech-dispatcher python3
start_x 1280x800
start_sound pulseaudio
start_speech_dispatcher plimbora_speech
SPEECHD=$SPAWNED

# The loudest sample in a recording, in per cent of full scale.
loudest() {
    python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
samples = struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])
print(max((abs(s) for s in samples), default=0) * 100 // 32768)
PY
}
# Where the halo stands: its violet ring's middle.
halo() {
    import -window root "$WORK/shot.png" && "$SHOTPROBE" "$WORK/shot.png" centre 6A1B9A 12
}

QT_LOGGING_RULES="plimbora.speech.warning=true" start_game "$PROGRAM" --voice --guide
STEP="start"
wait_until 15 one_window || fail "no window of the program appears"
wait_until 10 test "$(halo)" != none || fail "no halo on the first dot due"
# The voice is ready soon after the first frame; give it its time.
sleep 3

STEP="a right click"
# Each sink's monitor into a file of its own ($WORK/NAME.log).
record() { spawn "$1" parec --device="$2.monitor" --raw --format=s16le --rate=48000 --channels=1; }
record cues plimbora_null
CUES=$SPAWNED
record speech plimbora_speech
SPEECH=$SPAWNED
sleep 0.5
first=$(halo)
# shellcheck disable=SC2086 # two numbers
xdotool mousemove $first click 1
wait_until 5 test "$(halo)" != "$first" || fail "the halo stays on the dot clicked"
sleep 1.5
stop_pid "$CUES"
stop_pid "$SPEECH"
cue=$(loudest "$WORK/cues.log")
speech=$(loudest "$WORK/speech.log")
log "loudest sample: cue $cue %, speech $speech %"
[ "$cue" -ge 5 ] || fail "no step cue at the cues' sink ($cue %)"
[ "$speech" -ge 5 ] || fail "no number spoken at the speech sink ($speech %)"

STEP="speech-dispatcher stopped"
stop_pid "$SPEECHD"
for _ in 1 2; do
    at=$(halo)
    # shellcheck disable=SC2086
    xdotool mousemove $at click 1
    wait_until 5 test "$(halo)" != "$at" || fail "the game stops with the speech service"
done
sleep 1
kill -0 "$GAME_PID" || fail "the game ended"
lines=$(grep -c '^plimbora.speech:' "$WORK/plimbora.log")
[ "$lines" -eq 1 ] || fail "$lines lines of the speech log, not one: $(cat "$WORK/plimbora.log")"
grep -q 'the game does not speak' "$WORK/plimbora.log" || fail "the log does not say why: $(cat "$WORK/plimbora.log")"
log "passed"
