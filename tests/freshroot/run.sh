#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's play command on a machine that has never seen the project: a
# minimal Debian 12 root made with mmdebstrap, a clean clone of the committed
# project copied in, and scripts/play run there by a new user who may use sudo,
# as on a fresh desktop install. The command must install its packages itself,
# build the game and, with no display, end with the game's one-line message and
# status 1. Then the README's install commands must work there too, with no test
# tool installed.
#
# usage: tests/freshroot/run.sh [REVISION]    (default: HEAD; needs root)
#
# The base root and the downloaded packages are kept between runs in
# $PLIMBORA_FRESHROOT_CACHE (default /var/cache/plimbora-freshroot); nothing the
# project sets up is. The root lives on a tmpfs in its own mount and process
# namespaces: its files, mounts and processes end with it even when this script
# is killed, and the small work folder on disk is removed on every exit.
set -euo pipefail

SCRIPT=$(readlink -f "${BASH_SOURCE[0]}")
SOURCE=$(cd "$(dirname "$SCRIPT")/../.." && pwd)
CACHE=${PLIMBORA_FRESHROOT_CACHE:-/var/cache/plimbora-freshroot}
SUITE=bookworm
USER_NAME=newcomer
# A base root older than this is made again, so that it stays close to the archive.
BASE_MAX_AGE_DAYS=7
EXPECTED="plimbora: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set)"

log() { printf 'freshroot: %s\n' "$*"; }
die() { log "FAILED: $*"; exit 1; }
now() { date +%s; }

# --- inside the namespaces: $0 --inside WORK BASE REVISION
if [ "${1:-}" = --inside ]; then
    WORK=$2 BASE=$3 REVISION=$4
    ROOTFS=$WORK/root
    mount --make-rprivate /
    mkdir "$ROOTFS"
    mount -t tmpfs -o mode=755 plimbora-freshroot "$ROOTFS"
    tar -C "$ROOTFS" -xf "$BASE"
    cp /etc/resolv.conf "$ROOTFS/etc/resolv.conf"
    # As the installer writes it: sudo looks the machine's own name up.
    printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n' "$(hostname)" >"$ROOTFS/etc/hosts"
    chroot "$ROOTFS" useradd --create-home --shell /bin/bash "$USER_NAME"
    echo "$USER_NAME ALL=(ALL:ALL) NOPASSWD: ALL" >"$ROOTFS/etc/sudoers.d/$USER_NAME"
    chmod 440 "$ROOTFS/etc/sudoers.d/$USER_NAME"
    HOME_DIR=$ROOTFS/home/$USER_NAME
    git clone --quiet --no-checkout --no-hardlinks "$SOURCE" "$HOME_DIR/plimbora"
    git -C "$HOME_DIR/plimbora" -c advice.detachedHead=false checkout --quiet "$REVISION"
    chroot "$ROOTFS" chown -R "$USER_NAME:$USER_NAME" "/home/$USER_NAME/plimbora"
    log "clean clone of ${REVISION:0:12} for a new user, $USER_NAME"

    mount --rbind /dev "$ROOTFS/dev"
    mount -t proc proc "$ROOTFS/proc"
    mount -t sysfs sysfs "$ROOTFS/sys"
    mount -t tmpfs tmpfs "$ROOTFS/tmp"
    mount --bind "$CACHE/debs" "$ROOTFS/var/cache/apt/archives"
    # The play command as the new user types it, in a login shell without a display.
    started=$(now)
    set +e
    chroot "$ROOTFS" runuser --login "$USER_NAME" -c "cd ~/plimbora && scripts/play" >"$WORK/play.log" 2>&1
    status=$?
    set -e
    took=$(($(now) - started))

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
    log "scripts/play installed its packages, built the game and said: $last (status 1) in $took s"

    # The README's install commands, on the same machine without any test tool.
    for tool in desktop-file-validate appstreamcli; do
        ! chroot "$ROOTFS" sh -c "command -v $tool" >/dev/null || die "$tool is installed in the fresh root"
    done
    install="cmake --preset default && cmake --build --preset default && cmake --install build --prefix ~/installed"
    chroot "$ROOTFS" runuser --login "$USER_NAME" -c "cd ~/plimbora && { $install; }" >"$WORK/install.log" 2>&1 ||
        { tail -n 20 "$WORK/install.log" | sed 's/^/  | /'; die "the README's install commands fail"; }
    for file in libexec/plimbora/plimbora libexec/plimbora/files/sounds/harpup.wav \
        share/applications/io.github.plimbora.plimbora.desktop \
        share/icons/hicolor/48x48/apps/io.github.plimbora.plimbora.png; do
        [ -s "$HOME_DIR/installed/$file" ] || die "the install commands did not install $file"
    done
    log "the README's install commands built and installed the game without the test tools"
    exit 0
fi

# --- outside
REVISION=$(git -C "$SOURCE" rev-parse "${1:-HEAD}")
if [ "$(id -u)" -ne 0 ]; then
    exec sudo -- "$SCRIPT" "$@"
fi
for tool in mmdebstrap unshare chroot git tar flock; do
    command -v "$tool" >/dev/null || die "$tool is not installed"
done

WORK="" JOB=""
cleanup() {
    local status=$?
    trap - EXIT INT TERM
    set +e
    # unshare itself ignores SIGTERM and SIGINT; killing its child, the first
    # process of the new process namespace, ends every process in there, and the
    # mounts (the root's tmpfs among them) go with the last of them.
    if [ -n "$JOB" ] && kill -0 "$JOB" 2>/dev/null; then
        pkill -KILL -P "$JOB" 2>/dev/null
        wait "$JOB" 2>/dev/null
    fi
    if [ -n "$WORK" ] && [ -d "$WORK" ]; then
        rm -rf --one-file-system "$WORK"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'log "interrupted"; exit 130' INT TERM

mkdir -p "$CACHE/debs"
exec 9>"$CACHE/lock"
flock 9

# The Debian archive as this machine's apt reaches it: its own sources files,
# without third-party ones.
SOURCES=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && grep -q '/debian' "$file" && SOURCES+=("$file")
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
        --setup-hook="sync-in $CACHE/debs /var/cache/apt/archives" \
        --customize-hook="sync-out /var/cache/apt/archives $CACHE/debs" \
        "$SUITE" "$BASE.new" "${SOURCES[@]}" >"$CACHE/mmdebstrap.log" 2>&1 ||
        die "mmdebstrap failed: $(tail -5 "$CACHE/mmdebstrap.log")"
    mv "$BASE.new" "$BASE"
fi
base_done=$(now)

WORK=$(mktemp -d /tmp/plimbora-freshroot.XXXXXX)
export CACHE USER_NAME
unshare --mount --pid --fork --kill-child -- "$SCRIPT" --inside "$WORK" "$BASE" "$REVISION" &
JOB=$!
status=0
wait "$JOB" || status=$?
JOB=""
[ "$status" -eq 0 ] || exit "$status"
log "time: base root $((base_done - started)) s, in all $(($(now) - started)) s"
