// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the game's sound service answers: the time play() takes on the
// calling thread, and the time from a request to its first samples at the sound
// server's null sink, read back from the sink's monitor with parec. Expects
// PULSE_SERVER to name a server whose null sink is called by the first argument
// (run.sh sets this up).

#include "sound/canberrasoundservice.h"
#include "sound/cuefiles.h"
#include "sound/modulo1.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <time.h>

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRate = 48000;
// A sample this far above silence counts as the cue having started (-60 dBFS).
constexpr int kOnsetLevel = 33;

// Reads the monitor as it arrives and notes when the first loud sample after
// arm() came in, corrected by the samples that followed it in the same chunk.
class MonitorListener {
public:
    explicit MonitorListener(const char* sink)
    {
        const std::string command =
            std::string("parec --device=") + sink +
            ".monitor --raw --format=s16le --rate=48000 --channels=1 --latency-msec=2 2>/dev/null";
        pipe = popen(command.c_str(), "r");
        if (pipe)
            reader = std::thread([this] { run(); });
    }
    ~MonitorListener()
    {
        stop = true;
        if (pipe) {
            reader.join();
            pclose(pipe);
        }
    }
    bool ok() const { return pipe != nullptr; }
    void arm()
    {
        const std::lock_guard lock(mutex);
        onset.reset();
        armed = true;
    }
    std::optional<Clock::time_point> waitForOnset(std::chrono::milliseconds limit)
    {
        const auto end = Clock::now() + limit;
        while (Clock::now() < end) {
            {
                const std::lock_guard lock(mutex);
                if (onset)
                    return onset;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return std::nullopt;
    }

private:
    void run()
    {
        int16_t chunk[96];
        while (!stop) {
            const size_t n = fread(chunk, 2, 96, pipe);
            const auto arrival = Clock::now();
            if (n == 0)
                break;
            const std::lock_guard lock(mutex);
            if (!armed || onset)
                continue;
            for (size_t i = 0; i < n; ++i) {
                if (std::abs(int(chunk[i])) > kOnsetLevel) {
                    onset = arrival - std::chrono::microseconds((n - i) * 1000000 / kRate);
                    armed = false;
                    break;
                }
            }
        }
    }

    FILE* pipe = nullptr;
    std::thread reader;
    std::atomic<bool> stop = false;
    std::mutex mutex;
    bool armed = false;
    std::optional<Clock::time_point> onset;
};

struct Summary {
    double median = 0, worst = 0, best = 0;
};

Summary summarise(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back(), v.front()};
}

// CPU time of the calling thread: what play() itself costs, without the time the
// scheduler gives to the woken worker or to other processes meanwhile.
double threadCpuUs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

double msSince(Clock::time_point t, Clock::time_point now)
{
    return std::chrono::duration<double, std::milli>(now - t).count();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const char* sink = argc > 1 ? argv[1] : "plimbora_null";
    // The step cue, the one heard most.
    const QString cue = QDir(Modulo1::SoundDirectory())
                            .filePath(QString::fromLatin1(CueFiles::kStep.data(),
                                                          qsizetype(CueFiles::kStep.size())));
    constexpr int kRequests = 50;

    MonitorListener monitor(sink);
    if (!monitor.ok()) {
        std::fprintf(stderr, "cannot start parec\n");
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // The very first request of a run, on a service created just before it.
    auto service = std::make_unique<CanberraSoundService>();
    monitor.arm();
    const auto firstAsked = Clock::now();
    service->play(cue);
    const auto firstHeard = monitor.waitForOnset(std::chrono::seconds(3));
    std::printf("first request of a run (service created just before): %s\n",
                firstHeard
                    ? qPrintable(QString::number(msSince(firstAsked, *firstHeard), 'f', 1) + " ms")
                    : "not heard");
    std::this_thread::sleep_for(std::chrono::milliseconds(900));

    std::vector<double> callUs, callCpuUs, latencyMs;
    int lost = 0;
    for (int i = 0; i < kRequests; ++i) {
        monitor.arm();
        const double cpuBefore = threadCpuUs();
        const auto asked = Clock::now();
        service->play(cue);
        const auto returned = Clock::now();
        callCpuUs.push_back(threadCpuUs() - cpuBefore);
        callUs.push_back(std::chrono::duration<double, std::micro>(returned - asked).count());
        if (const auto heard = monitor.waitForOnset(std::chrono::seconds(2)))
            latencyMs.push_back(msSince(asked, *heard));
        else
            ++lost;
        // Let the cue end, so the next onset rises out of silence.
        std::this_thread::sleep_for(std::chrono::milliseconds(900));
    }

    // Back-to-back requests, as when a step cue is cut off by a praise cue.
    std::vector<double> burstUs;
    for (int i = 0; i < 200; ++i) {
        const auto asked = Clock::now();
        service->play(cue);
        burstUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - asked).count());
    }

    const Summary call = summarise(callUs);
    const Summary burst = summarise(burstUs);
    const Summary cpu = summarise(callCpuUs);
    std::printf(
        "play() on the calling thread, %d requests 0.9 s apart: median %.1f us, worst %.1f us\n",
        kRequests, call.median, call.worst);
    std::printf("  of which CPU time of the calling thread: median %.1f us, worst %.1f us\n",
                cpu.median, cpu.worst);
    std::printf(
        "play() on the calling thread, 200 back-to-back requests: median %.1f us, worst %.1f us\n",
        burst.median, burst.worst);
    if (!latencyMs.empty()) {
        const Summary lat = summarise(latencyMs);
        std::printf("request to first samples at the null sink, %zu of %d heard: median %.1f ms, "
                    "best %.1f ms, "
                    "worst %.1f ms (target: median under 40 ms)\n",
                    latencyMs.size(), kRequests, lat.median, lat.best, lat.worst);
    }
    if (lost)
        std::printf("requests not heard within 2 s: %d\n", lost);
    return lost ? 1 : 0;
}
