#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The hostile-file table (run.sh) and the paint cost of every picture
# (plimbora-paintbench) measured on another Debian release: the base root that
# tests/freshroot/run.sh keeps for it is unpacked on a tmpfs in private mount
# and process namespaces, the build's packages are installed there from the
# same package cache, the committed project is built with the default preset
# (the game, the maker and the paint bench only), and both benchmarks run
# there, with no display and no sound server of any kind.
#
# usage: bench/hostile/in-root.sh [RELEASE [REVISION]]   (default trixie, HEAD; needs root)
#   LIMIT (default 30) is passed on to run.sh.
set -euo pipefail

SCRIPT=$(readlink -f "${BASH_SOURCE[0]}")
SOURCE=$(cd "$(dirname "$SCRIPT")/../.." && pwd)
CACHE=${PLIMBORA_FRESHROOT_CACHE:-/var/cache/plimbora-freshroot}
log() { printf 'in-root: %s\n' "$*" >&2; }
die() { log "FAILED: $*"; exit 1; }

if [ "${1:-}" = --inside ]; then
    WORK=$2 BASE=$3 DEBS=$4 PACKAGES=$5
    ROOTFS=$WORK/root
    mount --make-rprivate /
    mkdir "$ROOTFS"
    mount -t tmpfs -o mode=755 plimbora-bench "$ROOTFS"
    tar -C "$ROOTFS" -xf "$BASE"
    cp /etc/resolv.conf "$ROOTFS/etc/resolv.conf"
    mount --rbind /dev "$ROOTFS/dev"
    mount -t proc proc "$ROOTFS/proc"
    mount -t tmpfs tmpfs "$ROOTFS/tmp"
    mount --bind "$DEBS" "$ROOTFS/var/cache/apt/archives"
    in_root() { chroot "$ROOTFS" env DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 "$@"; }
    {
        in_root apt-get update -q && in_root apt-get install -y -q $PACKAGES
    } >"$WORK/apt.log" 2>&1 || { tail -n 20 "$WORK/apt.log" >&2; die "apt-get install fails"; }
    mkdir "$ROOTFS/src"
    tar -C "$ROOTFS/src" -xf "$WORK/source.tar"
    log "Qt $(in_root sh -c "dpkg-query -W -f='\${Version}' qt6-base-dev") on $(in_root sh -c '. /etc/os-release && echo "$PRETTY_NAME"')"
    {
        in_root sh -c 'cd /src && cmake --preset default -DBUILD_TESTING=OFF &&
            cmake --build --preset default --target plimbora plimbora-maker plimbora-paintbench'
    } >"$WORK/build.log" 2>&1 || { tail -n 30 "$WORK/build.log" >&2; die "the build fails"; }
    log "built; the hostile-file table:"
    in_root env LIMIT="${LIMIT:-30}" /src/bench/hostile/run.sh /src/build
    # The eleven pictures of the box, then every hostile drawing (the regular
    # files: a named pipe would hold the bench), against the limit the reader
    # sets; each its own run, stopped after LIMIT seconds, as the worst of
    # them paint for minutes.
    in_root env LIMIT="${LIMIT:-30}" sh -c 'mkdir -p /tmp/files && python3 /src/bench/hostile/make-files.py /tmp/files >/dev/null 2>&1
        echo; grep -h "kSvgPaintCost =" /src/src/puzzlefile/puzzlelimits.h
        export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/runtime
        mkdir -m 700 -p "$XDG_RUNTIME_DIR"
        /src/build/bench/plimbora-paintbench | head -n 1
        for file in /src/assets/reveal/*.svg /tmp/files/*.svg; do
            [ -f "$file" ] || continue
            status=0
            timeout -k 5 "$LIMIT" /src/build/bench/plimbora-paintbench "$file" >/tmp/row || status=$?
            tail -n +2 /tmp/row
            [ "$status" -eq 0 ] || echo "  stopped after $LIMIT s"
        done'
    exit 0
fi

SUITE=${1:-trixie}
REVISION=$(git -C "$SOURCE" rev-parse "${2:-HEAD}")
[ "$(id -u)" -eq 0 ] || exec sudo -- "$SCRIPT" "$@"
BASE=$CACHE/base-$SUITE.tar
[ -f "$BASE" ] || die "no $BASE: make it with tests/freshroot/run.sh $SUITE --prepare"

WORK="" JOB="" RUN_DEBS=""
cleanup() {
    local status=$?
    trap - EXIT INT TERM
    set +e
    if [ -n "$JOB" ] && kill -0 "$JOB" 2>/dev/null; then
        pkill -KILL -P "$JOB" 2>/dev/null
        wait "$JOB" 2>/dev/null
    fi
    [ -z "$WORK" ] || rm -rf --one-file-system "$WORK"
    if [ -n "$RUN_DEBS" ]; then
        # What apt fetched goes to the cache, for the next run.
        for deb in "$RUN_DEBS"/*.deb; do
            [ ! -e "$deb" ] || [ -e "$CACHE/debs-$SUITE/${deb##*/}" ] || ln "$deb" "$CACHE/debs-$SUITE/"
        done
        rm -rf --one-file-system "$RUN_DEBS"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'log "interrupted"; exit 130' INT TERM

# The cached packages linked, not copied: apt in the root adds to its own folder.
mkdir -p "$CACHE/debs-$SUITE"
RUN_DEBS=$(mktemp -d "$CACHE/run-debs-$SUITE.XXXXXX")
find "$CACHE/debs-$SUITE" -maxdepth 1 -name '*.deb' -exec cp -l -t "$RUN_DEBS" {} +
mkdir "$RUN_DEBS/partial"
WORK=$(mktemp -d /tmp/plimbora-bench-root.XXXXXX)
git -C "$SOURCE" archive --format=tar -o "$WORK/source.tar" "$REVISION"
# The build's and the game's packages as scripts/common.sh lists them (a name
# marked "NAME?" only where the archive has it: both libzip names are tried),
# and what run.sh and make-files.py use.
# shellcheck disable=SC2016 # expanded by the inner shell
PACKAGES=$(bash -c 'source "$1/scripts/common.sh"; echo "${BUILD_PACKAGES[*]} ${RUN_PACKAGES[*]}"' _ "$SOURCE")
PACKAGES=$(printf '%s\n' $PACKAGES | grep -v '^libzip[0-9]?$' | tr '\n' ' ')
PACKAGES="$PACKAGES python3 imagemagick time"
log "revision ${REVISION:0:12} in a fresh $SUITE root"
export LIMIT="${LIMIT:-30}"
unshare --mount --pid --fork --kill-child -- "$SCRIPT" --inside "$WORK" "$BASE" "$RUN_DEBS" "$PACKAGES" &
JOB=$!
status=0
wait "$JOB" || status=$?
JOB=""
exit "$status"
