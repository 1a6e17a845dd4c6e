# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/play and scripts/test: the Debian packages the game needs,
# installing the missing ones, and configuring and building into build/.
# shellcheck shell=bash disable=SC2034 # the lists are read by the scripts that source this file

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=$ROOT/build

# Qt 6.8 and later need a UTF-8 locale: under any other they switch to C.UTF-8
# themselves, after a warning on standard error. Where the session sets none (a
# container, env -i), Qt's build tools and the game get C.UTF-8 from the start.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
    export LC_ALL=C.UTF-8
fi

# What the game needs at run time: Qt's SVG library and its Wayland platform
# plugin, libcanberra (which the game opens itself, once it has a window up) with
# its sound backend and alert sound, the font of its screens, Qt's own
# translations (its menus and dialogs in the player's language); for the voice
# (voice=true, loaded only then) Qt TextToSpeech with its speech-dispatcher
# engine, and speech-dispatcher with the espeak-ng voices. A name ending in
# "?" is installed only where the archive offers it.
RUN_PACKAGES=(
    libqt6svg6 qt6-wayland
    libcanberra0 libcanberra-pulse sound-theme-freedesktop
    fonts-liberation2
    libqt6texttospeech6 qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng
    libzip4? libzip5?
    qt6-translations-l10n
)
# What building the game needs; potrace and Boost's headers build the puzzle
# maker (plimbora-maker), which alone links them; Qt's Linguist tools (lrelease,
# and their CMake commands in qt6-tools-dev) build the translations.
BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev qt6-speech-dev libcanberra-dev libxcb1-dev libzip-dev libpng-dev
    qt6-tools-dev qt6-l10n-tools
    libpotrace-dev libboost-dev
)
# Further, to run every test: X and Wayland servers with a window manager, both
# sound servers (PulseAudio, and PipeWire with WirePlumber and its Pulse server on
# a session bus) with a null sink, screenshot and sound tools, libpulse's headers
# for the helper that sets the volume a sound server keeps for a media role, the
# desktop validators, shared-mime-info, xdg-utils and gio (the media type of puzzle
# files, checked after install), mmdebstrap for the fresh-machine check, the
# accessibility bus with an AT-SPI client for Python (the screen-reader test),
# and poppler-utils to read the worksheets the puzzle maker prints (pdfinfo,
# pdftotext, pdftoppm), and openclipart-svg, the drawings of the box of puzzles
# in data/box, a few of which tst_puzzlebox makes again.
TEST_PACKAGES=(
    xvfb openbox xdotool x11-utils wmctrl imagemagick weston
    pulseaudio pulseaudio-utils sox libpulse-dev
    pipewire pipewire-pulse wireplumber dbus-daemon dbus-bin
    at-spi2-core python3-gi gir1.2-atspi-2.0
    appstream desktop-file-utils dpkg-dev file shared-mime-info xdg-utils libglib2.0-bin
    git mmdebstrap poppler-utils openclipart-svg
)
# What the puzzle file reader's fuzz run (tests/fuzz/run.sh, which CI runs)
# needs besides the build's packages: clang with its sanitizer and libFuzzer
# runtime, the release's own version through the packages that follow it (14 on
# Debian 12, 19 on Debian 13).
FUZZ_PACKAGES=(clang libclang-rt-dev)
# What bench/run.sh needs besides the game's build: a private X server, and a
# private sound server of either kind (the PulseAudio daemon, or PipeWire's
# Pulse server with WirePlumber on a session bus), which it chooses itself. The
# tests need all of these too.
BENCH_PACKAGES=(xvfb x11-utils pulseaudio-utils python3 imagemagick time)
BENCH_PIPEWIRE_PACKAGES=(pipewire pipewire-pulse wireplumber dbus-daemon)
# What scripts/lint needs: clang-format; for clang-tidy, besides a build's
# packages, clang-tidy itself, and its version 22 too where the archive has it
# (Debian 13 beside its default 19, Debian 12 through its security updates
# beside its default 14).
LINT_FORMAT_PACKAGES=(clang-format)
LINT_TIDY_PACKAGES=(clang-tidy clang-tidy-22?)
# Further, to build the Debian package and check it as a distributor does
# (scripts/check-package): the package's build dependencies, the packaging
# tools, lintian, hardening-check (devscripts) and reuse.
PACKAGE_PACKAGES=(
    build-essential debhelper dpkg-dev pkgconf devscripts lintian reuse
    appstream appstream-util desktop-file-utils shared-mime-info
)

log() { printf '%s\n' "$*" >&2; }

package_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Whether the archive, as this machine's package lists know it, has the package.
package_offered() {
    apt-cache show --no-all-versions "$1" >/dev/null 2>&1
}

# Runs a command as root: directly, or through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        log "Please run as root: $*"
        exit 1
    fi
}

# Fetches the package lists when the machine has none yet (a fresh install, a
# container); with "fresh", unless they were fetched by this script already.
lists_fetched=0
package_lists() {
    if [ "$lists_fetched" = 0 ] &&
        { [ "${1:-}" = fresh ] || ! compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null; }; then
        as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null
        lists_fetched=1
    fi
}

# Prints the installed packages that installing the given ones would remove,
# as "apt-get -s" (a simulation, no root needed) shows them.
removed_by() {
    apt-get -s -q --no-install-recommends install "$@" 2>/dev/null | sed -n 's/^Remv \([^ ]*\).*/\1/p'
}

# Installs whichever of the given packages are not installed yet; NAME? only
# where the archive offers it. Nothing installed is ever removed or replaced:
# when a package cannot be installed without that, this says which and stops.
ensure_packages() {
    local missing=() pkg
    if ! command -v apt-get >/dev/null 2>&1; then
        for pkg in "$@"; do
            [[ $pkg == *\? ]] || package_installed "$pkg" || missing+=("$pkg")
        done
        [ ${#missing[@]} -eq 0 ] && return 0
        log "Please install these Debian packages first: ${missing[*]}"
        exit 1
    fi
    package_lists
    for pkg in "$@"; do
        if [[ $pkg == *\? ]]; then
            pkg=${pkg%\?}
            package_installed "$pkg" || ! package_offered "$pkg" || missing+=("$pkg")
        else
            package_installed "$pkg" || missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    package_lists fresh
    if [ -n "$(removed_by "${missing[@]}")" ]; then
        local conflicts=() removed
        for pkg in "${missing[@]}"; do
            removed=$(removed_by "$pkg" | tr '\n' ' ')
            [ -z "$removed" ] || conflicts+=("$pkg would remove ${removed% }")
        done
        [ ${#conflicts[@]} -gt 0 ] || conflicts=("together they would remove $(removed_by "${missing[@]}" | tr '\n' ' ')")
        log "Nothing installed, as installing would remove packages: $(IFS=';'; echo "${conflicts[*]}" | sed 's/;/; /g'). Install them yourself, or remove what conflicts."
        exit 1
    fi
    log "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends --no-remove "${missing[@]}" >/dev/null
}

# configure_default TESTS [PRESET]: configures build/ once, with the given preset
# of CMakePresets.json ("default" unless named; "play" for the game alone); with
# TESTS=ON the tests are configured as well, into whatever build/ already holds.
configure_default() {
    local tests=$1 preset=${2:-default}
    (
        cd "$ROOT" || exit 1
        if [ ! -f build/build.ninja ]; then
            cmake --preset "$preset" -DBUILD_TESTING="$tests" >/dev/null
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
