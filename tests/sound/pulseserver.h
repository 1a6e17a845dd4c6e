// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <vector>

// A private sound server with one null sink, for tests that must hear what the
// game plays: tests/sound/soundserver.sh runs the PulseAudio daemon, or with
// PLIMBORA_SOUND_SERVER=pipewire PipeWire with pipewire-pulse (which mixes in
// floating point and resamples, so a recording is not sample-exact there: the
// tests that compare waveforms expect PulseAudio). It lives in its own runtime
// and home directories, so it never meets a desktop's server, and it dies with
// the test process.
class PulseServer {
public:
    static constexpr int kRate = 48000;

    // The server named by PLIMBORA_SOUND_SERVER, or the one given.
    PulseServer() = default;
    explicit PulseServer(const QString& kind) : serverKind(kind) {}
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Starts the server and waits (bounded) until it answers; on failure the
    // reason is in error().
    // May be called again after stop() or killServers(): the server comes back
    // at the same address.
    bool start();
    void stop();
    // Kills the sound servers at once (SIGKILL), as a crash would, and waits
    // until the script that ran them has cleaned up.
    bool killServers();
    QString error() const { return lastError; }

    // The value of PULSE_SERVER that reaches this server.
    QString address() const;
    // "pulseaudio" or "pipewire", from PLIMBORA_SOUND_SERVER.
    static QString kind();
    QString serverName() const { return serverKind; }
    // Home and runtime directories for clients of this server.
    QString homeDir() const;
    QString runtimeDir() const;

    // Records the null sink's output (mono, kRate) while action runs and for
    // tailMs after it. Returns false, with error() set, if recording failed.
    bool record(const std::function<void()>& action, int tailMs, std::vector<float>& samples);

private:
    QTemporaryDir base;
    QString serverKind = kind();
    QProcess daemon;
    QString lastError;
};
