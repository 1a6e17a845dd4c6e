#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the sound benchmark against a private sound server with a null sink.
# Usage: bench/sound/run.sh [build directory]   (default: build)
set -eu
build=$(cd "${1:-build}" && pwd)
cmake --build "$build" --target plimbora-soundbench >/dev/null

work=$(mktemp -d)
unset PULSE_SERVER DBUS_SESSION_BUS_ADDRESS

# PulseAudio, or with PLIMBORA_SOUND_SERVER=pipewire PipeWire and pipewire-pulse.
bash "$(dirname "$0")/../../tests/sound/soundserver.sh" "${PLIMBORA_SOUND_SERVER:-pulseaudio}" "$work" \
    2>"$work/soundserver.log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$work"' EXIT INT TERM

tries=0
until [ -s "$work/ready" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$server" 2>/dev/null; then
        echo "the sound server did not start:" >&2
        cat "$work/soundserver.log" >&2
        exit 1
    fi
    sleep 0.1
done
PULSE_SERVER=$(cat "$work/ready")
export PULSE_SERVER HOME="$work/home" XDG_RUNTIME_DIR="$work/run"

"$build/plimbora-soundbench" plimbora_null
