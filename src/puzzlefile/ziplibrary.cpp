// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ziplibrary.h"

#include <QByteArray>

#include <dlfcn.h>

namespace {

// The run-time name of the libzip the program was built against (its SONAME,
// found by the build), so that the functions found match the header used.
constexpr char kLibraryName[] = PLIMBORA_LIBZIP_SONAME;

QString failure; // set once, before instance() returns

template <typename Function> bool find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        failure = QString::fromLocal8Bit(dlerror());
    return function != nullptr;
}

} // namespace

const ZipLibrary* ZipLibrary::instance()
{
    // A function-local static is built once, by the first thread to get here.
    static const ZipLibrary* const loaded = []() -> const ZipLibrary* {
        void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            failure = QString::fromLocal8Bit(dlerror());
            return nullptr;
        }
        // Kept for the life of the program, as a library linked in would be.
        static ZipLibrary functions;
        if (!functions.resolve(library)) {
            dlclose(library);
            return nullptr;
        }
        return &functions;
    }();
    return loaded;
}

QString ZipLibrary::why()
{
    instance();
    return failure.isEmpty() ? QString() : QStringLiteral("the zip library: %1").arg(failure);
}

bool ZipLibrary::resolve(void* library)
{
    return find(library, "zip_error_init", errorInit) &&
           find(library, "zip_error_fini", errorFini) &&
           find(library, "zip_error_strerror", errorText) &&
           find(library, "zip_error_code_zip", errorCode) &&
           find(library, "zip_strerror", archiveErrorText) &&
           find(library, "zip_source_buffer_create", sourceBufferCreate) &&
           find(library, "zip_source_buffer", sourceBuffer) &&
           find(library, "zip_source_free", sourceFree) &&
           find(library, "zip_source_keep", sourceKeep) &&
           find(library, "zip_source_stat", sourceStat) &&
           find(library, "zip_source_open", sourceOpen) &&
           find(library, "zip_source_read", sourceRead) &&
           find(library, "zip_source_close", sourceClose) &&
           find(library, "zip_open_from_source", openFromSource) &&
           find(library, "zip_discard", discard) && find(library, "zip_close", close) &&
           find(library, "zip_get_num_entries", entryCount) &&
           find(library, "zip_get_name", entryName) && find(library, "zip_name_locate", locate) &&
           find(library, "zip_stat_init", statInit) && find(library, "zip_stat_index", statIndex) &&
           find(library, "zip_fopen_index", openIndex) && find(library, "zip_fread", read) &&
           find(library, "zip_fclose", closeFile) && find(library, "zip_file_add", addFile) &&
           find(library, "zip_set_file_compression", setCompression) &&
           find(library, "zip_file_set_mtime", setTime);
}
