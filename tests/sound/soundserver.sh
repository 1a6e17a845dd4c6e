#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A private sound server with one null sink, for the tests and benchmarks that
# must hear what the game plays: the PulseAudio daemon, or PipeWire with
# WirePlumber and pipewire-pulse on a session bus of their own, as Debian 12's
# desktops run it. Either way clients reach it through the Pulse protocol.
#
# usage: soundserver.sh pulseaudio|pipewire DIR
#
# Runs in the foreground until it gets SIGTERM or SIGINT, then stops everything
# it started. It lives in DIR (run/ is its XDG_RUNTIME_DIR, home/ its HOME), so
# it never meets a desktop's own server. Once the sink is there it writes the
# value for PULSE_SERVER to DIR/ready, and the name and process id of each
# server it started, one a line, to DIR/pids (a test that must kill the sound
# server mid-game reads them); its servers' output goes to DIR/*.log.
# The sink is "plimbora_null" (48 kHz); record it from "plimbora_null.monitor".
# As on a desktop, stream volumes are kept by media role: PulseAudio loads
# module-stream-restore, and pipewire-pulse hands the same requests to WirePlumber.
#
# With PLIMBORA_PULSEAUDIO_ROOT set, the PulseAudio daemon is the one unpacked
# there (dpkg-deb -x of Debian's pulseaudio package, as scripts/test makes it
# where pipewire-audio is installed and pulseaudio would replace it).
set -uo pipefail

KIND=${1:?usage: soundserver.sh pulseaudio|pipewire DIR}
DIR=${2:?usage: soundserver.sh pulseaudio|pipewire DIR}
SINK=plimbora_null
RATE=48000

DIR=$(cd "$DIR" && pwd) || exit 1
RUN=$DIR/run
mkdir -p "$RUN/pulse" "$DIR/home" "$DIR/config"
chmod 700 "$RUN"
rm -f "$DIR/ready" "$DIR/pids"
export HOME=$DIR/home XDG_RUNTIME_DIR=$RUN XDG_CONFIG_HOME=$DIR/config
export PULSE_SERVER=unix:$RUN/pulse/native
unset DBUS_SESSION_BUS_ADDRESS PIPEWIRE_REMOTE PULSE_RUNTIME_PATH

PIDS=()
NAMES=()
say() { printf 'soundserver: %s\n' "$*" >&2; }

stop_all() {
    local i pid n
    # Last started, first stopped.
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
        pid=${PIDS[i]}
        kill -TERM "$pid" 2>/dev/null || continue
        for ((n = 0; n < 50; n++)); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    PIDS=()
    NAMES=()
    rm -f "$DIR/ready" "$DIR/pids"
}
trap 'stop_all; exit 0' TERM INT HUP
trap stop_all EXIT

# start NAME COMMAND...: in the background, its output in DIR/NAME.log.
start() {
    local name=$1
    shift
    "$@" >"$DIR/$name.log" 2>&1 &
    PIDS+=($!)
    NAMES+=("$name")
}

# until_ready SECONDS WHAT COMMAND...: polls COMMAND until it succeeds.
until_ready() {
    local tries=$(($1 * 10)) what=$2
    shift 2
    until "$@" >/dev/null 2>&1; do
        for pid in "${PIDS[@]}"; do
            kill -0 "$pid" 2>/dev/null || { say "$what: a server ended early; see $DIR/*.log"; exit 1; }
        done
        tries=$((tries - 1))
        ((tries > 0)) || { say "$what: no answer; see $DIR/*.log"; exit 1; }
        sleep 0.1
    done
}

case $KIND in
pulseaudio)
    daemon=(pulseaudio)
    if [ -n "${PLIMBORA_PULSEAUDIO_ROOT:-}" ]; then
        unpacked=$PLIMBORA_PULSEAUDIO_ROOT
        modules=$(compgen -G "$unpacked/usr/lib/pulse-*/modules" | head -n 1)
        core=$(compgen -G "$unpacked/usr/lib/*/pulseaudio" | head -n 1)
        [ -x "$unpacked/usr/bin/pulseaudio" ] && [ -n "$modules" ] && [ -n "$core" ] ||
            { say "no PulseAudio daemon unpacked in $unpacked"; exit 1; }
        daemon=(env "LD_LIBRARY_PATH=$core:$modules" "$unpacked/usr/bin/pulseaudio" "--dl-search-path=$modules")
    fi
    command -v "${daemon[0]}" >/dev/null || { say "pulseaudio is not installed"; exit 1; }
    command -v pactl >/dev/null || { say "pactl is not installed"; exit 1; }
    # Its warnings (running as root, no D-Bus) are expected here.
    start pulseaudio "${daemon[@]}" -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no \
        --realtime=no --high-priority=no --log-target=stderr --log-level=warning \
        "--load=module-null-sink sink_name=$SINK rate=$RATE norewinds=1" \
        "--load=module-stream-restore restore_device=false" \
        "--load=module-native-protocol-unix socket=$RUN/pulse/native auth-anonymous=1"
    until_ready 15 pulseaudio pactl info
    ;;
pipewire)
    for tool in dbus-daemon pipewire wireplumber pipewire-pulse pactl; do
        command -v "$tool" >/dev/null || { say "$tool is not installed"; exit 1; }
    done
    bus=unix:path=$RUN/bus
    # A bus of an earlier run in this DIR that was killed leaves its socket behind.
    rm -f "$RUN/bus"
    start dbus dbus-daemon --session --nofork --nopidfile --address="$bus"
    until_ready 10 dbus-daemon test -S "$RUN/bus"
    export DBUS_SESSION_BUS_ADDRESS=$bus
    # So do a killed PipeWire's sockets: waiting for the socket to appear must
    # not be answered by a stale one, or the others would start before it listens.
    rm -f "$RUN/pipewire-0" "$RUN/pipewire-0-manager"
    start pipewire pipewire
    until_ready 10 pipewire test -S "$RUN/pipewire-0"
    start wireplumber wireplumber
    start pipewire-pulse pipewire-pulse
    until_ready 15 pipewire-pulse pactl info
    pactl load-module module-null-sink "sink_name=$SINK" "rate=$RATE" >/dev/null ||
        { say "pipewire-pulse cannot make the null sink"; exit 1; }
    sink_there() { pactl list short sinks | grep -q "^[0-9]*[[:space:]]${SINK}[[:space:]]"; }
    until_ready 10 "the null sink" sink_there
    ;;
*)
    say "unknown sound server: $KIND (pulseaudio or pipewire)"
    exit 2
    ;;
esac

pactl set-default-sink "$SINK" >/dev/null 2>&1
# WirePlumber chooses the default sink itself, a moment later.
is_default() { [ "$(pactl get-default-sink)" = "$SINK" ]; }
until_ready 10 "the default sink" is_default
for i in "${!PIDS[@]}"; do
    printf '%s %s\n' "${NAMES[i]}" "${PIDS[i]}"
done >"$DIR/pids"
printf '%s\n' "$PULSE_SERVER" >"$DIR/ready.new" && mv "$DIR/ready.new" "$DIR/ready"
# Wait for a signal, or for a server to end by itself.
wait -n "${PIDS[@]}"
say "a server ended by itself; see $DIR/*.log"
exit 1
