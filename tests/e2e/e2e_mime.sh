#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The media type of puzzle files, as a desktop sees it once the game is
# installed: the installed tree (under a prefix of the test's own) is taken as
# the only system data directory, its MIME and desktop databases are built as
# the package's triggers build them, and then xdg-mime (through gio, as on
# GNOME) names the type of a puzzle file by its name, and by its content alone
# when the name says nothing; the desktop entry that opens it validates and is
# the default application for it.
#
# usage: e2e_mime.sh BUILD_DIRECTORY MAKER
set -uo pipefail
BUILD=${1:?usage: e2e_mime.sh BUILD_DIRECTORY MAKER}
MAKER=${2:?usage: e2e_mime.sh BUILD_DIRECTORY MAKER}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/plimbora-mime.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
fail() {
    echo "mime: FAILED: $*"
    exit 1
}
for tool in xdg-mime gio update-mime-database update-desktop-database desktop-file-validate; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
export LANG=C.UTF-8 LC_ALL=C.UTF-8

PREFIX=$WORK/prefix
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || fail "cmake --install: $(tail -3 "$WORK/install.log")"
SHARE=$PREFIX/share
APP_ID=io.github.plimbora.plimbora
[ -f "$SHARE/mime/packages/$APP_ID.xml" ] || fail "no $SHARE/mime/packages/$APP_ID.xml installed"
[ -f "$SHARE/icons/hicolor/scalable/mimetypes/application-x-plimbora.svg" ] || fail "no icon for the file type installed"
[ -f "$SHARE/icons/hicolor/48x48/mimetypes/application-x-plimbora.png" ] || fail "no 48-pixel icon for the file type installed"
desktop-file-validate "$SHARE/applications/$APP_ID.desktop" || fail "the installed desktop entry does not validate"

# Nothing of this machine's own databases or settings: the base types from the
# system, the game's from the prefix.
mkdir -p "$WORK/home" "$WORK/base/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$WORK/base/mime/packages/"
export HOME=$WORK/home XDG_DATA_HOME=$WORK/home/.local/share XDG_CONFIG_HOME=$WORK/home/.config
export XDG_DATA_DIRS=$SHARE:$WORK/base XDG_CONFIG_DIRS=$WORK/home/xdg XDG_CURRENT_DESKTOP=GNOME
unset DBUS_SESSION_BUS_ADDRESS
update-mime-database "$WORK/base/mime" >/dev/null 2>&1 || fail "cannot build the base MIME database"
update-mime-database "$SHARE/mime" || fail "update-mime-database on the installed tree"
update-desktop-database "$SHARE/applications" || fail "update-desktop-database on the installed tree"

"$MAKER" export 1 -o "$WORK/casa.plimbora" || fail "plimbora-maker cannot export a puzzle"
cp "$WORK/casa.plimbora" "$WORK/senza nome"
cp "$WORK/casa.plimbora" "$WORK/CASA.PLIMBORA"
# A zip of another kind, without a name to tell it by.
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1], "w").writestr("mimetype", "application/zip")' \
    "$WORK/altro archivio" || fail "cannot write a zip"

failed=0
# expect FILE TYPE
expect() {
    local type
    type=$(xdg-mime query filetype "$WORK/$1" 2>&1)
    if [ "$type" = "$2" ]; then
        echo "mime: $1: $type"
    else
        echo "mime: FAILED: $1 is \"$type\", not $2"
        failed=1
    fi
}
expect casa.plimbora application/x-plimbora
expect "senza nome" application/x-plimbora
expect CASA.PLIMBORA application/x-plimbora
expect "altro archivio" application/zip
default=$(xdg-mime query default application/x-plimbora 2>&1)
if [ "$default" = "$APP_ID.desktop" ]; then
    echo "mime: opened by $default"
else
    echo "mime: FAILED: application/x-plimbora is opened by \"$default\", not $APP_ID.desktop"
    failed=1
fi
exit $failed
