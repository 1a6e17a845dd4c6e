// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <zip.h>

// libzip, opened the first time a puzzle file is read or written rather than by
// the dynamic loader at start: the library and those it needs (libcrypto among
// them, for archives this program never reads) would otherwise be mapped and
// relocated before the first frame, which reads no file. Only the functions the
// puzzle files use, each with libzip's own signature.
class ZipLibrary {
public:
    // The library, or null if it cannot be opened (why() says why). Opens it on
    // the first call only; safe from any thread.
    static const ZipLibrary* instance();
    // Why instance() is null: the loader's message, with the library's name.
    static QString why();

    decltype(&::zip_error_init) errorInit = nullptr;
    decltype(&::zip_error_fini) errorFini = nullptr;
    decltype(&::zip_error_strerror) errorText = nullptr;
    decltype(&::zip_error_code_zip) errorCode = nullptr;
    decltype(&::zip_strerror) archiveErrorText = nullptr;
    decltype(&::zip_source_buffer_create) sourceBufferCreate = nullptr;
    decltype(&::zip_source_buffer) sourceBuffer = nullptr;
    decltype(&::zip_source_free) sourceFree = nullptr;
    decltype(&::zip_source_keep) sourceKeep = nullptr;
    decltype(&::zip_source_stat) sourceStat = nullptr;
    decltype(&::zip_source_open) sourceOpen = nullptr;
    decltype(&::zip_source_read) sourceRead = nullptr;
    decltype(&::zip_source_close) sourceClose = nullptr;
    decltype(&::zip_open_from_source) openFromSource = nullptr;
    decltype(&::zip_discard) discard = nullptr;
    decltype(&::zip_close) close = nullptr;
    decltype(&::zip_get_num_entries) entryCount = nullptr;
    decltype(&::zip_get_name) entryName = nullptr;
    decltype(&::zip_name_locate) locate = nullptr;
    decltype(&::zip_stat_init) statInit = nullptr;
    decltype(&::zip_stat_index) statIndex = nullptr;
    decltype(&::zip_fopen_index) openIndex = nullptr;
    decltype(&::zip_fread) read = nullptr;
    decltype(&::zip_fclose) closeFile = nullptr;
    decltype(&::zip_file_add) addFile = nullptr;
    decltype(&::zip_set_file_compression) setCompression = nullptr;
    decltype(&::zip_file_set_mtime) setTime = nullptr;

private:
    ZipLibrary() = default;
    bool resolve(void* library);
};
