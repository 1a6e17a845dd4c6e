/* SPDX-FileCopyrightText: 2026 The Plimbora developers
 * SPDX-License-Identifier: GPL-3.0-or-later */
/* libcanberra, as the game plays a cue: a context opened on the desktop's
 * server, one WAV file played (the tone, written to the path given first),
 * the peak once it has sounded. */
#include "peak.h"
#include <canberra.h>
#include <stdint.h>
#include <unistd.h>

static int write_wav(const char* path)
{
    static short tone[kToneFrames];
    make_tone(tone);
    const uint32_t bytes = sizeof tone, rate = 48000, byteRate = 96000, chunk = 36 + bytes,
                   fmtSize = 16;
    const uint16_t pcm = 1, channels = 1, align = 2, bits = 16;
    FILE* file = fopen(path, "wb");
    if (!file)
        return 0;
    fwrite("RIFF", 1, 4, file);
    fwrite(&chunk, 4, 1, file);
    fwrite("WAVEfmt ", 1, 8, file);
    fwrite(&fmtSize, 4, 1, file);
    fwrite(&pcm, 2, 1, file);
    fwrite(&channels, 2, 1, file);
    fwrite(&rate, 4, 1, file);
    fwrite(&byteRate, 4, 1, file);
    fwrite(&align, 2, 1, file);
    fwrite(&bits, 2, 1, file);
    fwrite("data", 1, 4, file);
    fwrite(&bytes, 4, 1, file);
    fwrite(tone, 1, bytes, file);
    return fclose(file) == 0;
}

int main(int argc, char** argv)
{
    ca_context* context = NULL;
    if (argc != 2 || !write_wav(argv[1]) || ca_context_create(&context) != CA_SUCCESS)
        return 1;
    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "clients", NULL);
    if (ca_context_open(context) != CA_SUCCESS ||
        ca_context_play(context, 1, CA_PROP_MEDIA_FILENAME, argv[1], NULL) != CA_SUCCESS)
        return 1;
    usleep(1500000);
    printf("%ld\n", peak_kb());
    ca_context_destroy(context);
    return 0;
}
