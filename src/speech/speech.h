// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

class SpeechService;

// The game's voice, for the youngest players: it says the numbers and the
// object's name when a classroom turns it on. Until start() it says nothing
// and nothing of it is loaded.
namespace Speech {

// Says text, unless a screen reader is running: the screen reader already
// speaks the dot with the keyboard focus, its state and the game's
// announcements, and two voices at once would drown each other.
void say(const QString& text);

// Opens the desktop's speech service for language, in the background; from now
// on say() speaks. Run once the first window is up: the first frame never waits
// for the speech library.
void start(const QLocale& language);

// The language the game speaks in: the language in effect.
QLocale language();

// The answer of --check-settings: whether the desktop's speech service has a
// voice for language, in one line. Waits for the service.
struct VoiceCheck {
    bool found = false;
    QString text;
};
VoiceCheck checkVoice(const QLocale& language);

// Seam for tests: replaces the service; nullptr restores the game's own (silent
// until start()). Not owned.
void setService(SpeechService* service);
SpeechService& service();
// Seam for tests: what tells whether a screen reader is running; an empty
// function restores the real question to the accessibility bridge.
void setScreenReaderCheck(bool (*running)());

} // namespace Speech
