#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How long plimbora-maker takes to print a booklet: COUNT puzzles (default 50),
# the game's eleven taken in turn, or the puzzle files and folders given,
# printed REPEAT times (default 3). Prints the pages, the seconds of each run
# and the seconds per page of the fastest, wall clock on the machine as it is.
# Usage: bench/maker/booklet.sh [--count COUNT] [--repeat REPEAT] [FILE|FOLDER]...
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
COUNT=50
REPEAT=3
while [ $# -gt 0 ]; do
    case $1 in
    --count) COUNT=$2; shift 2 ;;
    --repeat) REPEAT=$2; shift 2 ;;
    *) break ;;
    esac
done
nice cmake --build "$BUILD" --target plimbora-maker -j2 >/dev/null
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
if [ $# -eq 0 ]; then
    i=0
    while [ "$i" -lt "$COUNT" ]; do
        set -- "$@" $((i % 11 + 1))
        i=$((i + 1))
    done
fi
best=
for run in $(seq "$REPEAT"); do
    start=$(date +%s.%N)
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$WORK "$BUILD/plimbora-maker" \
        booklet -o "$WORK/booklet.pdf" "$@" >/dev/null
    end=$(date +%s.%N)
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
    printf 'run %s: %.2f s\n' "$run" "$seconds"
    best=$(awk -v s="$seconds" -v b="${best:-}" 'BEGIN { print (b == "" || s < b) ? s : b }')
done
pages=$(pdfinfo "$WORK/booklet.pdf" | awk '/^Pages:/ { print $2 }')
size=$(stat -c %s "$WORK/booklet.pdf")
printf 'pages: %s  size: %s KiB  best: %.2f s  per page: %.3f s\n' "$pages" "$((size / 1024))" \
    "$best" "$(awk -v b="$best" -v p="$pages" 'BEGIN { print b / p }')"
