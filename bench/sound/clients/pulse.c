/* SPDX-FileCopyrightText: 2026 The Plimbora developers
 * SPDX-License-Identifier: GPL-3.0-or-later */
/* libpulse without libcanberra, in its simplest form: one playback stream, the
 * tone written and drained. */
#include "peak.h"
#include <pulse/simple.h>
#include <unistd.h>

int main(void)
{
    static short tone[kToneFrames];
    const pa_sample_spec spec = {PA_SAMPLE_S16LE, 48000, 1};
    int error = 0;
    pa_simple* stream =
        pa_simple_new(NULL, "clients", PA_STREAM_PLAYBACK, NULL, "cue", &spec, NULL, NULL, &error);
    if (!stream)
        return 1;
    make_tone(tone);
    if (pa_simple_write(stream, tone, sizeof tone, &error) < 0 ||
        pa_simple_drain(stream, &error) < 0)
        return 1;
    usleep(300000);
    printf("%ld\n", peak_kb());
    pa_simple_free(stream);
    return 0;
}
