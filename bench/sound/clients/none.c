/* SPDX-FileCopyrightText: 2026 The Plimbora developers
 * SPDX-License-Identifier: GPL-3.0-or-later */
/* The same process with no sound client: makes the tone, waits, prints its peak. */
#include "peak.h"
#include <unistd.h>

int main(void)
{
    static short tone[kToneFrames];
    make_tone(tone);
    usleep(300000);
    printf("%ld\n", peak_kb());
    return 0;
}
