#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks and prints one table: start time and peak memory of the
# game against a bare Qt window, click, set-up and restart times; then the
# memory curve over 2,000 moves to the next puzzle, and the sound benchmark
# where there is one. Runs on a private Xvfb display and a private
# sound server with a null sink (tests/sound/soundserver.sh), so it needs no desktop.
# Usage: bench/run.sh [build directory] [runs]   (defaults: build, 21)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tests/support/processes.sh"
build=${1:-$root/build}
runs=${2:-21}
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
build=$(cd "$build" && pwd)
cmake --build "$build" --target plimbora-bench >/dev/null

work=$(mktemp -d)
mkdir -m 700 "$work/run"
mkdir "$work/home"
cleanup() {
    [ -n "${xserver:-}" ] && kill "$xserver" 2>/dev/null && wait "$xserver" 2>/dev/null
    [ -n "${sound:-}" ] && kill "$sound" 2>/dev/null && wait "$sound" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A display of our own, never the desktop's.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
# -noreset: on a desktop other clients keep the server up; without it, Xvfb would
# reset whenever the last client leaves and charge that to the next start.
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xserver=$!
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
tries=0
until xdpyinfo >/dev/null 2>&1; do
    tries=$((tries + 1)); [ "$tries" -gt 100 ] && { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.1
done

# A sound server, so that the game's sound service connects as on a desktop:
# PulseAudio, or with PLIMBORA_SOUND_SERVER=pipewire PipeWire and pipewire-pulse.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
unset DBUS_SESSION_BUS_ADDRESS PULSE_SERVER
mkdir "$work/sound"
bash "$root/tests/sound/soundserver.sh" "${PLIMBORA_SOUND_SERVER:-pulseaudio}" "$work/sound" 2>"$work/sound.log" &
sound=$!
PULSE_SERVER=$(sound_server_address "$sound" "$work/sound" "$work/sound.log") || exit 1
export PULSE_SERVER

echo "Plimbora? benchmarks on $(uname -m), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), Xvfb"
echo
echo "| measure | game | bare window | ratio | target |"
echo "|---|---|---|---|---|"
"$build/bench/plimbora-startbench" "$runs" "$build/bench/libplimbora-firstframe.so" \
    "$build/bench/plimbora-barewindow" "$build/plimbora"
"$build/bench/plimbora-benchplay" 2>/dev/null

echo
echo "Memory over a day in a classroom (bench/movebench.cpp), 2,000 moves to the next puzzle:"
"$build/bench/plimbora-movebench" 2000 2>/dev/null | sed 's/^/  /'

if [ -x "$root/bench/sound/run.sh" ]; then
    echo
    echo "Sound (bench/sound):"
    # It brings its own sound server.
    unset PULSE_SERVER
    "$root/bench/sound/run.sh" "$build" | sed 's/^/  /'
fi
