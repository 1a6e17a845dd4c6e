# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/play and scripts/test: the Debian packages the game needs,
# installing the missing ones, and configuring and building into build/.
# shellcheck shell=bash

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=$ROOT/build

# To build and run the game.
RUN_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6
    libcanberra-dev libcanberra-pulse sound-theme-freedesktop libxcb1-dev
    fonts-liberation2
)
# Further, to run every test: a real X server with a window manager, a sound
# server with a null sink, screenshot and sound tools, and the desktop validators.
TEST_PACKAGES=(
    xvfb openbox xdotool x11-utils wmctrl imagemagick
    pulseaudio pulseaudio-utils sox
    appstream desktop-file-utils dpkg-dev file
)
# Further, to build the Debian package and check it as a distributor does
# (scripts/check-package): the package's build dependencies, the packaging
# tools, lintian, hardening-check (devscripts) and reuse.
PACKAGE_PACKAGES=(
    build-essential debhelper dpkg-dev pkgconf devscripts lintian reuse
    appstream appstream-util desktop-file-utils
)

log() { printf '%s\n' "$*" >&2; }

# Installs whichever of the given packages are not installed yet.
ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        log "Please install these Debian packages first: ${missing[*]}"
        exit 1
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            log "Please install these packages as root: apt-get install ${missing[*]}"
            exit 1
        fi
        sudo=(sudo)
    fi
    log "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
}

# Configures (once) and builds one of the presets of CMakePresets.json:
# "default" into build/, "asan" into build-asan/.
build_preset() {
    local preset=$1
    (
        cd "$ROOT"
        local dir=build
        [ "$preset" = default ] || dir=build-$preset
        [ -f "$dir/build.ninja" ] || cmake --preset "$preset" >/dev/null
        cmake --build --preset "$preset" --parallel "$(nproc)"
    )
}
