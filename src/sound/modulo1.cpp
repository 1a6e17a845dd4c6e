// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modulo1.h"

#include "cuefiles.h"
#include "soundservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <chrono>
#include <thread>

namespace {

SoundService* injectedService = nullptr;
std::function<void(double)> pauseOverride;

SoundService& systemService()
{
    // Created on first use and kept for the rest of the run.
    static const std::unique_ptr<SoundService> service = createSystemSoundService();
    return *service;
}

// Decimal text of a cue number: "3" for 3.0, never "3.0".
QString numberText(double n)
{
    return QString::number(n, 'g', 15);
}

QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The variant the number names: "bene3.wav" for 3. A number with no variant gives
// the name of a file that is not there, which plays as a missing sound.
QString numberedFile(const std::array<std::string_view, 5>& variants, double n)
{
    return fromView(CueFiles::stem(variants[0])) + numberText(n) + QStringLiteral(".wav");
}

void playFile(const QString& fileName)
{
    Modulo1::soundService().play(QDir(Modulo1::SoundDirectory()).filePath(fileName));
}

} // namespace

namespace Modulo1 {

QString SoundDirectory()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("files/sounds"));
}

void PlayWellDoneSound(double n)
{
    playFile(numberedFile(CueFiles::kWellDone, n));
}

void PlayMistakeSound(double n)
{
    playFile(numberedFile(CueFiles::kMistake, n));
}

void PlayStepSound()
{
    playFile(fromView(CueFiles::kStep));
}

void PlayRightAnswerSound()
{
    playFile(fromView(CueFiles::kRightAnswer));
}

void Pause(double hundredths)
{
    if (pauseOverride) {
        pauseOverride(hundredths);
        return;
    }
    if (!(hundredths > 0))
        return;
    // Sleep in the kernel rather than spin: the thread is held just the same, no
    // event is handled, but no processor core burns for the whole second.
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(hundredths / 100.0));
    while (Clock::now() < end)
        std::this_thread::sleep_until(end);
}

void setSoundService(SoundService* service)
{
    injectedService = service;
}

SoundService& soundService()
{
    return injectedService ? *injectedService : systemService();
}

void setPauseFunction(std::function<void(double)> pause)
{
    pauseOverride = std::move(pause);
}

QStringList cueFileNames()
{
    QStringList names;
    for (std::string_view name : CueFiles::kAll)
        names << fromView(name);
    return names;
}

void prepareSounds()
{
    QStringList paths;
    const QDir dir(SoundDirectory());
    for (const QString& name : cueFileNames())
        paths << dir.filePath(name);
    soundService().prepare(paths);
}

} // namespace Modulo1
