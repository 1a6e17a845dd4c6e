// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How soon the game's voice says the number of a dot after the click: the
// time from the click on the dot due to the first samples of speech at the
// sound server's null sink, read back from the sink's monitor with parec, over
// 30 clicks, with speech-dispatcher and its espeak-ng module. The cues are
// silenced, so that only speech reaches the sink. Expects PULSE_SERVER to name a
// server whose null sink is called by the first argument, and a speech-dispatcher
// of its own (run.sh sets both up).

#include "app/game.h"
#include "platform/twipslabel.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "sound/modulo1.h"
#include "sound/silentsoundservice.h"
#include "speech/speech.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRate = 48000;
// A sample this far above silence counts as speech (-60 dBFS).
constexpr int kOnsetLevel = 33;
constexpr int kClicks = 30;

// Reads the monitor as it arrives: when the first loud sample after arm() came
// in, and when the sink last carried sound.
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
    std::optional<Clock::time_point> takeOnset()
    {
        const std::lock_guard lock(mutex);
        return onset;
    }
    Clock::time_point lastSound()
    {
        const std::lock_guard lock(mutex);
        return loud;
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
            for (size_t i = 0; i < n; ++i) {
                if (std::abs(int(chunk[i])) <= kOnsetLevel)
                    continue;
                loud = arrival;
                if (armed && !onset) {
                    onset = arrival - std::chrono::microseconds((n - i) * 1000000 / kRate);
                    armed = false;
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
    Clock::time_point loud{};
};

double msSince(Clock::time_point t, Clock::time_point now)
{
    return std::chrono::duration<double, std::milli>(now - t).count();
}

// Handles events until done() or the time is up.
bool waitFor(int milliseconds, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        if (done())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        QThread::usleep(500);
    }
    return done();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* sink = argc > 1 ? argv[1] : "plimbora_null";
    MonitorListener monitor(sink);
    if (!monitor.ok()) {
        std::fprintf(stderr, "cannot start parec\n");
        return 1;
    }
    // Only the voice at the sink.
    SilentSoundService silence;
    Modulo1::setSoundService(&silence);
    GameHelps helps;
    helps.voice = true;
    installGame(helps);
    PuzzleScreen* screen = Screens::open(0);

    // From the start of the service to the first word: the library loaded, the
    // speech service reached, a voice chosen.
    const auto started = Clock::now();
    monitor.arm();
    Speech::start(Speech::language());
    Speech::say(QStringLiteral("pronti"));
    if (!waitFor(10000, [&] { return monitor.takeOnset().has_value(); })) {
        std::fprintf(stderr, "no speech at the sink within 10 s (is speech-dispatcher there?)\n");
        return 1;
    }
    const double firstWord = msSince(started, *monitor.takeOnset());

    std::vector<double> delays;
    int missed = 0;
    while (int(delays.size()) + missed < kClicks) {
        // Silence first, so that each onset is the new number's.
        waitFor(5000, [&] { return msSince(monitor.lastSound(), Clock::now()) > 300; });
        if (screen->dotGame().isComplete())
            screen->RestartBoard();
        TwipsLabel* dot = screen->dotLabels()[std::size_t(screen->dotGame().nextIndex())];
        monitor.arm();
        const auto clicked = Clock::now();
        dot->click();
        if (waitFor(2000, [&] { return monitor.takeOnset().has_value(); }))
            delays.push_back(msSince(clicked, *monitor.takeOnset()));
        else
            ++missed;
    }
    std::sort(delays.begin(), delays.end());
    std::printf("speech service start to first word: %.0f ms\n", firstWord);
    if (delays.empty()) {
        std::printf("click to speech: no click was heard of %d\n", kClicks);
        return 1;
    }
    std::printf("click to speech over %d clicks: median %.0f ms, worst %.0f ms, best %.0f ms "
                "(%d not heard within 2 s)\n",
                int(delays.size()), delays[delays.size() / 2], delays.back(), delays.front(),
                missed);
    screen->close();
    return missed == 0 ? 0 : 1;
}
