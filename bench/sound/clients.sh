#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a sound client costs a process in peak resident memory, whatever the
# program around it: a small C program plays a fifth of a second through
# libcanberra (as the game does), through libpulse alone, and through PipeWire's
# own client library, and prints each one's peak against the same program with
# no sound at all. Runs on a private PipeWire with pipewire-pulse and a null
# sink, as on Debian's desktops. Installs what it needs that is missing.
# Usage: bench/sound/clients.sh [runs]   (default 5; the median is printed)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/common.sh"
runs=${1:-5}
ensure_packages gcc pkgconf libcanberra-dev libpulse-dev libpipewire-0.3-dev "${BENCH_PIPEWIRE_PACKAGES[@]}"

source "$root/tests/support/desktop.sh"
desktop_begin soundclients
start_sound pipewire
# PipeWire's own socket lies beside the Pulse one, in the server's runtime directory.
pulse_socket=${PULSE_SERVER#unix:}
export PIPEWIRE_RUNTIME_DIR=${pulse_socket%/pulse/native}

sources=$root/bench/sound/clients
flags=(-O2 -Wall -Wextra -I"$sources")
cc "${flags[@]}" "$sources/none.c" -o "$WORK/none" -lm
# shellcheck disable=SC2046 # pkg-config prints several words on purpose
cc "${flags[@]}" "$sources/canberra.c" -o "$WORK/canberra" -lm $(pkg-config --cflags --libs libcanberra)
# shellcheck disable=SC2046
cc "${flags[@]}" "$sources/pulse.c" -o "$WORK/pulse" -lm $(pkg-config --cflags --libs libpulse-simple)
# shellcheck disable=SC2046
cc "${flags[@]}" "$sources/pipewire.c" -o "$WORK/pipewire" -lm $(pkg-config --cflags --libs libpipewire-0.3)

cue=$WORK/tone.wav
# median CLIENT [ARGUMENT]: the median peak in kB over the runs; fails if any run fails.
median() {
    local i
    for ((i = 0; i < runs; i++)); do
        "$WORK/$1" "${@:2}" || fail "$1 did not play"
    done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
none=$(median none)
echo "Peak resident set of a small C program that plays a fifth of a second (median of $runs), on PipeWire $(pipewire --version | sed -n "s/.*libpipewire \([0-9.]*\).*/\1/p" | head -n 1):"
echo
echo "| client | peak | more than no sound |"
echo "|---|---|---|"
echo "| no sound | $none kB | - |"
for client in canberra pulse pipewire; do
    case $client in
    canberra) label="libcanberra (the game's)" peak=$(median canberra "$cue") ;;
    pulse) label="libpulse alone (pa_simple)" peak=$(median pulse) ;;
    pipewire) label="PipeWire's client library (pw_stream)" peak=$(median pipewire) ;;
    esac
    echo "| $label | $peak kB | +$((peak - none)) kB |"
done
