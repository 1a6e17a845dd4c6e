// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <canberra.h>

#include <initializer_list>
#include <utility>

// libcanberra, opened the first time a cue is wanted rather than by the dynamic
// loader at start: the library and the five it needs would otherwise be mapped
// and relocated before the first frame, which plays no sound. Only the
// functions the sound service calls, all safe to call from any one thread at a
// time.
class CanberraLibrary {
public:
    using Properties = std::initializer_list<std::pair<const char*, const char*>>;

    // The library, or null (with the reason in the sound log, once) if it
    // cannot be opened. Opens it on the first call only; safe from any thread.
    static const CanberraLibrary* instance();

    int create(ca_context** context) const { return contextCreate(context); }
    int destroy(ca_context* context) const { return contextDestroy(context); }
    int open(ca_context* context) const { return contextOpen(context); }
    int cancel(ca_context* context, uint32_t id) const { return contextCancel(context, id); }
    const char* errorText(int code) const { return strerror(code); }

    // ca_context_change_props() and ca_context_play(), with the key and value
    // pairs given as a list rather than as variadic arguments.
    int changeProperties(ca_context* context, Properties properties) const;
    int play(ca_context* context, uint32_t id, Properties properties) const;

private:
    CanberraLibrary() = default;
    bool resolve(void* library);
    int withProperties(Properties properties, auto&& call) const;

    int (*contextCreate)(ca_context**) = nullptr;
    int (*contextDestroy)(ca_context*) = nullptr;
    int (*contextOpen)(ca_context*) = nullptr;
    int (*contextCancel)(ca_context*, uint32_t) = nullptr;
    int (*contextChangePropsFull)(ca_context*, ca_proplist*) = nullptr;
    int (*contextPlayFull)(ca_context*, uint32_t, ca_proplist*, ca_finish_callback_t,
                           void*) = nullptr;
    int (*proplistCreate)(ca_proplist**) = nullptr;
    int (*proplistDestroy)(ca_proplist*) = nullptr;
    int (*proplistSets)(ca_proplist*, const char*, const char*) = nullptr;
    const char* (*strerror)(int) = nullptr;
};
