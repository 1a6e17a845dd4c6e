// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canberralibrary.h"

#include "platform/diagnostics.h"

#include <QByteArray>

#include <dlfcn.h>

namespace {

// The library's run-time name in Debian's libcanberra0 (the package depends on it).
constexpr char kLibraryName[] = "libcanberra.so.0";

// The dynamic loader's last error, cleared: glibc keeps the message for the
// thread until it is asked again, and the sound thread may still be running
// when the program ends.
QByteArray takeLoaderError()
{
    QByteArray reason = dlerror();
    dlerror();
    return reason;
}

template <typename Function> bool find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        qCWarning(lcSound, "cannot use the sound library (%s)", takeLoaderError().constData());
    return function != nullptr;
}

} // namespace

const CanberraLibrary* CanberraLibrary::instance()
{
    // A function-local static is built once, by the first thread to get here.
    static const CanberraLibrary* const loaded = []() -> const CanberraLibrary* {
        void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            qCWarning(lcSound, "cannot load the sound library (%s); cues stay silent",
                      takeLoaderError().constData());
            return nullptr;
        }
        // Kept for the life of the program, as a library linked in would be:
        // its threads and the sound server's client must not be unloaded.
        static CanberraLibrary functions;
        if (!functions.resolve(library)) {
            dlclose(library);
            return nullptr;
        }
        return &functions;
    }();
    return loaded;
}

bool CanberraLibrary::resolve(void* library)
{
    return find(library, "ca_context_create", contextCreate) &&
           find(library, "ca_context_destroy", contextDestroy) &&
           find(library, "ca_context_open", contextOpen) &&
           find(library, "ca_context_cancel", contextCancel) &&
           find(library, "ca_context_change_props_full", contextChangePropsFull) &&
           find(library, "ca_context_play_full", contextPlayFull) &&
           find(library, "ca_proplist_create", proplistCreate) &&
           find(library, "ca_proplist_destroy", proplistDestroy) &&
           find(library, "ca_proplist_sets", proplistSets) &&
           find(library, "ca_strerror", strerror);
}

int CanberraLibrary::withProperties(Properties properties, auto&& call) const
{
    ca_proplist* list = nullptr;
    int result = proplistCreate(&list);
    if (result != CA_SUCCESS)
        return result;
    for (const auto& [key, value] : properties)
        if ((result = proplistSets(list, key, value)) != CA_SUCCESS)
            break;
    if (result == CA_SUCCESS)
        result = call(list);
    proplistDestroy(list);
    return result;
}

int CanberraLibrary::changeProperties(ca_context* context, Properties properties) const
{
    return withProperties(properties,
                          [&](ca_proplist* list) { return contextChangePropsFull(context, list); });
}

int CanberraLibrary::play(ca_context* context, uint32_t id, Properties properties) const
{
    return withProperties(properties, [&](ca_proplist* list) {
        return contextPlayFull(context, id, list, nullptr, nullptr);
    });
}
