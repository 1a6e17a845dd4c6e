#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the program must say so in one line and end with a non-zero
# status, not abort inside Qt: with no display variable at all, and with DISPLAY
# or WAYLAND_DISPLAY naming a server that is not there.
# usage: e2e_no_display.sh PROGRAM
set -uo pipefail
PROGRAM=${1:?usage: e2e_no_display.sh PROGRAM}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/plimbora-nodisplay.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

# A display number with no X server behind it: no socket, no lock file.
absent=90
while [ -e "/tmp/.X11-unix/X$absent" ] || [ -e "/tmp/.X$absent-lock" ]; do
    absent=$((absent + 1))
done

# A UTF-8 locale, as every desktop session sets one: Qt 6.8 and later warn on
# standard error under any other, whatever the tester's own locale.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

failed=0
check() {
    local what=$1 status lines
    shift
    timeout 20 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$PROGRAM" >"$WORK/out" 2>"$WORK/err"
    status=$?
    lines=$(wc -l <"$WORK/err")
    if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && grep -q '^plimbora: .*display' "$WORK/err" && [ ! -s "$WORK/out" ]; then
        echo "$what: exit status 1, stderr: $(cat "$WORK/err")"
    else
        echo "FAILED $what: exit status $status (1 expected), $lines line(s) on stderr (1 expected):"
        cat "$WORK/err"
        failed=1
    fi
}
check "no DISPLAY" -u DISPLAY
check "DISPLAY=:$absent with no X server" DISPLAY=":$absent"
check "WAYLAND_DISPLAY with no compositor" -u DISPLAY WAYLAND_DISPLAY=absent XDG_RUNTIME_DIR="$WORK"
check "neither the compositor nor the X server there" DISPLAY=":$absent" WAYLAND_DISPLAY=absent XDG_RUNTIME_DIR="$WORK"
exit $failed
