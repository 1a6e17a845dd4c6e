/* SPDX-FileCopyrightText: 2026 The Plimbora developers
 * SPDX-License-Identifier: GPL-3.0-or-later */
/* PipeWire's own client library: one playback stream on a thread loop, the
 * tone written from its process callback, the peak once it has drained. */
#include "peak.h"
#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>
#include <time.h>
#include <unistd.h>

/* Shared by main and the loop thread. Main holds this loop's lock while it waits, and on_drained
   signals it once the stream has played out. */
static struct pw_thread_loop* loop;
static struct pw_stream* stream;
static short tone[kToneFrames];
/* Tone frames already copied into stream buffers. Only on_process advances it, and main checks
   after the wait that it reached kToneFrames, so all 9600 frames went out. */
static int written;

static void on_process(void* data)
{
    (void)data;
    struct pw_buffer* buffer = pw_stream_dequeue_buffer(stream);
    if (!buffer)
        return;
    struct spa_data* out = &buffer->buffer->datas[0];
    if (!out->data)
        return;
    /* The buffer's size is in bytes, so one mono 16-bit frame takes two. A maxsize of 8192 gives
       4096 frames, and a smaller nonzero request lowers that further. */
    int frames = (int)(out->maxsize / sizeof(short));
    if (buffer->requested && (int)buffer->requested < frames)
        frames = (int)buffer->requested;
    /* Never copy past the tone's end. With 8192 frames written, only 1408 remain, so this last
       buffer is short. */
    if (frames > kToneFrames - written)
        frames = kToneFrames - written;
    memcpy(out->data, tone + written, (size_t)frames * sizeof(short));
    written += frames;
    out->chunk->offset = 0;
    out->chunk->stride = sizeof(short);
    out->chunk->size = (uint32_t)frames * sizeof(short);
    pw_stream_queue_buffer(stream, buffer);
    /* A draining flush once the whole tone is queued makes the stream emit drained when playback
       ends. */
    if (written >= kToneFrames)
        pw_stream_flush(stream, true);
}

static void on_drained(void* data)
{
    (void)data;
    /* Wakes main's timed wait. */
    pw_thread_loop_signal(loop, false);
}

static const struct pw_stream_events events = {PW_VERSION_STREAM_EVENTS, .process = on_process,
                                               .drained = on_drained};

int main(int argc, char** argv)
{
    make_tone(tone);
    pw_init(&argc, &argv);
    loop = pw_thread_loop_new("clients", NULL);
    /* The lock is taken before the thread starts and is held while the stream is built. The timed
       wait releases it while it sleeps. */
    pw_thread_loop_lock(loop);
    pw_thread_loop_start(loop);
    stream =
        pw_stream_new_simple(pw_thread_loop_get_loop(loop), "cue",
                             pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY,
                                               "Playback", PW_KEY_MEDIA_ROLE, "Game", NULL),
                             &events, NULL);
    uint8_t storage[1024];
    struct spa_pod_builder builder = SPA_POD_BUILDER_INIT(storage, sizeof storage);
    const struct spa_pod* params[1] = {spa_format_audio_raw_build(
        &builder, SPA_PARAM_EnumFormat,
        &SPA_AUDIO_INFO_RAW_INIT(.format = SPA_AUDIO_FORMAT_S16, .channels = 1, .rate = 48000))};
    pw_stream_connect(stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
                      PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                          PW_STREAM_FLAG_RT_PROCESS,
                      params, 1);
    struct timespec until;
    clock_gettime(CLOCK_REALTIME, &until);
    /* An absolute deadline three seconds on, on the realtime clock that the timed wait takes. */
    until.tv_sec += 3;
    const int waited = pw_thread_loop_timed_wait_full(loop, &until);
    pw_thread_loop_unlock(loop);
    /* A timeout, or a drain without every frame written, fails the run rather than reporting a
       peak. */
    if (waited != 0 || written < kToneFrames)
        return 1;
    /* The same settling pause as the libpulse client before reading the peak. */
    usleep(300000);
    printf("%ld\n", peak_kb());
    return 0;
}
