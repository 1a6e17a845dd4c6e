// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Sets the volume that the sound server keeps for a media role, as a desktop's
// volume settings do (GNOME's "System Sounds" slider writes the role "event"):
// through the stream-restore extension of the Pulse protocol, on the server
// named by PULSE_SERVER. Written against libpulse itself, so that the tests need
// no client library that would bring the PulseAudio daemon in with it.
//
// usage: plimbora-streamrestore ROLE VOLUME   (VOLUME: 0 to 1, as the slider shows it)

#include <pulse/ext-stream-restore.h>
#include <pulse/pulseaudio.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Request {
    pa_ext_stream_restore_info entry{};
    bool done = false;
    bool succeeded = false;
};

void written(pa_context* /*context*/, int success, void* userdata)
{
    auto* request = static_cast<Request*>(userdata);
    request->succeeded = success != 0;
    request->done = true;
}

void stateChanged(pa_context* context, void* userdata)
{
    auto* request = static_cast<Request*>(userdata);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        if (pa_operation* operation = pa_ext_stream_restore_write(
                context, PA_UPDATE_REPLACE, &request->entry, 1, 1, written, request))
            pa_operation_unref(operation);
        else
            request->done = true;
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        request->done = true;
        break;
    default:
        break;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ROLE VOLUME\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    const double volume = std::strtod(argv[2], &end);
    if (end == argv[2] || *end != '\0' || !(volume >= 0.0 && volume <= 1.0)) {
        std::fprintf(stderr, "%s: the volume must be a number from 0 to 1\n", argv[0]);
        return 2;
    }
    const std::string name = std::string("sink-input-by-media-role:") + argv[1];

    Request request;
    request.entry.name = name.c_str();
    pa_channel_map_init_mono(&request.entry.channel_map);
    pa_cvolume_set(&request.entry.volume, 1,
                   static_cast<pa_volume_t>(std::lround(volume * PA_VOLUME_NORM)));
    request.entry.mute = 0;

    pa_mainloop* loop = pa_mainloop_new();
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "plimbora-tests");
    pa_context_set_state_callback(context, stateChanged, &request);
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        request.done = true;
    while (!request.done && pa_mainloop_iterate(loop, 1, nullptr) >= 0) {
    }
    if (!request.succeeded)
        std::fprintf(stderr, "%s: %s\n", argv[0], pa_strerror(pa_context_errno(context)));
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_mainloop_free(loop);
    return request.succeeded ? 0 : 1;
}
