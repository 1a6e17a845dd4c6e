// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start time and peak memory of two programs run alternately with the
// firstframe library preloaded: from just before exec to the first flushed
// frame, and the peak resident set after one figure. Prints table rows.
//
//   startbench <runs> <firstframe.so> <bare window> <game>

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
             double& value, double& startedAt, double* stages = nullptr)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 &&
            std::strncmp(*e, "PLIMBORA_BENCH_MODE=", 20) != 0)
            env.emplace_back(*e);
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
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <runs> <firstframe.so> <bare window> <game>\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string library = argv[2];
    const std::string programs[2] = {argv[3], argv[4]};

    std::vector<double> start[2], memory[2], loading[2], constructing[2];
    double value = 0, startedAt = 0;
    for (const std::string& program : programs) // warm the page cache and font caches
        runOnce(program, library, "start", value, startedAt);
    for (int r = 0; r < runs; ++r) {
        for (int k = 0; k < 2; ++k) {
            const int which = (r + k) % 2; // alternate the order
            double stages[2] = {0, 0};
            if (!runOnce(programs[which], library, "start", value, startedAt, stages)) {
                std::fprintf(stderr, "%s did not report a frame\n", programs[which].c_str());
                return 1;
            }
            start[which].push_back(value - startedAt);
            loading[which].push_back(stages[0] - startedAt);
            constructing[which].push_back(stages[1] - stages[0]);
        }
    }
    for (int r = 0; r < std::max(3, runs / 4); ++r) {
        for (int which = 0; which < 2; ++which) {
            if (!runOnce(programs[which], library, "memory", value, startedAt)) {
                std::fprintf(stderr, "%s did not report its memory\n", programs[which].c_str());
                return 1;
            }
            memory[which].push_back(value / 1024.0);
        }
    }
    const double bareStart = percentile(start[0], 0.5), gameStart = percentile(start[1], 0.5);
    const double bareMem = percentile(memory[0], 0.5), gameMem = percentile(memory[1], 0.5);
    std::printf("| start to first frame, median of %d (ms) | %.1f | %.1f | %.2fx | <= 1.25x |\n",
                runs, gameStart, bareStart, gameStart / bareStart);
    std::printf("| start, 90th percentile (ms) | %.1f | %.1f | | |\n", percentile(start[1], 0.9),
                percentile(start[0], 0.9));
    std::printf("| of which exec to libraries loaded (ms) | %.1f | %.1f | | |\n",
                percentile(loading[1], 0.5), percentile(loading[0], 0.5));
    std::printf(
        "| of which libraries loaded to QApplication constructed (ms) | %.1f | %.1f | | |\n",
        percentile(constructing[1], 0.5), percentile(constructing[0], 0.5));
    std::printf(
        "| of which QApplication to first frame (ms) | %.1f | %.1f | | |\n",
        percentile(start[1], 0.5) - percentile(loading[1], 0.5) - percentile(constructing[1], 0.5),
        percentile(start[0], 0.5) - percentile(loading[0], 0.5) - percentile(constructing[0], 0.5));
    std::printf(
        "| peak RSS after one figure, median of %zu (MiB) | %.1f | %.1f | %.2fx | <= 1.4x |\n",
        memory[0].size(), gameMem, bareMem, gameMem / bareMem);
    return 0;
}
