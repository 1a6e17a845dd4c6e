// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pulseserver.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <cstring>
#include <sys/prctl.h>

namespace {

// A server left behind by a crashed test would run for ever (it never exits
// when idle), so it is told to end when its parent does.
void endWithParent()
{
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

QProcessEnvironment clientEnvironment(const PulseServer& server)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), server.homeDir());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), server.runtimeDir());
    env.insert(QStringLiteral("PULSE_SERVER"), server.address());
    return env;
}

} // namespace

PulseServer::~PulseServer()
{
    stop();
}

QString PulseServer::homeDir() const
{
    return base.filePath(QStringLiteral("home"));
}

QString PulseServer::runtimeDir() const
{
    return base.filePath(QStringLiteral("run"));
}

QString PulseServer::address() const
{
    return QStringLiteral("unix:") + runtimeDir() + QStringLiteral("/pulse/native");
}

QString PulseServer::kind()
{
    const QString chosen = qEnvironmentVariable("PLIMBORA_SOUND_SERVER");
    return chosen.isEmpty() ? QStringLiteral("pulseaudio") : chosen;
}

bool PulseServer::start()
{
    if (!base.isValid()) {
        lastError = QStringLiteral("cannot create the server's directory");
        return false;
    }
    const QString log = base.filePath(QStringLiteral("soundserver.log"));
    const QString ready = base.filePath(QStringLiteral("ready"));
    daemon.setChildProcessModifier(endWithParent);
    daemon.setStandardOutputFile(log);
    daemon.setStandardErrorFile(log);
    daemon.start(QStringLiteral("bash"),
                 {QStringLiteral(PLIMBORA_SOUNDSERVER_SCRIPT), serverKind, base.path()});
    if (!daemon.waitForStarted(10000)) {
        lastError =
            QStringLiteral("the sound server script does not start: ") + daemon.errorString();
        return false;
    }
    // PipeWire, WirePlumber and a session bus take a few seconds on a busy machine.
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && daemon.state() == QProcess::Running) {
        if (QFileInfo(ready).size() > 0)
            return true;
        QThread::msleep(50);
    }
    QFile output(log);
    output.open(QIODevice::ReadOnly);
    lastError = serverKind + QStringLiteral(" does not answer: ") +
                QString::fromLocal8Bit(output.readAll());
    stop();
    return false;
}

void PulseServer::stop()
{
    if (daemon.state() == QProcess::NotRunning)
        return;
    // The script stops the servers it started.
    daemon.terminate();
    if (!daemon.waitForFinished(15000)) {
        daemon.kill();
        daemon.waitForFinished(5000);
    }
}

bool PulseServer::killServers()
{
    QFile pids(base.filePath(QStringLiteral("pids")));
    if (daemon.state() != QProcess::Running || !pids.open(QIODevice::ReadOnly)) {
        lastError = QStringLiteral("the sound server is not running");
        return false;
    }
    // The session bus of PipeWire's stack is not a sound server: it stays until
    // the script stops it.
    const QStringList servers{QStringLiteral("pulseaudio"), QStringLiteral("pipewire"),
                              QStringLiteral("wireplumber"), QStringLiteral("pipewire-pulse")};
    for (const QByteArray& line : pids.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2 && servers.contains(QString::fromLatin1(fields[0])))
            ::kill(pid_t(fields[1].toLongLong()), SIGKILL);
    }
    if (!daemon.waitForFinished(15000)) {
        lastError = QStringLiteral("the sound server script does not end after the kill");
        return false;
    }
    return true;
}

bool PulseServer::record(const std::function<void()>& action, int tailMs,
                         std::vector<float>& samples)
{
    const QString file = base.filePath(QStringLiteral("recording.raw"));
    QFile::remove(file);
    QProcess parec;
    parec.setProcessEnvironment(clientEnvironment(*this));
    parec.setChildProcessModifier(endWithParent);
    // The output goes to a file, not a pipe: while the test holds its thread in
    // Pause nobody would read a pipe. A short latency keeps the null sink from
    // rendering far ahead, which would hide the start of each cue from the monitor.
    parec.setStandardOutputFile(file);
    parec.start(QStringLiteral("parec"),
                {QStringLiteral("--device=plimbora_null.monitor"), QStringLiteral("--raw"),
                 QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
                 QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
    if (!parec.waitForStarted(10000)) {
        lastError = QStringLiteral("parec does not start: ") + parec.errorString();
        return false;
    }
    const QDeadlineTimer deadline(10000);
    while (QFileInfo(file).size() < 4800 && !deadline.hasExpired() &&
           parec.state() == QProcess::Running)
        QThread::msleep(5);
    if (QFileInfo(file).size() < 4800) {
        lastError = QStringLiteral("parec records nothing: ") +
                    QString::fromLocal8Bit(parec.readAllStandardError());
        return false;
    }
    // Once the recording runs, the sink renders only a few milliseconds ahead;
    // before that it may have rendered far ahead, and a cue started then would
    // reach the monitor late and clipped.
    QThread::msleep(200);
    action();
    QThread::msleep(tailMs);
    parec.terminate();
    if (!parec.waitForFinished(5000)) {
        parec.kill();
        parec.waitForFinished(5000);
    }
    // For a look at what a failing test heard: sox -t raw -r 48000 -e signed -b 16 -c 1 <file>
    // out.wav
    const QString keep = qEnvironmentVariable("PLIMBORA_KEEP_RECORDINGS");
    if (!keep.isEmpty()) {
        static int count = 0;
        QFile::copy(
            file,
            QStringLiteral("%1/recording-%2.raw").arg(keep).arg(++count, 2, 10, QLatin1Char('0')));
    }
    QFile raw(file);
    if (!raw.open(QIODevice::ReadOnly)) {
        lastError = QStringLiteral("cannot read the recording");
        return false;
    }
    const QByteArray bytes = raw.readAll();
    samples.resize(size_t(bytes.size() / 2));
    for (size_t i = 0; i < samples.size(); ++i) {
        int16_t v;
        std::memcpy(&v, bytes.constData() + 2 * i, 2);
        samples[i] = float(v) / 32768.0f;
    }
    return true;
}
