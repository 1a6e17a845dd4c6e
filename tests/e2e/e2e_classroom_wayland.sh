#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The classroom settings on a Wayland compositor (weston, native Wayland): with
# --fullscreen the window takes the whole output, over weston's panel; with
# --noquit a click on the window's close box leaves it running; either way
# Shift+Ctrl+Escape ends the game with status 0.
#
# usage: e2e_classroom_wayland.sh PROGRAM
set -uo pipefail
# shellcheck disable=SC2034 # STEP is read by desktop.sh's fail

PROGRAM=${1:?usage: e2e_classroom_wayland.sh PROGRAM}
WIDTH=1024 HEIGHT=600

source "$(dirname "${BASH_SOURCE[0]}")/../support/desktop.sh"
desktop_begin "classroom wayland"
need_tools Xvfb weston weston-debug weston-screenshooter xdotool

STEP="starting weston"
start_weston $WIDTH $HEIGHT
ABSENT=$(absent_display)

# The game's top-level views in weston's scene graph, one per line:
# "x0 y0 x1 y1|opaque x0 y0 x1 y1".
toplevels() {
    weston_scene | awk -v pid="$GAME_PID" '
        /^\tView / { keep = $0 ~ "role xdg_toplevel, PID " pid ","; pos = ""; opaque = "" }
        keep && /position:/ { pos = $0 }
        keep && /\[(opaque:|fully opaque)/ { opaque = $0 }
        keep && pos != "" && opaque != "" { print pos "|" opaque; keep = 0 }' | tr -c '0-9|\n' ' '
}
geometry() { toplevels | cut -d'|' -f1 | xargs; }
one_toplevel() { [ "$(toplevels | wc -l)" -eq 1 ]; }
on_weston() { DISPLAY=$XVFB xdotool "$@" || fail "xdotool $* fails"; }
# leave: Shift+Ctrl+Escape over the game's window ends it with status 0.
leave() {
    on_weston mousemove --sync $((WIDTH / 2)) $((HEIGHT / 2))
    on_weston key shift+ctrl+Escape
    await_end "$GAME_PID" 10 || fail "the game is still running 10 s after Shift+Ctrl+Escape"
    ((ENDED_STATUS == 0)) || fail "the game ended with status $ENDED_STATUS: $(tail -3 "$WORK/plimbora.log")"
    [ ! -s "$WORK/plimbora.log" ] || fail "the game printed: $(head -3 "$WORK/plimbora.log")"
}

STEP="full screen"
# A DISPLAY that names no X server: the game must be on Wayland itself.
DISPLAY=:$ABSENT start_game "$PROGRAM" --fullscreen --noquit
wait_until 20 one_toplevel || fail "no window of the game appears: $(tail -3 "$WORK/plimbora.log")"
whole() { [ "$(geometry)" = "0 0 $WIDTH $HEIGHT" ]; }
wait_until 5 whole || fail "the window covers $(geometry), not the whole output 0 0 $WIDTH $HEIGHT"
sleep 0.5
(cd "$WORK" && timeout 10 weston-screenshooter) || fail "weston-screenshooter fails"
leave

STEP="the close box"
DISPLAY=:$ABSENT start_game "$PROGRAM" --noquit
wait_until 20 one_toplevel || fail "no window of the game appears: $(tail -3 "$WORK/plimbora.log")"
# Maximised below the panel; the client area is the opaque part, the title bar
# with its close box above it.
maximised() { read -r _ y0 x1 y1 < <(geometry) && ((y0 > 0 && x1 == WIDTH && y1 == HEIGHT)); }
wait_until 5 maximised || fail "the window covers $(geometry), not the output below the panel"
read -r _ WY0 WX1 _ < <(geometry)
read -r _ CY _ _ < <(toplevels | cut -d'|' -f2 | xargs)
title_bar=$((CY - WY0))
((title_bar > 10)) || fail "the window has no title bar ($title_bar pixels)"
on_weston mousemove --sync $((WX1 - title_bar / 2 - 2)) $((WY0 + title_bar / 2)) click 1
sleep 1.5
kill -0 "$GAME_PID" 2>/dev/null || fail "the close box ended the game"
one_toplevel || fail "the game's window is gone after a click on its close box"
leave

log "full screen over the whole ${WIDTH}x$HEIGHT output; the close box refused; Shift+Ctrl+Escape: status 0, twice"
