// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

// What the speech module (a library of its own, loaded only when the game is
// to speak) gives the game: one voice of the desktop's speech service. Every
// call may wait for the service, so all of them are made from one thread that is
// not the user interface's, and that thread runs an event loop.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;

    // Reaches the speech service and picks a voice for language, slow enough for
    // a young child. False, with the reason in one line, where there is no
    // service or no voice for the language.
    virtual bool open(const QLocale& language, QString* why) = 0;
    // Cuts off what is still being said and says text.
    virtual void say(const QString& text) = 0;
    // The voice open() picked, in words, for a report.
    virtual QString voiceName() const = 0;
    // Why the service stopped speaking since the last call, or an empty string.
    virtual QString takeFailure() = 0;
};

// The module's one entry point: a new engine, owned by the caller.
extern "C" {
using CreateSpeechEngine = SpeechEngine* (*)();
}
inline constexpr char kCreateSpeechEngine[] = "plimbora_create_speech_engine";
// The module's file, beside the program's.
inline constexpr char kSpeechModuleName[] = "plimbora-speech.so";
