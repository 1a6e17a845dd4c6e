#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a stranger's worst file costs: makes the worst file of each class of
# hostile input (make-files.py) and prints the processor time and peak memory
# of `plimbora-maker check` and `plimbora --list` on each puzzle file, and of
# `plimbora-maker make` on each drawing, with the first line each printed.
# A run is stopped after LIMIT seconds (default 30) of wall time.
# Usage: bench/hostile/run.sh [BUILD_DIR]   (default: build/ of this tree)
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
LIMIT=${LIMIT:-30}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
python3 "$ROOT/bench/hostile/make-files.py" "$WORK/files" 2>/dev/null
# Neither the user's puzzles nor their settings take part.
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/data" XDG_CONFIG_HOME="$WORK/home/config"
export XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=offscreen
unset QT_LOGGING_RULES
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
GAME=$BUILD/plimbora
MAKER=$BUILD/plimbora-maker

# measure NAME COMMAND...: one row of the table.
measure() {
    name=$1
    shift
    /usr/bin/time -o "$WORK/time" -f '%U %S %M %x' timeout -k 5 "$LIMIT" "$@" \
        >"$WORK/out" 2>"$WORK/err" </dev/null || true
    # The line that names the verdict: the bad file's line, else the last one.
    line=$(grep -v '^Command ' "$WORK/err" | head -n 1)
    [ -n "$line" ] || line=$(tail -n 1 "$WORK/out")
    lines=$(grep -vc '^Command ' "$WORK/err" || true)
    tail -n 1 "$WORK/time" | awk -v name="$name" -v limit="$LIMIT" -v line="$line" -v lines="$lines" '{
        cpu = $1 + $2; status = $4
        verdict = (status == 124 || status == 137) ? "stopped after " limit " s" : "exit " status
        printf "%-34s %7.2f %9.1f  %-18s %2d  %.70s\n", name, cpu, $3 / 1024, verdict, lines, line
    }'
}

printf '%-34s %7s %9s  %-18s %2s  %s\n' "file / command" "cpu s" "peak MiB" "end" "#err" "first line"
F=$WORK/files
# The programs' own size: a good puzzle, the built-in list, a small drawing.
"$MAKER" export 1 -o "$F/good.plimbora" >/dev/null
printf '%s' '<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300"><circle cx="200" cy="150" r="100"/></svg>' >"$F/good.svg"
measure "good: check" "$MAKER" check "$F/good.plimbora"
measure "good: --list" "$GAME" --list "$F/good.plimbora"
measure "good: make" "$MAKER" make "$F/good.svg" -n casa -o "$WORK/out.plimbora"
for file in "$F"/*.plimbora; do
    class=$(basename "$file" .plimbora)
    [ "$class" = good ] && continue
    measure "$class: check" "$MAKER" check "$file"
    measure "$class: --list" "$GAME" --list "$file"
done
for file in "$F"/*.svg "$F"/*.png "$F"/*.jpg; do
    class=$(basename "$file")
    [ "$class" = good.svg ] && continue
    rm -f "$WORK/out.plimbora"
    measure "$class: make" "$MAKER" make "$file" -n casa -o "$WORK/out.plimbora"
done
