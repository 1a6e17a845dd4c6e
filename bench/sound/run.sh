#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the sound benchmark against a private PulseAudio server with a null sink.
# Usage: bench/sound/run.sh [build directory]   (default: build)
set -eu
build=$(cd "${1:-build}" && pwd)
cmake --build "$build" --target plimbora-soundbench >/dev/null

work=$(mktemp -d)
mkdir -m 700 "$work/run"
mkdir "$work/home"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
unset PULSE_SERVER DBUS_SESSION_BUS_ADDRESS

pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no \
    --realtime=no --high-priority=no --log-target=stderr --log-level=error \
    --load="module-null-sink sink_name=plimbora_null rate=48000 norewinds=1" \
    --load="module-native-protocol-unix socket=$work/run/native auth-anonymous=1" 2>"$work/pulseaudio.log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$work"' EXIT INT TERM

export PULSE_SERVER="unix:$work/run/native"
tries=0
until pactl info >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then
        echo "pulseaudio did not start:" >&2
        cat "$work/pulseaudio.log" >&2
        exit 1
    fi
    sleep 0.1
done

"$build/plimbora-soundbench" plimbora_null
