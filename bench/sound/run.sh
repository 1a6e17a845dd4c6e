#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the sound benchmark against a private sound server with a null sink:
# PulseAudio, or with PLIMBORA_SOUND_SERVER=pipewire PipeWire and pipewire-pulse.
# Usage: bench/sound/run.sh [build directory]   (default: build)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
cmake --build "$build" --target plimbora-soundbench >/dev/null

source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/desktop.sh"
desktop_begin soundbench
start_sound "${PLIMBORA_SOUND_SERVER:-pulseaudio}"
"$build/plimbora-soundbench" plimbora_null
