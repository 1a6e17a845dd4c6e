#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the puzzle maker's table for the drawings kept in the tree: our own
# line drawings, silhouettes and raster scans (tests/maker/drawings), our own
# open-stroke drawings, a picture saved with the SVG 1.0 document type and a
# flat colour picture (bench/maker/drawings), and the game's eleven reveal
# pictures (assets/reveal). Builds what it needs in build/.
# Usage: bench/maker/run.sh [--dots N] [--draw FOLDER]
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
nice cmake --build "$BUILD" --target plimbora-makerbench -j2 >/dev/null
D=$ROOT/tests/maker/drawings
QT_QPA_PLATFORM=offscreen exec "$BUILD/bench/maker/plimbora-makerbench" "$@" \
    "$D/house-line.svg" "$D/fish-line.svg" "$D/rabbit-silhouette.svg" "$D/key-holes.svg" \
    "$D/pear-two-pieces.svg" "$D/giraffe-thin.svg" "$D/star-huge.svg" "$D/sun-rays.svg" \
    "$D/boat-enlarged.png" "$D/cat-face.jpg" "$D/teapot-grey-scan.png" "$D/flower-transparent.png" \
    "$D/dog-open-strokes.svg" "$D/deer-thin-legs.svg" "$ROOT/bench/maker/drawings" \
    "$ROOT/assets/reveal"
