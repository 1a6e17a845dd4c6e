#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks and prints tables: start time and peak memory of the
# game against a bare Qt window and a window with text, with the machine's own
# fonts and with a small font set, and the instructions each one runs to its first
# frame (when valgrind is installed); the start with 1,000 puzzle files installed
# against none; click, set-up and restart times, and the next-puzzle click to the
# new window for a puzzle file against a built-in puzzle; the memory curve over
# 2,000 moves to the next puzzle, among the eleven and through puzzle files; and
# the sound benchmark where there is one; and what a translation (French) and
# the voice add to the start. Runs on a private Xvfb display and a
# private sound server with a null sink (tests/support/desktop.sh), so it needs
# no desktop. Installs what it needs that is missing, as scripts/play does, and
# configures a build without the tests where there is none yet: it works after
# scripts/play alone.
# Usage: bench/run.sh [build directory] [runs] [start]   (defaults: build, 21)
# With "start", only the start and memory against the two windows, the
# instructions to the first frame, and the cost of French and of the voice.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/common.sh"
build=${1:-$root/build}
runs=${2:-21}
only=${3:-}

# The sound server: PLIMBORA_SOUND_SERVER (pulseaudio or pipewire), else the
# PulseAudio daemon, installed or unpacked by scripts/test beside pipewire-audio
# (which the installed daemon would replace), else PipeWire's Pulse server
# where only that is installed.
unpacked=$BUILD_DIR/pulseaudio/root
if [ -z "${PLIMBORA_PULSEAUDIO_ROOT:-}" ] && [ -x "$unpacked/usr/bin/pulseaudio" ]; then
    export PLIMBORA_PULSEAUDIO_ROOT=$unpacked
fi
server=${PLIMBORA_SOUND_SERVER:-}
if [ -z "$server" ]; then
    server=pulseaudio
    if [ -z "${PLIMBORA_PULSEAUDIO_ROOT:-}" ] && ! command -v pulseaudio >/dev/null &&
        command -v pipewire-pulse >/dev/null; then
        server=pipewire
    fi
fi
if [ "$server" = pipewire ]; then
    ensure_packages "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" "${BENCH_PIPEWIRE_PACKAGES[@]}"
elif [ -n "${PLIMBORA_PULSEAUDIO_ROOT:-}" ]; then
    ensure_packages "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
else
    ensure_packages "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" pulseaudio
fi

if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
    # The benchmarks need none of the tests' packages.
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
fi
build=$(cd "$build" && pwd)
if [ "$only" = start ]; then
    cmake --build "$build" --target plimbora plimbora-maker plimbora-barewindow plimbora-textwindow \
        plimbora-firstframe plimbora-startbench >/dev/null
else
    cmake --build "$build" --target plimbora-bench >/dev/null
fi

source "$root/tests/support/desktop.sh"
desktop_begin bench
work=$WORK
# A display of our own, never the desktop's, with no window manager.
start_x 1280x1024 --bare
export QT_QPA_PLATFORM=xcb
# A sound server, so that the game's sound service connects as on a desktop.
start_sound "$server"

echo "Plimbora? benchmarks on $(uname -m), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), Xvfb, $server"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# A small font set, as on a machine with only the fonts the game needs: the
# Liberation and DejaVu faces, with the system's aliases (sans-serif and so on).
fontconf=$work/fonts.conf
cat >"$fontconf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/fontcache</cachedir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF
# faces [FONTCONFIG_FILE]: how many font faces fontconfig lists.
faces() {
    if ! command -v fc-list >/dev/null 2>&1; then
        echo "?"
    elif [ -n "${1:-}" ]; then
        FONTCONFIG_FILE=$1 fc-list | wc -l
    else
        fc-list | wc -l
    fi
}

bare=$build/bench/plimbora-barewindow
text=$build/bench/plimbora-textwindow
game=$build/plimbora
echo "Start to the first frame (median of $runs) and peak memory after one figure (median) of a bare Qt"
echo "window, of a window that shows a bold label and a line edit, and of the game:"
echo
# A thousand puzzle files, the eleven written out and copied in turn, in a data
# directory of their own: the game is started with it as XDG_DATA_HOME in the
# same rotation as without (the home's own data directory has none).
files=$work/files/plimbora/puzzles
mkdir -p "$files"
for n in 1 2 3 4 5 6 7 8 9 10 11; do
    "$build/plimbora-maker" export "$n" -o "$work/form$n.plimbora" >/dev/null
done
i=0
while [ "$i" -lt 1000 ]; do
    cp "$work/form$((i % 11 + 1)).plimbora" "$files/puzzle-$i.plimbora"
    i=$((i + 1))
done

echo "| fonts | bare Qt window | window with text | the game | game / text window (target <= 1.02x start, <= 1.10x memory) | game / bare window (<= 1.25x, <= 1.4x) |"
echo "|---|---|---|---|---|---|"
"$build/bench/plimbora-startbench" "$runs" "$build/bench/libplimbora-firstframe.so" \
    "$bare" "$text" "$game" "$(faces) faces (the machine's own)" \
    "XDG_DATA_HOME=$work/files" 2>"$work/stages"
FONTCONFIG_FILE=$fontconf "$build/bench/plimbora-startbench" "$runs" "$build/bench/libplimbora-firstframe.so" \
    "$bare" "$text" "$game" "$(faces "$fontconf") faces (Liberation + DejaVu only, through FONTCONFIG_FILE)" \
    2>>"$work/stages"
echo
cat "$work/stages"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

# The faces each program loads before its first frame, from Qt's own log of its
# font matching: every face costs a fontconfig match over all installed faces.
# faces_before_frame PROGRAM: one line, "family weight size px" per face, in order.
faces_before_frame() {
    LD_PRELOAD="$build/bench/libplimbora-firstframe.so" PLIMBORA_BENCH_MODE=start \
        QT_LOGGING_RULES="qt.text.font.match=true" "$1" 2>&1 >/dev/null |
        awk '/^ *family:/ { sub(/^ *family: */, ""); sub(/ \[.*$/, ""); family = $0 }
             /^ *weight:/ { weight = $2; sub(/,$/, "", weight) }
             /^ *pixelSize:/ { printf "%s%s %s %s px", sep, family, weight, $2; sep = "; " }
             END { print "" }'
}
echo
echo "Faces loaded before the first frame, with the machine's own fonts (family, weight, pixel size):"
echo "  window with text: $(faces_before_frame "$text")"
echo "  the game:         $(faces_before_frame "$game")"

# Instructions from exec to the first frame, one run of each under callgrind:
# unlike the times above, they hardly depend on what else the machine is doing.
if command -v valgrind >/dev/null 2>&1; then
    echo
    echo "Instructions from exec to the first frame (callgrind, one run each):"
    echo
    echo "| fonts | bare Qt window | window with text | the game | game / text window |"
    echo "|---|---|---|---|---|"
    # instructions PROGRAM [FONTCONFIG_FILE]: prints the program's count.
    instructions() {
        (
            [ -z "${2:-}" ] || export FONTCONFIG_FILE="$2"
            LD_PRELOAD="$build/bench/libplimbora-firstframe.so" PLIMBORA_BENCH_MODE=start \
                valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" >/dev/null 2>"$work/callgrind.log"
        ) || true
        # The program's own total comes last: a child forked on the way (D-Bus's
        # autolaunch, say) reports first.
        sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$work/callgrind.log" | tail -n 1
    }
    for fonts in "the machine's own" "Liberation + DejaVu only"; do
        conf=""
        [ "$fonts" = "the machine's own" ] || conf=$fontconf
        awk -v fonts="$fonts" -v b="$(instructions "$bare" "$conf")" -v t="$(instructions "$text" "$conf")" \
            -v g="$(instructions "$game" "$conf")" 'BEGIN {
                printf "| %s | %.1f M | %.1f M | %.1f M | %.2fx |\n", fonts, b / 1e6, t / 1e6, g / 1e6, (t > 0 ? g / t : 0)
            }'
    done
    # The start with a thousand puzzle files against none, counted the same way:
    # the times above move with what else the machine runs.
    with_files=$(XDG_DATA_HOME=$work/files instructions "$game")
    without=$(instructions "$game")
    echo
    awk -v w="$with_files" -v n="$without" 'BEGIN {
        printf "The game to its first frame with 1,000 puzzle files in XDG_DATA_HOME: %.1f M instructions, with none: %.1f M: %.4fx (target <= 1.02x)\n", w / 1e6, n / 1e6, (n > 0 ? w / n : 0)
    }'
fi

# What a translation and the voice add to the start: the game with a settings
# file that turns French on, and one that turns the voice on, each against the
# game as it comes (Italian, no voice), in startbench's rotation; and the
# instructions to the first frame of each. The voice speaks through a
# speech-dispatcher of our own, as on a desktop where the game starts it.
start_speech_dispatcher ""
echo
echo "The start in French and with the voice on, against the game as it comes:"
for setting in language=fr voice=true; do
    settings_home=$work/settings-${setting%%=*}
    mkdir -p "$settings_home/plimbora"
    echo "$setting" >"$settings_home/plimbora/plimbora.conf"
    "$build/bench/plimbora-startbench" "$runs" "$build/bench/libplimbora-firstframe.so" \
        "$bare" "$text" "$game" "the machine's own fonts" "XDG_CONFIG_HOME=$settings_home" 2>&1 >/dev/null |
        grep -E 'game (start|peak memory) with' | sed "s|XDG_CONFIG_HOME=$settings_home|$setting|; s/^ */  /"
    if command -v valgrind >/dev/null 2>&1; then
        awk -v s="$setting" -v w="$(XDG_CONFIG_HOME=$settings_home instructions "$game")" -v n="$without" 'BEGIN {
            printf "  instructions to the first frame with %s: %.1f M, as it comes: %.1f M: %.4fx\n", s, w / 1e6, n / 1e6, (n > 0 ? w / n : 0)
        }'
    fi
done

if [ "$only" = start ]; then
    exit 0
fi
echo
echo "| measure | game | bare window | ratio | target |"
echo "|---|---|---|---|---|"
"$build/bench/plimbora-benchplay" 2>/dev/null

echo
echo "Memory over a day in a classroom (bench/movebench.cpp), 2,000 moves to the next puzzle:"
"$build/bench/plimbora-movebench" 2000 2>/dev/null | sed 's/^/  /'
echo
echo "The same through puzzle files: 2,000 moves among the eleven and the thousand files, each read when drawn:"
"$build/bench/plimbora-movebench" 2000 "$files" 2>/dev/null | sed 's/^/  /'

if [ -x "$root/bench/sound/run.sh" ]; then
    echo
    echo "Sound (bench/sound):"
    # It brings its own sound server, of the same kind.
    unset PULSE_SERVER
    PLIMBORA_SOUND_SERVER=$server "$root/bench/sound/run.sh" "$build" | sed 's/^/  /'
fi
