# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/play and scripts/test: the Debian packages the game needs,
# installing the missing ones, and configuring and building into build/.
# shellcheck shell=bash disable=SC2034 # the lists are read by the scripts that source this file

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=$ROOT/build

# What the game needs at run time: Qt's SVG and Wayland platform plugins, the
# sound backend and alert sound behind libcanberra, the font of its screens.
RUN_PACKAGES=(
    libqt6svg6 qt6-wayland
    libcanberra-pulse sound-theme-freedesktop
    fonts-liberation2
)
# What building the game needs.
BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libcanberra-dev libxcb1-dev
)
# Further, to run every test: X and Wayland servers with a window manager, both
# sound servers (PulseAudio, and PipeWire with WirePlumber and its Pulse server on
# a session bus) with a null sink, screenshot and sound tools, the desktop
# validators, mmdebstrap for the fresh-machine check, and the accessibility bus
# with an AT-SPI client for Python (the screen-reader test).
TEST_PACKAGES=(
    xvfb openbox xdotool x11-utils wmctrl imagemagick weston
    pulseaudio pulseaudio-utils sox
    pipewire pipewire-pulse wireplumber dbus-daemon dbus-bin
    at-spi2-core python3-gi gir1.2-atspi-2.0
    appstream desktop-file-utils dpkg-dev file
    git mmdebstrap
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

# Configures build/ (the "default" preset of CMakePresets.json) once; with
# tests=ON the tests are configured as well.
configure_default() {
    local tests=$1
    (
        cd "$ROOT" || exit 1
        if [ ! -f build/build.ninja ]; then
            cmake --preset default -DBUILD_TESTING="$tests" >/dev/null
        elif [ "$tests" = ON ] && ! grep -q '^BUILD_TESTING:BOOL=ON$' build/CMakeCache.txt; then
            cmake build -DBUILD_TESTING=ON >/dev/null
        fi
    )
}

# Builds the given targets, or all, of a configured preset: "default" into
# build/, "asan" into build-asan/ (configured here when it is not yet).
build_preset() {
    local preset=$1
    shift
    (
        cd "$ROOT" || exit 1
        if [ "$preset" != default ] && [ ! -f "build-$preset/build.ninja" ]; then
            cmake --preset "$preset" >/dev/null
        fi
        local targets=()
        [ $# -eq 0 ] || targets=(--target "$@")
        cmake --build --preset "$preset" --parallel "$(nproc)" "${targets[@]}"
    )
}
