#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A newcomer's wait: from a fresh clone (the Debian packages already installed)
# to the game's window with `scripts/play`, on a private Xvfb with openbox; then,
# in the same clone, what the test command's build adds (tests, benchmarks'
# helpers, tools), and a full build with the tests from nothing. No compiler
# cache is used, as on a fresh machine. Prints the figures.
# usage: bench/firstplay.sh [REVISION [full]]   (default: HEAD; the two build
# figures only with "full")
set -euo pipefail
SOURCE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
REVISION=$(git -C "$SOURCE" rev-parse "${1:-HEAD}")
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER WAYLAND_DISPLAY QT_QPA_PLATFORM

WORK=$(mktemp -d "${TMPDIR:-/tmp}/plimbora-firstplay.XXXXXX")
X_PID="" WM_PID="" PLAY_PID=""
cleanup() {
    [ -z "$PLAY_PID" ] || kill -- -"$PLAY_PID" 2>/dev/null
    for pid in $WM_PID $X_PID; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
seconds() { date +%s.%N; }
# The difference B - A of two decimal numbers, to one decimal.
minus() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }
elapsed() { minus "$1" "$2"; }

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$WORK/display" 2>/dev/null &
X_PID=$!
until grep -q '[0-9]' "$WORK/display" 2>/dev/null; do sleep 0.1; done
DISPLAY=:$(tr -dc "0-9" <"$WORK/display")
export DISPLAY
openbox --sm-disable >/dev/null 2>&1 &
WM_PID=$!
until wmctrl -m >/dev/null 2>&1; do sleep 0.1; done
mkdir -m 700 "$WORK/run"
export XDG_RUNTIME_DIR=$WORK/run HOME=$WORK

git clone --quiet --no-checkout "$SOURCE" "$WORK/plimbora"
git -C "$WORK/plimbora" -c advice.detachedHead=false checkout --quiet "$REVISION"
echo "Plimbora? first play, $(nproc) cores, load before: $(cut -d' ' -f1-3 /proc/loadavg), revision ${REVISION:0:12}"

# CPU seconds (user + system) of the waited-for children so far. `times` runs in
# this shell, not in a subshell, which would have no children of its own.
# Sets CPU.
cpu() {
    times >"$WORK/times"
    CPU=$(tail -1 "$WORK/times" | awk '{ gsub(/[ms]/, " "); print $1 * 60 + $2 + $3 * 60 + $4 }')
}
# play LOG: scripts/play in its own process group; prints the seconds to the
# window, then stops the game.
play() {
    local start cpu_before
    start=$(seconds)
    cpu
    cpu_before=$CPU
    setsid bash -c 'cd "$1" && exec scripts/play' play "$WORK/plimbora" >"$WORK/$1" 2>&1 &
    PLAY_PID=$!
    until wmctrl -l | grep -q crescendo; do
        kill -0 "$PLAY_PID" 2>/dev/null || { echo "scripts/play ended:"; tail -5 "$WORK/$1"; exit 1; }
        sleep 0.05
    done
    WINDOW_AFTER=$(elapsed "$start" "$(seconds)")
    kill -- -"$PLAY_PID" 2>/dev/null
    wait "$PLAY_PID" 2>/dev/null || true
    PLAY_PID=""
    until ! wmctrl -l | grep -q crescendo; do sleep 0.05; done
    cpu
    CPU_USED=$(minus "$cpu_before" "$CPU")
}
play play.log
echo "fresh clone to the game's window (scripts/play): $WINDOW_AFTER s, $CPU_USED CPU s"
play play2.log
echo "second run to the window: $WINDOW_AFTER s"

if [ "${2:-}" != full ]; then
    echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
    exit 0
fi
start=$(seconds)
cpu
cpu_before=$CPU
(cd "$WORK/plimbora" && cmake build -DBUILD_TESTING=ON >/dev/null && cmake --build build >/dev/null)
cpu
echo "then the rest of the test build (tests, tools): $(elapsed "$start" "$(seconds)") s, $(minus "$cpu_before" "$CPU") CPU s"

start=$(seconds)
cpu
cpu_before=$CPU
(cd "$WORK/plimbora" && cmake -S . -B build-full -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null &&
    cmake --build build-full >/dev/null)
cpu
echo "full build with the tests, from nothing: $(elapsed "$start" "$(seconds)") s, $(minus "$cpu_before" "$CPU") CPU s"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
