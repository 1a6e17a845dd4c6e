#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's commands on a machine that has never seen the project: a minimal
# Debian root of the given release made with mmdebstrap, a clean clone of the
# committed project copied in, and the commands run there by a new user who may
# use sudo, as on a fresh desktop install.
#
# The play command must install its packages itself, build the game and, with no
# display, end with the game's one-line message and status 1. Then the README's
# install commands must work there too, with no test tool installed.
#
# With --full the root is a desktop's first: the desktop sound stack
# (pipewire-audio) is installed before the project. After the play and install
# commands, the test command must pass there with both sound servers' tests run
# and leave pipewire-audio installed and pulseaudio uninstalled; then the Debian
# package is built and checked as scripts/check-package does (lintian included),
# and installed in a second fresh root. With --deb FILE that package, built
# elsewhere, is installed in a second fresh root, with the box of puzzles
# (plimbora-puzzles_*_all.deb) where it lies beside FILE: apt must pull in
# everything they need, libcanberra included, and the game list the box.
#
# With --prepare it only readies the cache for a later run (the base root, and
# every package the README's commands install there, downloaded), and tests
# nothing: CI starts that beside the work that needs the processor, so that the
# later run waits less on the network and the disk.
#
# With --lint it only runs scripts/lint --only tidy there, as the new user, at
# the lowest priority: CI runs clang-tidy in a Debian 13 root, whose newer
# clang-tidy takes half the time.
#
# With --wait-for FILE (and --full) the test command's tests start once FILE
# exists (PLIMBORA_TEST_WAIT_FOR; its packages and build do not wait): CI has
# them wait until the tests on the machine itself are done, as both listen to
# sound servers in real time.
#
# The user's login sessions in the root get this script's niceness.
#
# usage: tests/freshroot/run.sh RELEASE [--full [--only normal|asan] [--wait-for FILE]] [--deb FILE] [--keep-package DIR] [REVISION]
#        tests/freshroot/run.sh RELEASE --prepare [--full]
#        tests/freshroot/run.sh RELEASE --lint [REVISION]
#   RELEASE   bookworm (Debian 12), trixie (Debian 13), or another suite of the archive
#   --only    with --full: the test command runs that one of its two builds
#   REVISION  default HEAD. Needs root.
#
# The base root of each release and the packages downloaded are kept between
# runs in $PLIMBORA_FRESHROOT_CACHE (default /var/cache/plimbora-freshroot);
# nothing the project sets up is. A run takes the cache's packages as they are
# once its base root is ready (hard links), and gives back at its end what apt
# fetched: runs of one release may go side by side. Each root lives on a tmpfs
# in its own mount and process namespaces: its files, mounts and processes end
# with it even when this script is killed, and the small work folder on disk is
# removed on every exit.
set -euo pipefail

SCRIPT=$(readlink -f "${BASH_SOURCE[0]}")
SOURCE=$(cd "$(dirname "$SCRIPT")/../.." && pwd)
CACHE=${PLIMBORA_FRESHROOT_CACHE:-/var/cache/plimbora-freshroot}
USER_NAME=newcomer
# A base root older than this is made again, so that it stays close to the archive.
BASE_MAX_AGE_DAYS=7
EXPECTED="plimbora: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set)"

log() { printf 'freshroot: %s\n' "$*"; }
die() { log "FAILED: $*"; exit 1; }
now() { date +%s; }
# Runs a step with its output in LOG and logs how long it took, and the
# processor time (user+system) it used: timed WHAT LOG COMMAND...
timed() {
    local what=$1 output=$2 status=0 TIMEFORMAT="%0R s, %0U+%0S s of processor time"
    shift 2
    { time "$@" >"$output" 2>&1; } 2>"$output.time" || status=$?
    log "time: $what $(cat "$output.time")"
    return "$status"
}

# --- inside the namespaces: $0 --inside WORK BASE REVISION SUITE FULL DEB ONLY PREPARE LINT DEBS
if [ "${1:-}" = --inside ]; then
    WORK=$2 BASE=$3 REVISION=$4 SUITE=$5 FULL=$6 DEB=$7 ONLY=$8 PREPARE=$9 LINT=${10} DEBS=${11}
    mount --make-rprivate /

    # new_root DIR: the base root unpacked on a tmpfs at DIR, with the system's
    # file systems and the package cache mounted in.
    new_root() {
        local dir=$1
        mkdir "$dir"
        mount -t tmpfs -o mode=755 plimbora-freshroot "$dir"
        tar -C "$dir" -xf "$BASE"
        cp /etc/resolv.conf "$dir/etc/resolv.conf"
        # As the installer writes it: sudo looks the machine's own name up.
        printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n' "$(hostname)" >"$dir/etc/hosts"
        mount --rbind /dev "$dir/dev"
        mount -t proc proc "$dir/proc"
        mount -t sysfs sysfs "$dir/sys"
        mount -t tmpfs tmpfs "$dir/tmp"
        mount --bind "$DEBS" "$dir/var/cache/apt/archives"
    }
    as_root_in() { chroot "$ROOTFS" env DEBIAN_FRONTEND=noninteractive "$@"; }
    # The user's login session is a scheduling group of its own: it gets this
    # script's niceness, as a whole.
    as_user() {
        chroot "$ROOTFS" runuser --login "$USER_NAME" -c "echo $(nice) >/proc/self/autogroup 2>/dev/null; $1"
    }

    # install_deb FILE: the package installed with apt in a second fresh root,
    # with the box of puzzles (plimbora-puzzles) that it suggests where that
    # package lies beside it; apt must find everything it needs, libcanberra
    # included, which the game opens itself rather than through the dynamic loader.
    install_deb() {
        local deb=$1 started puzzles file files=() listed
        started=$(now)
        ROOTFS=$WORK/debroot
        new_root "$ROOTFS"
        puzzles=$(compgen -G "$(dirname "$deb")/plimbora-puzzles_*_all.deb" | head -n 1 || true)
        for file in "$deb" ${puzzles:+"$puzzles"}; do
            cp "$file" "$ROOTFS/tmp/"
            files+=("/tmp/$(basename "$file")")
        done
        { as_root_in apt-get update -q && as_root_in apt-get install -y -q "${files[@]}"; } \
            >"$WORK/deb.log" 2>&1 || { tail -n 20 "$WORK/deb.log" | sed 's/^/  | /'; die "apt-get install ${files[*]##*/} fails"; }
        as_root_in env -u DISPLAY -u WAYLAND_DISPLAY /usr/games/plimbora --version >"$WORK/version.log" 2>&1 ||
            die "the installed game does not answer --version: $(cat "$WORK/version.log")"
        if [ -n "$puzzles" ]; then
            listed=$(as_root_in env -u DISPLAY -u WAYLAND_DISPLAY /usr/games/plimbora --list 2>&1) ||
                die "the installed game does not answer --list: $listed"
            grep -q "^/usr/share/plimbora/puzzles/.*\.plimbora"$'\t' <<<"$listed" ||
                die "the installed game does not list the box of puzzles: $listed"
            log "the installed game lists $(grep -c "^/usr/share/plimbora/puzzles/" <<<"$listed") puzzles of $(basename "$puzzles")"
        fi
        # Read whole first: grep -q leaves at the first match, and under pipefail
        # the writer's SIGPIPE would fail the check.
        grep -q 'libcanberra\.so\.0 ' <<<"$(as_root_in ldconfig -p)" ||
            die "the package does not bring libcanberra.so.0, which the game opens for its sound"
        log "apt-get install of $(basename "$deb") in a fresh $SUITE root: $(head -n 1 "$WORK/version.log")"
        log "time: apt-get install of the package in a fresh root $(($(now) - started)) s"
    }

    ROOTFS=$WORK/root
    new_root "$ROOTFS"
    if [ "$PREPARE" = 1 ]; then
        # Each group on its own, as apt would install it later: pulseaudio
        # conflicts with pipewire-audio. A name the lists mark "NAME?" is taken
        # only where the archive has it, as scripts/common.sh does. A download that fails here
        # only means the later run fetches it itself.
        as_root_in apt-get update -q >"$WORK/prepare.log" 2>&1 || die "apt-get update fails: $(tail -n 3 "$WORK/prepare.log")"
        while read -r -a group; do
            wanted=()
            for name in "${group[@]}"; do
                if [[ $name == *\? ]]; then
                    name=${name%\?}
                    as_root_in apt-cache show --no-all-versions "$name" </dev/null >/dev/null 2>&1 || continue
                fi
                wanted+=("$name")
            done
            as_root_in apt-get install -y -q --download-only "${wanted[@]}" </dev/null >>"$WORK/prepare.log" 2>&1 ||
                log "could not download all of: ${wanted[*]}"
        done <"$PACKAGE_GROUPS"
        log "downloaded: $(find "$DEBS" -name '*.deb' | wc -l) packages in $DEBS"
        exit 0
    fi
    chroot "$ROOTFS" useradd --create-home --shell /bin/bash "$USER_NAME"
    echo "$USER_NAME ALL=(ALL:ALL) NOPASSWD: ALL" >"$ROOTFS/etc/sudoers.d/$USER_NAME"
    chmod 440 "$ROOTFS/etc/sudoers.d/$USER_NAME"
    HOME_DIR=$ROOTFS/home/$USER_NAME
    if [ "$FULL" = 1 ]; then
        # The desktop came first, with its sound stack; the user's package lists are there.
        desktop() { as_root_in apt-get update -q && as_root_in apt-get install -y -q pipewire-audio; }
        timed "installing pipewire-audio first" "$WORK/desktop.log" desktop || { tail -n 20 "$WORK/desktop.log" | sed 's/^/  | /'; die "cannot install pipewire-audio"; }
    fi
    git clone --quiet --no-checkout --no-hardlinks "$SOURCE" "$HOME_DIR/plimbora"
    git -C "$HOME_DIR/plimbora" -c advice.detachedHead=false checkout --quiet "$REVISION"
    chroot "$ROOTFS" chown -R "$USER_NAME:$USER_NAME" "/home/$USER_NAME/plimbora"
    log "clean clone of ${REVISION:0:12} for a new user, $USER_NAME, in a fresh $SUITE root"

    if [ "$LINT" = 1 ]; then
        timed "scripts/lint --only tidy" "$WORK/lint.log" as_user "cd ~/plimbora && scripts/lint --only tidy" ||
            { sed 's/^/  | /' "$WORK/lint.log"; die "scripts/lint --only tidy has findings or failed"; }
        sed -n 's/^== /  | /p' "$WORK/lint.log"
        exit 0
    fi

    # The play command as the new user types it, in a login shell without a display.
    status=0
    timed "scripts/play" "$WORK/play.log" as_user "cd ~/plimbora && scripts/play" || status=$?

    last=$(tail -n 1 "$WORK/play.log")
    if [ "$status" -ne 1 ] || [ "$last" != "$EXPECTED" ]; then
        log "scripts/play ended with status $status, last line: $last"
        tail -n 30 "$WORK/play.log" | sed 's/^/  | /'
        die "expected status 1 and \"$EXPECTED\""
    fi
    [ -x "$HOME_DIR/plimbora/build/plimbora" ] || die "the game was not built"
    cues=0
    for cue in "$HOME_DIR"/plimbora/build/files/sounds/*.wav; do
        if [ -s "$cue" ]; then cues=$((cues + 1)); fi
    done
    [ "$cues" -eq 12 ] || die "$cues of the 12 sound cues were made"
    [ ! -e "$HOME_DIR/plimbora/build/tests" ] || die "the play command built the tests"
    if [ -n "$(find "$HOME_DIR/plimbora/build/test-support" -name '*.o' -print -quit 2>/dev/null)" ]; then
        die "the play command built the tests' helpers"
    fi
    # The login shell sets no locale here: Qt 6.8's tools (rcc) and the game warn
    # on standard error under a locale that is not UTF-8, unless the scripts
    # give them one.
    if grep -m 1 'Detected locale' "$WORK/play.log" >"$WORK/locale.log"; then
        die "Qt warned of the locale during the play command: $(cat "$WORK/locale.log")"
    fi
    log "scripts/play installed its packages, built the game and said: $last (status 1)"

    # The README's install commands, on the same machine without any test tool.
    for tool in desktop-file-validate appstreamcli; do
        ! chroot "$ROOTFS" sh -c "command -v $tool" >/dev/null || die "$tool is installed in the fresh root"
    done
    install="cmake --preset play && cmake --build --preset play && cmake --install build --prefix ~/installed"
    timed "the README's install commands" "$WORK/install.log" as_user "cd ~/plimbora && { $install; }" ||
        { tail -n 20 "$WORK/install.log" | sed 's/^/  | /'; die "the README's install commands fail"; }
    for file in libexec/plimbora/plimbora libexec/plimbora/files/sounds/harpup.wav \
        share/applications/io.github.plimbora.plimbora.desktop \
        share/icons/hicolor/48x48/apps/io.github.plimbora.plimbora.png \
        bin/plimbora-maker share/applications/io.github.plimbora.maker.desktop \
        share/metainfo/io.github.plimbora.maker.metainfo.xml \
        share/icons/hicolor/48x48/apps/io.github.plimbora.maker.png; do
        [ -s "$HOME_DIR/installed/$file" ] || die "the install commands did not install $file"
    done
    log "the README's install commands built and installed the game without the test tools"

    if [ "$FULL" = 1 ]; then
        # The test command, as CI runs it: any compiler warning fails it. With
        # --wait-for, its tests wait for their turn (its packages and build do
        # not): a file in the root appears once FILE exists outside.
        turn=
        if [ -n "$WAIT_FOR" ]; then
            turn=/run/plimbora-test-turn
            (until [ -e "$WAIT_FOR" ]; do sleep 2; done; touch "$ROOTFS$turn") &
        fi
        set +e
        timed "scripts/test${ONLY:+ --only $ONLY}" "$WORK/test.log" \
            as_user "cd ~/plimbora && PLIMBORA_WERROR=ON ${turn:+PLIMBORA_TEST_WAIT_FOR=$turn }scripts/test${ONLY:+ --only $ONLY}"
        status=$?
        set -e
        grep -E '^(pulseaudio would|Installing:|Not installing|== Waited)|tests passed|tests failed|\*\*\*Failed|\(Failed\)|Timeout' \
            "$WORK/test.log" | sed 's/^/  | /'
        # The slowest tests, which set how long this step takes.
        sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) \.* *Passed +([0-9.]+) sec$/\2 s  \1/p' "$WORK/test.log" |
            sort -rn | head -n 8 | sed 's/^/  | slowest: /'
        if [ "$status" -ne 0 ]; then
            cp "$WORK/test.log" "$CACHE/last-test.log"
            die "scripts/test failed (status $status); its output: $CACHE/last-test.log"
        fi
        builds=2
        [ -z "$ONLY" ] || builds=1
        for run in "e2e_play_pulseaudio" "e2e_play_pipewire"; do
            [ "$(grep -c "Test *#[0-9]*: $run \.* *Passed" "$WORK/test.log")" -eq "$builds" ] ||
                die "$run did not pass in each build that ran"
        done
        chroot "$ROOTFS" dpkg-query -W -f='${Status}' pipewire-audio 2>/dev/null | grep -q 'install ok installed' ||
            die "pipewire-audio is no longer installed after scripts/test"
        ! chroot "$ROOTFS" dpkg-query -W -f='${Status}' pulseaudio 2>/dev/null | grep -q 'install ok installed' ||
            die "scripts/test installed pulseaudio over pipewire-audio"
        log "scripts/test${ONLY:+ --only $ONLY} passed beside pipewire-audio, both sound servers' whole-program tests in each build, and left it installed"

        timed "scripts/check-package" "$WORK/package.log" \
            as_user "cd ~/plimbora && scripts/check-package --keep ~/package" || { tail -n 30 "$WORK/package.log" | sed 's/^/  | /'; die "scripts/check-package fails"; }
        grep -E '^lintian: ' "$WORK/package.log" | sed 's/^/  | /'
        DEB=$(echo "$HOME_DIR"/package/plimbora_*.deb)
        [ -f "$DEB" ] || die "scripts/check-package kept no package"
        if [ -n "${KEEP_PACKAGE:-}" ]; then
            cp "$HOME_DIR"/package/plimbora_* "$HOME_DIR"/package/plimbora-puzzles_* "$KEEP_PACKAGE"/
            log "the package built here is in $KEEP_PACKAGE"
        fi
    fi
    if [ -n "$DEB" ]; then
        install_deb "$DEB"
    fi
    exit 0
fi

# --- outside
usage() { log "usage: tests/freshroot/run.sh RELEASE [--full [--only normal|asan] [--wait-for FILE]] [--deb FILE] [--keep-package DIR] [REVISION] | RELEASE --prepare [--full] | RELEASE --lint [REVISION]"; exit 2; }
ARGS=("$@")
SUITE=${1:-}
[[ $SUITE =~ ^[a-z]+$ ]] || usage
shift
FULL=0 DEB="" KEEP_PACKAGE="" REVISION="" ONLY="" PREPARE=0 LINT=0 WAIT_FOR=""
while [ $# -gt 0 ]; do
    case $1 in
    --full) FULL=1 ;;
    --prepare) PREPARE=1 ;;
    --lint) LINT=1 ;;
    --only) ONLY=${2:-}; [[ $ONLY =~ ^(normal|asan)$ ]] || usage; shift ;;
    --wait-for) WAIT_FOR=$(readlink -m "${2:?--wait-for needs a file}"); shift ;;
    --deb) DEB=$(readlink -f "${2:?--deb needs a file}") && [ -f "$DEB" ] || die "no package $2"; shift ;;
    --keep-package) KEEP_PACKAGE=$(readlink -f "${2:?--keep-package needs a directory}"); mkdir -p "$KEEP_PACKAGE"; shift ;;
    -*) usage ;;
    *) [ -z "$REVISION" ] || usage; REVISION=$1 ;;
    esac
    shift
done
REVISION=$(git -C "$SOURCE" rev-parse "${REVISION:-HEAD}")
[ -z "$ONLY$WAIT_FOR" ] || [ "$FULL" = 1 ] || usage
[ "$PREPARE" = 0 ] || [ -z "$DEB$KEEP_PACKAGE$ONLY" ] || usage
if [ "$LINT" = 1 ] && { [ "$FULL$PREPARE" != 00 ] || [ -n "$DEB$KEEP_PACKAGE" ]; }; then usage; fi
if [ "$(id -u)" -ne 0 ]; then
    exec sudo -- "$SCRIPT" "${ARGS[@]}"
fi
for tool in mmdebstrap unshare chroot git tar flock; do
    command -v "$tool" >/dev/null || die "$tool is not installed"
done

WORK="" JOB="" RUN_DEBS=""
cleanup() {
    local status=$?
    trap - EXIT INT TERM
    set +e
    # unshare itself ignores SIGTERM and SIGINT; killing its child, the first
    # process of the new process namespace, ends every process in there, and the
    # mounts (the roots' tmpfs among them) go with the last of them.
    if [ -n "$JOB" ] && kill -0 "$JOB" 2>/dev/null; then
        pkill -KILL -P "$JOB" 2>/dev/null
        wait "$JOB" 2>/dev/null
    fi
    if [ -n "$WORK" ] && [ -d "$WORK" ]; then
        rm -rf --one-file-system "$WORK"
    fi
    if [ -n "$RUN_DEBS" ] && [ -d "$RUN_DEBS" ]; then
        # What apt fetched in the root goes to the cache, for the next run.
        if flock -w 600 9; then
            for deb in "$RUN_DEBS"/*.deb; do
                [ ! -e "$deb" ] || [ -e "$CACHE/debs-$SUITE/${deb##*/}" ] || ln "$deb" "$CACHE/debs-$SUITE/"
            done
        fi
        rm -rf --one-file-system "$RUN_DEBS"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'log "interrupted"; exit 130' INT TERM

# One run of a release at a time writes its cache (the base root, prepared
# packages); other runs of it wait until they have their links to the packages.
mkdir -p "$CACHE/debs-$SUITE" "$CACHE/sources-$SUITE"
exec 9>"$CACHE/lock-$SUITE"
flock 9

# The Debian archive as this machine's apt reaches it, with its own sources
# files (without third-party ones), each turned to the wanted release.
HOST_SUITE=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$HOST_SUITE" ] || die "no VERSION_CODENAME in /etc/os-release"
SOURCES=()
rm -f "$CACHE/sources-$SUITE"/*
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && grep -q '/debian' "$file" || continue
    copy=$CACHE/sources-$SUITE/$(basename "$file")
    sed -E "/^(Suites:|deb(-src)? )/ s/\b$HOST_SUITE\b/$SUITE/g" "$file" >"$copy"
    SOURCES+=("$copy")
done
[ ${#SOURCES[@]} -gt 0 ] || die "no Debian archive in /etc/apt/sources.list(.d)"

started=$(now)
BASE=$CACHE/base-$SUITE.tar
if [ -f "$BASE" ] && [ -z "$(find "$BASE" -mtime +"$BASE_MAX_AGE_DAYS")" ]; then
    log "base root: $BASE (cached)"
else
    log "base root: making $BASE with mmdebstrap"
    rm -rf "$BASE.new"
    # minbase, plus what a desktop install has for its first user: sudo.
    # shellcheck disable=SC2016 # "$1" is for mmdebstrap's hook shell
    mmdebstrap --mode=root --variant=minbase --format=tar --include=sudo,passwd \
        --setup-hook='mkdir -p "$1"/var/cache/apt/archives' \
        --setup-hook="sync-in $CACHE/debs-$SUITE /var/cache/apt/archives" \
        --customize-hook="sync-out /var/cache/apt/archives $CACHE/debs-$SUITE" \
        "$SUITE" "$BASE.new" "${SOURCES[@]}" >"$CACHE/mmdebstrap-$SUITE.log" 2>&1 ||
        die "mmdebstrap failed: $(tail -5 "$CACHE/mmdebstrap-$SUITE.log")"
    mv "$BASE.new" "$BASE"
fi
log "time: base root $(($(now) - started)) s"
DEBS=$CACHE/debs-$SUITE
if [ "$PREPARE" = 0 ]; then
    # The packages as the cache holds them now, linked rather than copied: apt
    # in the root adds to its own folder, never to the cache, and the cache is
    # free from here on for the release's other runs, which CI runs side by
    # side (apt's lock file and partial downloads stay out: each root has its own).
    RUN_DEBS=$(mktemp -d "$CACHE/run-debs-$SUITE.XXXXXX")
    find "$DEBS" -maxdepth 1 -name '*.deb' -exec cp -l -t "$RUN_DEBS" {} +
    mkdir "$RUN_DEBS/partial"
    DEBS=$RUN_DEBS
    flock -u 9
fi

WORK=$(mktemp -d /tmp/plimbora-freshroot.XXXXXX)
PACKAGE_GROUPS=$WORK/package-groups
if [ "$PREPARE" = 1 ]; then
    # What the README's commands install in the root, as scripts/common.sh lists it.
    # shellcheck disable=SC2016 # expanded by the inner shell
    bash -c 'source "$1/scripts/common.sh"
        echo "${BUILD_PACKAGES[*]} ${RUN_PACKAGES[*]}"
        if [ "$2" = 1 ]; then
            echo pipewire-audio
            echo "${TEST_PACKAGES[*]} " | sed "s/\bpulseaudio //"
            echo "${PACKAGE_PACKAGES[*]}"
            echo pulseaudio
            # CI runs clang-tidy in a root of this release too (--lint).
            echo "${LINT_TIDY_PACKAGES[*]}"
        fi' _ "$SOURCE" "$FULL" >"$PACKAGE_GROUPS"
fi
export CACHE USER_NAME KEEP_PACKAGE PACKAGE_GROUPS WAIT_FOR
unshare --mount --pid --fork --kill-child -- "$SCRIPT" --inside "$WORK" "$BASE" "$REVISION" "$SUITE" "$FULL" "$DEB" "$ONLY" "$PREPARE" "$LINT" "$DEBS" &
JOB=$!
status=0
wait "$JOB" || status=$?
JOB=""
[ "$status" -eq 0 ] || exit "$status"
log "time: in all $(($(now) - started)) s ($SUITE$([ "$FULL" = 0 ] || echo ", full")$([ "$PREPARE" = 0 ] || echo ", prepared")$([ "$LINT" = 0 ] || echo ", lint"))"
