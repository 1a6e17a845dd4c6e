#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the box of puzzles again from the list data/box/box.tsv: each row's
# drawing from Debian's openclipart-svg, through plimbora-maker make, into
# data/box/NAME.plimbora (or OUT/NAME.plimbora). The same maker and drawings
# give the same bytes: the files carry a fixed time, taken here in UTC.
# A row whose puzzle comes out with other dots than the list says, or that the
# maker says follows its drawing less closely than it should, stops the run.
# Usage: tools/box/make-box.sh [--maker PLIMBORA-MAKER] [--out DIR] [NAME...]
#   NAME...  only these rows (all of them by default)
# Environment: OPENCLIPART, the drawings' folder (/usr/share/openclipart/svg);
# BUILD_DIR, where plimbora-maker is built when --maker is not given (build/).
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
LIST=$ROOT/data/box/box.tsv
OUT=$ROOT/data/box
DRAWINGS=${OPENCLIPART:-/usr/share/openclipart/svg}
MAKER=
while [ $# -gt 0 ]; do
    case $1 in
    --maker) MAKER=${2:?--maker needs a program}; shift 2 ;;
    --out) OUT=${2:?--out needs a folder}; shift 2 ;;
    -h|--help) sed -n 's/^# \{0,1\}//; 4,13p' "$0"; exit 0 ;;
    -*) echo "make-box.sh: unknown option '$1'" >&2; exit 2 ;;
    *) break ;;
    esac
done
if [ -z "$MAKER" ]; then
    BUILD=${BUILD_DIR:-$ROOT/build}
    nice cmake --build "$BUILD" --target plimbora-maker >/dev/null
    MAKER=$BUILD/plimbora-maker
fi
[ -d "$DRAWINGS" ] || { echo "make-box.sh: no drawings in $DRAWINGS (Debian's openclipart-svg)" >&2; exit 1; }
mkdir -p "$OUT"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export TZ=UTC QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
unset LANGUAGE
# Qt warns on standard error where the session has no runtime folder (a build
# root, a container): one of our own keeps the maker's standard error its own.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$WORK/runtime"
    export XDG_RUNTIME_DIR="$WORK/runtime"
fi

# Every name asked for must be a row of the list.
for name in "$@"; do
    cut -f 1 "$LIST" | grep -qx -- "$name" || { echo "make-box.sh: no row '$name' in $LIST" >&2; exit 1; }
done

TAB=$(printf '\t')
made=0
while IFS="$TAB" read -r name drawing dots order level it en fr de es; do
    case $name in '#'*|'') continue ;; esac
    if [ $# -gt 0 ]; then
        wanted=0
        for only in "$@"; do [ "$only" = "$name" ] && wanted=1; done
        [ "$wanted" -eq 1 ] || continue
    fi
    # The puzzle takes its name from the drawing's file name.
    suffix=${drawing##*.}
    cp "$DRAWINGS/$drawing" "$WORK/$name.$suffix"
    set -f
    words=
    for language in it en fr de es; do
        eval "list=\$$language"
        old_ifs=$IFS
        IFS=,
        for word in $list; do
            if [ "$language" = it ]; then
                words="$words$TAB-n$TAB$word"
            else
                words="$words$TAB-n$TAB$language:$word"
            fi
        done
        IFS=$old_ifs
    done
    old_ifs=$IFS
    IFS=$TAB
    # shellcheck disable=SC2086 # split at tabs only: a word may hold a blank
    "$MAKER" make "$WORK/$name.$suffix" $words --dots $((dots - 1)) --order "$order" \
        --level "$level" -o "$OUT/$name.plimbora" >"$WORK/out" 2>"$WORK/err" || {
        cat "$WORK/err" >&2
        exit 1
    }
    IFS=$old_ifs
    set +f
    if [ -s "$WORK/err" ]; then
        cat "$WORK/err" >&2
        echo "make-box.sh: $name: the maker has more to say than the puzzle's dots; see above" >&2
        exit 1
    fi
    grep -q ": $dots " "$WORK/out" || {
        echo "make-box.sh: $name: made with other dots than the list's $dots: $(cat "$WORK/out")" >&2
        exit 1
    }
    echo "$OUT/$name.plimbora: $dots dots, level $level"
    made=$((made + 1))
done <"$LIST"
echo "$made puzzles made"
