#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# --help, --version, --list and --check-settings answer on standard output
# before the program looks for a display, so they work with none; any other
# option still leaves the program to look for one (and, here, to say it found
# none), after one line for each setting it cannot read; a puzzle file that
# cannot be played is reported on standard error, display or none; a help text
# that cannot be written is a failure.
# usage: e2e_commandline.sh PROGRAM VERSION
set -uo pipefail
PROGRAM=${1:?usage: e2e_commandline.sh PROGRAM VERSION}
VERSION=${2:?usage: e2e_commandline.sh PROGRAM VERSION}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/plimbora-commandline.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

# A UTF-8 locale, as every desktop session sets one: Qt 6.8 and later warn on
# standard error under any other, whatever the tester's own locale.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# Settings of the test's own, none of the tester's.
mkdir -p "$WORK/etc/plimbora" "$WORK/home"
export XDG_CONFIG_DIRS=$WORK/etc XDG_CONFIG_HOME=$WORK/home
unset QT_LOGGING_RULES

failed=0
# check WHAT STATUS STDOUT-FIRST-LINE STDERR-PATTERN ARGUMENT...
check() {
    local what=$1 want_status=$2 want_first=$3 want_err=$4 status first
    shift 4
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PROGRAM" "$@" >"$WORK/out" 2>"$WORK/err"
    status=$?
    first=$(head -n 1 "$WORK/out")
    # An empty STDERR-PATTERN asks for nothing at all on standard error.
    if [ -n "$want_err" ]; then
        grep -Eq "$want_err" "$WORK/err"
    else
        [ ! -s "$WORK/err" ]
    fi
    local err_ok=$?
    if [ "$status" -eq "$want_status" ] && [ "$first" = "$want_first" ] && [ "$err_ok" -eq 0 ]; then
        echo "$what: exit status $status, first line \"$first\""
    else
        echo "FAILED $what: exit status $status ($want_status expected), first line \"$first\"" \
            "(\"$want_first\" expected), stderr:"
        cat "$WORK/err"
        failed=1
    fi
}
check "--help" 0 "Usage: plimbora [OPTION]... [FILE]" "" --help
check "--version" 0 "plimbora $VERSION" "" --version
check "--version among ignored arguments" 0 "plimbora $VERSION" "" --fullscreen --version extra
check "an unknown option is ignored" 1 "" "^plimbora: .*display" --no-such-option
check "a setting's option still needs a display" 1 "" "^plimbora: .*display" --fullscreen
check "--check-settings with no settings" 0 "No problems." "" --check-settings
printf 'fullscreen=true\nnoquit=maybe\n' >"$WORK/etc/plimbora/plimbora.conf"
check "--check-settings on a bad value" 1 "$WORK/etc/plimbora/plimbora.conf:2: noquit=maybe: not true or false; ignored" "" --check-settings
check "a bad value is one line on stderr, then the game goes on" 1 "" \
    "^plimbora.settings: $WORK/etc/plimbora/plimbora.conf:2: noquit=maybe" --fullscreen
if [ "$(grep -c 'noquit=maybe' "$WORK/err")" -ne 1 ]; then
    echo "FAILED the bad value is not reported exactly once on stderr:"
    cat "$WORK/err"
    failed=1
fi
rm "$WORK/etc/plimbora/plimbora.conf"

# Puzzle folders of the test's own, with one bad file in them.
export XDG_DATA_HOME=$WORK/home XDG_DATA_DIRS=$WORK/system
mkdir -p "$XDG_DATA_HOME/plimbora/puzzles" "$XDG_DATA_DIRS"
echo "not a puzzle" >"$XDG_DATA_HOME/plimbora/puzzles/rotto.plimbora"
check "--list" 0 "The next-puzzle button draws among these 11 puzzles:" "" --list
if grep -q "^$XDG_DATA_HOME/plimbora/puzzles/rotto.plimbora: ." "$WORK/out"; then
    echo "--list: the bad file is listed with its reason"
else
    echo "FAILED --list does not give the bad file's reason:"
    cat "$WORK/out"
    failed=1
fi
mkdir -p "$WORK/la mia città"
echo "not a puzzle" >"$WORK/la mia città/è rotto.plimbora"
check "a bad puzzle file without a display" 1 "" "^plimbora: $WORK/la mia città/è rotto.plimbora: ." \
    "$WORK/la mia città/è rotto.plimbora"
check "a missing puzzle file" 1 "" "^plimbora: $WORK/nessuno.plimbora: ." "$WORK/nessuno.plimbora"
check "Qt's options and their values are no puzzle file" 1 "" "^plimbora: .*display" -style fusion
check "--start's and --puzzles' values are no puzzle file" 1 "" "^plimbora: .*display" \
    --start 3 --puzzles builtin
printf 'start=%s\n' "$WORK/la mia città/è rotto.plimbora" >"$WORK/home/plimbora/plimbora.conf"
check "--check-settings on a start file that is no puzzle" 1 \
    "$WORK/home/plimbora/plimbora.conf:1: start=$WORK/la mia città/è rotto.plimbora: is not a Plimbora puzzle file; ignored" \
    "" --check-settings
check "a start file that is no puzzle does not stop the game" 1 "" "^plimbora: .*display"

# Standard output closed: nothing can be written, so the status says so.
timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY "$PROGRAM" --help >&- 2>/dev/null
status=$?
if [ "$status" -eq 1 ]; then
    echo "--help with standard output closed: exit status 1"
else
    echo "FAILED --help with standard output closed: exit status $status (1 expected)"
    failed=1
fi
exit $failed
