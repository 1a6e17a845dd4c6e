#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the game's resident memory goes, against the window with text: both are
# run as bench/run.sh runs them for their peak (the game plays one figure and
# lets the cues sound), and the resident set of each, just before it exits, is
# summed by what it maps: each library, the heap, the other anonymous memory.
# Prints the groups where the two differ most. Needs a build with the
# benchmarks (bench/run.sh BUILD 1 start makes one).
# Usage: bench/memorymap.sh [build directory] [lines] [game option]...
# (defaults: build, 30, none): --nosound, say, shows what the sound costs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
lines=${2:-30}
arguments=("${@:3}")

source "$root/tests/support/desktop.sh"
desktop_begin memorymap
start_x 1280x1024 --bare
export QT_QPA_PLATFORM=xcb
server=${PLIMBORA_SOUND_SERVER:-pulseaudio}
command -v pulseaudio >/dev/null || server=pipewire
start_sound "$server"

# smaps FILE PROGRAM [ARGUMENT]...: one memory run of the program, its smaps copied to FILE.
smaps() {
    local file=$1
    shift
    LD_PRELOAD=$build/bench/libplimbora-firstframe.so PLIMBORA_BENCH_MODE=memory \
        PLIMBORA_BENCH_SMAPS=$file "$@" >/dev/null 2>&1
    [ -s "$file" ] || fail "$1 left no memory map"
}
# A program just linked is still waiting in the page cache to be written out,
# and its pages would count as written by the process.
sync "$build/plimbora" "$build/bench/plimbora-textwindow" "$build/bench/libplimbora-firstframe.so"
smaps "$WORK/text.smaps" "$build/bench/plimbora-textwindow"
smaps "$WORK/game.smaps" "$build/plimbora" "${arguments[@]}"

# groups FILE: "kB group" per line, the resident set summed per mapped file (its
# base name), [heap], [stack], or "anonymous" for the rest.
groups() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / {
             name = (NF >= 6) ? $6 : "anonymous"
             if (name ~ /^\//) { n = split(name, part, "/"); name = part[n] }
             else if (name !~ /^\[(heap|stack)\]$/) name = "anonymous"
             next }
         /^Rss:/ { kb[name] += $2 }
         END { for (n in kb) print kb[n], n }' "$1"
}
groups "$WORK/text.smaps" | sort -k2 >"$WORK/text.groups"
groups "$WORK/game.smaps" | sort -k2 >"$WORK/game.groups"

total() { awk '{ s += $1 } END { print s }' "$1"; }
echo "Resident set after one figure, game $(total "$WORK/game.groups") kB, window with text $(total "$WORK/text.groups") kB, on $server"
hwm() { awk '/^VmHWM:/ { print $2 }' "$1.status"; }
echo "Peak resident set (VmHWM): game $(hwm "$WORK/game.smaps") kB, window with text $(hwm "$WORK/text.smaps") kB"
# kinds FILE: the resident set split into pages the process wrote (its own:
# heap, stacks, relocated data) and clean pages of mapped files, which every
# process mapping the same library shares.
kinds() {
    awk '/^Private_Dirty:|^Shared_Dirty:/ { d += $2 } /^Private_Clean:|^Shared_Clean:/ { c += $2 }
         END { printf "%d kB written, %d kB clean file pages", d, c }' "$1"
}
echo "Of the resident set: game $(kinds "$WORK/game.smaps"); window with text $(kinds "$WORK/text.smaps")"
echo
echo "| mapping | game kB | text window kB | difference kB |"
echo "|---|---|---|---|"
join -1 2 -2 2 -a 1 -a 2 -e 0 -o 0,1.1,2.1 "$WORK/game.groups" "$WORK/text.groups" |
    awk '{ d = $2 - $3; printf "%d %d %s %d %d\n", (d < 0 ? -d : d), d, $1, $2, $3 }' | sort -k1,1nr |
    awk -v lines="$lines" 'NR <= lines && $1 != 0 { printf "| %s | %d | %d | %+d |\n", $3, $4, $5, $2 }'
