// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech.h"

#include "platform/language.h"
#include "silentspeechservice.h"
#include "systemspeechservice.h"

#include <QAccessible>
#include <QCoreApplication>

#include <memory>

namespace {

SpeechService* injected = nullptr;
bool (*screenReaderCheck)() = nullptr;

// Made by start(), kept for the rest of the run.
std::unique_ptr<SpeechService>& speechSystemService()
{
    static std::unique_ptr<SpeechService> service;
    return service;
}

QString moduleDirectory()
{
    return QCoreApplication::applicationDirPath();
}

bool screenReaderRunning()
{
    // Qt's accessibility bridge is active while the desktop's accessibility
    // bus says a screen reader (or another assistive technology) is there.
    return screenReaderCheck ? screenReaderCheck() : QAccessible::isActive();
}

} // namespace

namespace Speech {

void say(const QString& text)
{
    if (text.isEmpty() || screenReaderRunning())
        return;
    service().say(text);
}

void start(const QLocale& language)
{
    std::unique_ptr<SpeechService>& service = speechSystemService();
    if (service)
        return;
    service = std::make_unique<SystemSpeechService>(moduleDirectory(), language);
    // Ended with the application, while its event dispatching still works.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { speechSystemService().reset(); });
}

QLocale language()
{
    return QLocale(Language::current());
}

VoiceCheck checkVoice(const QLocale& language)
{
    // The command line is answered before the game makes its application
    // object; Qt TextToSpeech and the program's directory need one.
    std::unique_ptr<QCoreApplication> application;
    static int argc = 1;
    static char name[] = "plimbora";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        application = std::make_unique<QCoreApplication>(argc, argv);
    const SystemSpeechService::VoiceCheck check =
        SystemSpeechService::checkVoice(moduleDirectory(), language);
    return {check.found, check.text};
}

void setService(SpeechService* service)
{
    injected = service;
}

SpeechService& service()
{
    static SilentSpeechService silence;
    if (injected)
        return *injected;
    return speechSystemService() ? *speechSystemService() : silence;
}

void setScreenReaderCheck(bool (*running)())
{
    screenReaderCheck = running;
}

} // namespace Speech
