// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Makes sure that a program which has decided to end does end. The toolkit's
// teardown after the event loop can hang: Qt's Wayland client (seen with Qt
// 6.8) may stop its event thread just after preparing a read for it, the thread
// leaves without cancelling that read, and the client's other event thread then
// waits in wl_display_read_events for a read that never comes, while the main
// thread waits for that thread. The window is gone, the process stays.
//
// Declared before the QApplication, a watch outlives it. leaving() arms it; if
// the rest of main() and the teardown behind it (the QApplication's destructor)
// have not ended when the patience runs out, the process ends there with the
// status it was leaving with.
class ShutdownWatch {
public:
    explicit ShutdownWatch(std::chrono::milliseconds patience = std::chrono::seconds(3));
    ~ShutdownWatch();
    ShutdownWatch(const ShutdownWatch&) = delete;
    ShutdownWatch& operator=(const ShutdownWatch&) = delete;
    ShutdownWatch(ShutdownWatch&&) = delete;
    ShutdownWatch& operator=(ShutdownWatch&&) = delete;

    // Arms the watch (once) and returns status, for main() to return.
    int leaving(int status);

private:
    std::chrono::milliseconds patience;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread watcher;
};
