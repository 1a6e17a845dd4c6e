# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shell helpers shared by the whole-program tests and the benchmarks, which start
# servers of their own (X, a window manager or compositor, a sound server) and
# must stop every one of them again. POSIX sh, so that sh and bash scripts can
# both source it (local is not POSIX, but dash and bash both have it).
# shellcheck disable=SC3043
# shellcheck shell=sh

# stop_pid PID: stops one of our own processes, politely, then for good after
# five seconds, and reaps it. An empty PID or a process already gone is fine.
stop_pid() {
    local pid="$1" tries=0
    [ -n "$pid" ] || return 0
    if kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid" 2>/dev/null
        while [ "$tries" -lt 50 ] && kill -0 "$pid" 2>/dev/null; do
            sleep 0.1
            tries=$((tries + 1))
        done
        kill -KILL "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null
    return 0
}

# sound_server_address PID DIR LOG: waits up to 30 s for the private sound
# server that tests/sound/soundserver.sh runs as PID in DIR, and prints the value
# for PULSE_SERVER. When the server dies or does not get ready in time, prints
# the end of its LOG to standard error and returns 1.
sound_server_address() {
    local pid="$1" dir="$2" log="$3" tries=0
    until [ -s "$dir/ready" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt 300 ] || ! kill -0 "$pid" 2>/dev/null; then
            echo "the sound server did not start:" >&2
            tail -n 20 "$log" >&2
            return 1
        fi
        sleep 0.1
    done
    cat "$dir/ready"
}
