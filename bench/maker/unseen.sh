#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The maker tried on drawings it has never seen, as a teacher would bring
# them: every SVG, PNG and JPEG under the folders given (for instance
# /usr/share/openclipart/svg from Debian's openclipart-svg), sorted, and of
# them COUNT taken at an even step (default 80), made into puzzles one by one
# with the table of bench/maker/run.sh and its summary: how many kept the
# rules for targets, how many followed their figure, the refusals with their
# lines, the median and the longest time.
# Usage: bench/maker/unseen.sh [--count COUNT] FOLDER...
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
COUNT=80
if [ "${1:-}" = "--count" ]; then
    COUNT=$2
    shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [--count COUNT] FOLDER..." >&2; exit 2; }
nice cmake --build "$BUILD" --target plimbora-makerbench -j2 >/dev/null
LIST=$(mktemp)
trap 'rm -f "$LIST"' EXIT
find "$@" -type f \( -iname '*.svg' -o -iname '*.png' -o -iname '*.jpg' \) | LC_ALL=C sort >"$LIST"
TOTAL=$(wc -l <"$LIST")
[ "$TOTAL" -gt 0 ] || { echo "no drawings under $*" >&2; exit 1; }
STEP=$(( (TOTAL + COUNT - 1) / COUNT ))
echo "$TOTAL drawings found; every ${STEP}th tried"
awk -v step="$STEP" '(NR - 1) % step == 0' "$LIST" | tr '\n' '\0' |
    QT_QPA_PLATFORM=offscreen xargs -0 "$BUILD/bench/maker/plimbora-makerbench"
