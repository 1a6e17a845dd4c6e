#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sets the volume that the sound server keeps for a media role, as a desktop's
volume settings do (GNOME's "System Sounds" slider writes the role "event"):
through the stream-restore extension of the Pulse protocol, on the server named
by PULSE_SERVER.

usage: streamrestore.py ROLE VOLUME    (VOLUME: 0 to 1, as the slider shows it)
"""
import sys

import pulsectl


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    role, volume = sys.argv[1], float(sys.argv[2])
    entry = pulsectl.PulseExtStreamRestoreInfo(
        "sink-input-by-media-role:" + role,
        volume=pulsectl.PulseVolumeInfo(volume, 1),
        mute=False,
    )
    with pulsectl.Pulse("plimbora-tests") as pulse:
        pulse.stream_restore_write(entry, mode="replace", apply_immediately=True)


if __name__ == "__main__":
    main()
