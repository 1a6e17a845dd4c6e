#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the speech benchmark against a private sound server with a null sink and
# a private speech-dispatcher (with its espeak-ng module) that speaks to it.
# Usage: bench/speech/run.sh [build directory]   (default: build)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
cmake --build "$build" --target plimbora-speechbench >/dev/null

source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/desktop.sh"
desktop_begin speechbench
need_tools parec speech-dispatcher
start_sound "${PLIMBORA_SOUND_SERVER:-pulseaudio}"
start_speech_dispatcher
"$build/plimbora-speechbench" plimbora_null
