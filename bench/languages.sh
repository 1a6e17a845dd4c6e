#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a language costs the game: its start to the first frame and its peak
# memory after one figure, in each translated language against the game's own
# Italian, in alternating runs (startbench's rotation), medians of RUNS; the
# memory and time of loading a language in the game's own process; and the
# instructions to the first frame, which a busy machine does not blur.
#
# usage: bench/languages.sh [BUILD_DIR] [RUNS]
#
# The language comes from the locale (LC_ALL), as on a desktop: the translations
# are loaded from the program's resources, Qt's own from qt6-translations-l10n.
# Silent: no sound server, so that only the language differs between the runs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/common.sh"
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-21}
ensure_packages "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake --build "$build" --target plimbora-bench >/dev/null

source "$root/tests/support/desktop.sh"
desktop_begin languages
start_x 1280x1024 --bare
export QT_QPA_PLATFORM=xcb
export PULSE_SERVER=unix:$WORK/no-sound-server

echo "Plimbora? in each language against Italian, $(nproc) cores, Xvfb, median of $runs alternating runs:"
for locale in en_GB.UTF-8 fr_FR.UTF-8 de_DE.UTF-8 es_ES.UTF-8; do
    "$build/bench/plimbora-startbench" "$runs" "$build/bench/libplimbora-firstframe.so" \
        "$build/bench/plimbora-barewindow" "$build/bench/plimbora-textwindow" "$build/plimbora" \
        "$locale" "LC_ALL=$locale" 2>&1 >/dev/null | grep -E 'with LC_ALL'
done
# The cost where it arises: Language::install's time, and the resident memory and
# heap it adds once a screen has been made in the language.
echo "Loading a language, measured in the game's own process:"
"$build/bench/plimbora-languagecost" 2>/dev/null | sed 's/^/  /'

# Instructions from exec to the first frame, one run each under callgrind: unlike
# the times above, they hardly depend on what else the machine is doing.
if command -v valgrind >/dev/null 2>&1; then
    instructions() {
        LC_ALL=$1 LD_PRELOAD="$build/bench/libplimbora-firstframe.so" PLIMBORA_BENCH_MODE=start \
            valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/plimbora" \
            >/dev/null 2>"$WORK/callgrind.log" || true
        sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$WORK/callgrind.log" | tail -n 1
    }
    italian=$(instructions C.UTF-8)
    echo "Instructions to the first frame (callgrind): Italian $((italian / 1000000)) M"
    for locale in en_GB.UTF-8 fr_FR.UTF-8 de_DE.UTF-8 es_ES.UTF-8; do
        awk -v l="$locale" -v n="$(instructions "$locale")" -v i="$italian" \
            'BEGIN { printf "  %s: %.1f M, %.4fx Italian (target <= 1.02x)\n", l, n / 1e6, n / i }'
    done
fi
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
