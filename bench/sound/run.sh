#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the sound benchmark against a private sound server with a null sink.
# Usage: bench/sound/run.sh [build directory]   (default: build)
set -eu
. "$(dirname "$0")/../../tests/support/processes.sh"
build=$(cd "${1:-build}" && pwd)
cmake --build "$build" --target plimbora-soundbench >/dev/null

work=$(mktemp -d)
unset PULSE_SERVER DBUS_SESSION_BUS_ADDRESS

# PulseAudio, or with PLIMBORA_SOUND_SERVER=pipewire PipeWire and pipewire-pulse.
bash "$(dirname "$0")/../../tests/sound/soundserver.sh" "${PLIMBORA_SOUND_SERVER:-pulseaudio}" "$work" \
    2>"$work/soundserver.log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$work"' EXIT INT TERM

PULSE_SERVER=$(sound_server_address "$server" "$work" "$work/soundserver.log") || exit 1
export PULSE_SERVER HOME="$work/home" XDG_RUNTIME_DIR="$work/run"

"$build/plimbora-soundbench" plimbora_null
