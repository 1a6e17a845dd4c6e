/* SPDX-FileCopyrightText: 2026 The Plimbora developers
 * SPDX-License-Identifier: GPL-3.0-or-later */
/* What the three sound clients share: the process's peak resident set, and a
 * fifth of a second of a 880 Hz tone at 48 kHz, mono, 16 bits. */
#pragma once
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kToneFrames = 9600 };

static long peak_kb(void)
{
    FILE* status = fopen("/proc/self/status", "r");
    char line[256];
    long kb = 0;
    if (!status)
        return 0;
    while (fgets(line, sizeof line, status))
        if (strncmp(line, "VmHWM:", 6) == 0)
            kb = atol(line + 6);
    fclose(status);
    return kb;
}

static void make_tone(short* samples)
{
    for (int i = 0; i < kToneFrames; i++)
        samples[i] = (short)(8000 * sin(i * 2 * M_PI * 880 / 48000.0));
}
