#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the speech benchmark against a private sound server with a null sink and
# a private speech-dispatcher (with its espeak-ng module) that speaks to it.
# Usage: bench/speech/run.sh [build directory]   (default: build)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
cmake --build "$build" --target plimbora-speechbench >/dev/null

source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/desktop.sh"
desktop_begin speechbench
need_tools parec speech-dispatcher
start_sound "${PLIMBORA_SOUND_SERVER:-pulseaudio}"
start_speech_dispatcher
"$build/plimbora-speechbench" plimbora_null

# The cost of the helps where it would show: the start to the first frame and
# the peak memory after one figure, with the game's settings turning all three
# helps on (voice=true, guide=true, answer=pictures) and without.
cmake --build "$build" --target plimbora-startbench plimbora-firstframe plimbora-barewindow \
    plimbora-textwindow >/dev/null
start_x 1280x1024 --bare
export QT_QPA_PLATFORM=xcb
mkdir -p "$WORK/helps/plimbora"
printf 'voice=true\nguide=true\nanswer=pictures\n' >"$WORK/helps/plimbora/plimbora.conf"
runs=${PLIMBORA_BENCH_RUNS:-11}
"$build/bench/plimbora-startbench" "$runs" "$build/bench/libplimbora-firstframe.so" \
    "$build/bench/plimbora-barewindow" "$build/bench/plimbora-textwindow" "$build/plimbora" \
    "the machine's fonts" "XDG_CONFIG_HOME=$WORK/helps" 2>&1 >/dev/null | grep 'game start with' |
    sed "s|XDG_CONFIG_HOME=$WORK/helps|the three helps on|"
# The peak resident memory 4 s after the start, by then the speech service
# is open and has spoken; the speech library's mappings are counted too.
settle() {
    XDG_CONFIG_HOME=$1 start_game "$build/plimbora"
    sleep 4
    echo "$(awk '/^VmHWM:/ { print $2 }' "/proc/$GAME_PID/status") $(grep -c -i texttospeech "/proc/$GAME_PID/maps")"
    stop_pid "$GAME_PID"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for _ in 1 2 3 4 5; do settle "$WORK/none"; done >"$WORK/off"
for _ in 1 2 3 4 5; do settle "$WORK/helps"; done >"$WORK/on"
awk -v off="$(cut -d' ' -f1 "$WORK/off" | median)" -v on="$(cut -d' ' -f1 "$WORK/on" | median)" \
    -v offmaps="$(cut -d' ' -f2 "$WORK/off" | sort -u | tr '\n' ' ')" \
    -v onmaps="$(cut -d' ' -f2 "$WORK/on" | sort -u | tr '\n' ' ')" 'BEGIN {
    printf "peak memory 4 s after the start (median of 5): helps off %.1f MiB, on %.1f MiB (%.2fx); Qt TextToSpeech mappings: off %s, on %s\n",
        off / 1024, on / 1024, on / off, offmaps, onmaps }'
