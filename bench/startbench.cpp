// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start time and peak memory of three programs run in turn with the firstframe
// library preloaded: from just before exec to the first flushed frame, and the
// peak resident set after one figure. Prints one row of a table, labelled with
// the given description of the fonts installed, and the game's stages on
// standard error. Given a variable, the game is also run with it set, in the
// same rotation, and the two starts of the game are compared on standard error
// (puzzle files installed, say, against none).
//
//   startbench <runs> <firstframe.so> <bare window> <text window> <game> <fonts> [NAME=VALUE]

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Runs the program with the library preloaded in the given mode; returns the
// number on its report line and the moment it was started.
// For a start, the stages follow: libraries loaded, application object constructed.
bool runOnce(const std::string& program, const std::string& library, const char* mode,
             double& value, double& startedAt, double* stages = nullptr,
             const std::string& extra = {})
{
    const std::string extraName = extra.substr(0, extra.find('=') + 1);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 &&
            std::strncmp(*e, "PLIMBORA_BENCH_MODE=", 20) != 0 &&
            (extraName.empty() || std::strncmp(*e, extraName.c_str(), extraName.size()) != 0))
            env.emplace_back(*e);
    if (!extra.empty())
        env.push_back(extra);
    env.push_back("LD_PRELOAD=" + library);
    env.push_back(std::string("PLIMBORA_BENCH_MODE=") + mode);
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    for (std::string& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    startedAt = monotonicMs();
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return false;
    }
    std::string out;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, std::size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const char* key = std::strcmp(mode, "start") == 0 ? "frame " : "peak_kb ";
    const std::size_t at = out.find(key);
    if (at == std::string::npos)
        return false;
    value = std::atof(out.c_str() + at + std::strlen(key));
    if (stages) {
        const std::size_t loaded = out.find("loaded "), app = out.find("app ");
        stages[0] = loaded == std::string::npos ? 0 : std::atof(out.c_str() + loaded + 7);
        stages[1] = app == std::string::npos ? 0 : std::atof(out.c_str() + app + 4);
    }
    return true;
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const std::size_t i =
        std::min(v.size() - 1, std::size_t(std::lround(p * double(v.size() - 1))));
    return v[i];
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 7 && argc != 8) {
        std::fprintf(stderr,
                     "usage: %s <runs> <firstframe.so> <bare window> <text window> <game> <fonts> "
                     "[NAME=VALUE]\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string library = argv[2];
    constexpr int kMaxPrograms = 4; // bare window, window with text, game, game with the variable
    const int kPrograms = argc == 8 ? 4 : 3;
    const std::string programs[kMaxPrograms] = {argv[3], argv[4], argv[5], argv[5]};
    const std::string extras[kMaxPrograms] = {{}, {}, {}, argc == 8 ? argv[7] : ""};
    const char* fonts = argv[6];

    std::vector<double> start[kMaxPrograms], memory[kMaxPrograms], loading[kMaxPrograms],
        constructing[kMaxPrograms];
    double value = 0, startedAt = 0;
    for (int k = 0; k < kPrograms; ++k) // warm the page cache and font caches
        runOnce(programs[k], library, "start", value, startedAt, nullptr, extras[k]);
    for (int r = 0; r < runs; ++r) {
        for (int k = 0; k < kPrograms; ++k) {
            const int which = (r + k) % kPrograms; // rotate the order
            double stages[2] = {0, 0};
            if (!runOnce(programs[which], library, "start", value, startedAt, stages,
                         extras[which])) {
                std::fprintf(stderr, "%s did not report a frame\n", programs[which].c_str());
                return 1;
            }
            start[which].push_back(value - startedAt);
            loading[which].push_back(stages[0] - startedAt);
            constructing[which].push_back(stages[1] - stages[0]);
        }
    }
    for (int r = 0; r < std::max(3, runs / 4); ++r) {
        for (int which = 0; which < kPrograms; ++which) {
            if (!runOnce(programs[which], library, "memory", value, startedAt, nullptr,
                         extras[which])) {
                std::fprintf(stderr, "%s did not report its memory\n", programs[which].c_str());
                return 1;
            }
            memory[which].push_back(value / 1024.0);
        }
    }
    double startMs[kMaxPrograms] = {}, peakMiB[kMaxPrograms] = {};
    for (int k = 0; k < kPrograms; ++k)
        startMs[k] = percentile(start[k], 0.5);
    for (int k = 0; k < kPrograms; ++k)
        peakMiB[k] = percentile(memory[k], 0.5);
    enum { Bare, Text, Game, GameWith };
    // One row of the fonts table: start (median) and peak memory of each program.
    std::printf("| %s | %.1f ms, %.1f MiB | %.1f ms, %.1f MiB | %.1f ms, %.1f MiB | %.2fx start, "
                "%.2fx memory | %.2fx start, %.2fx memory |\n",
                fonts, startMs[Bare], peakMiB[Bare], startMs[Text], peakMiB[Text], startMs[Game],
                peakMiB[Game], startMs[Game] / startMs[Text], peakMiB[Game] / peakMiB[Text],
                startMs[Game] / startMs[Bare], peakMiB[Game] / peakMiB[Bare]);
    // Where the game's start goes, and its spread, on a line of its own.
    std::fprintf(stderr,
                 "  %s: game start 90th percentile %.1f ms (text window %.1f); exec to libraries "
                 "loaded %.1f ms, to QApplication %.1f ms, to first frame %.1f ms\n",
                 fonts, percentile(start[Game], 0.9), percentile(start[Text], 0.9),
                 percentile(loading[Game], 0.5), percentile(constructing[Game], 0.5),
                 startMs[Game] - percentile(loading[Game], 0.5) -
                     percentile(constructing[Game], 0.5));
    if (kPrograms == 4)
        std::fprintf(stderr,
                     "  %s: game start with %s: %.1f ms (90th percentile %.1f), without: %.1f ms "
                     "(%.1f): %.3fx (target <= 1.02x)\n",
                     fonts, extras[GameWith].c_str(), startMs[GameWith],
                     percentile(start[GameWith], 0.9), startMs[Game], percentile(start[Game], 0.9),
                     startMs[GameWith] / startMs[Game]);
    if (kPrograms == 4)
        std::fprintf(stderr,
                     "  %s: game peak memory with %s: %.2f MiB, without: %.2f MiB: %+.0f KiB\n",
                     fonts, extras[GameWith].c_str(), peakMiB[GameWith], peakMiB[Game],
                     (peakMiB[GameWith] - peakMiB[Game]) * 1024);
    return 0;
}
