// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shutdownwatch.h"

#include <cstdlib>
#include <system_error>

ShutdownWatch::ShutdownWatch(std::chrono::milliseconds patience) : patience(patience) {}

ShutdownWatch::~ShutdownWatch()
{
    if (!watcher.joinable())
        return;
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    ended.notify_one();
    watcher.join();
}

int ShutdownWatch::leaving(int status)
{
    if (watcher.joinable())
        return status;
    try {
        watcher = std::thread([this, status] {
            std::unique_lock lock(mutex);
            if (!ended.wait_for(lock, patience, [this] { return done; })) {
                // Nothing is flushed or destroyed: the thread that would do it
                // is stuck, and anything here could wait on what it holds.
                std::_Exit(status);
            }
        });
    } catch (const std::system_error&) {
        // No thread to spare: the teardown goes on unwatched.
    }
    return status;
}
