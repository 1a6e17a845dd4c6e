// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speechservice.h"

#include <QLocale>
#include <QString>

#include <memory>

// Speaks through the speech module (speechengine.h), loaded and opened on a
// thread of its own when this object is made: the user-interface thread never
// loads the library, never waits for the speech service, and a service that
// hangs holds only that thread. Only the newest text waits there to be said:
// one that comes while another is still waiting replaces it. Every problem
// (no module, no service, no voice, a service that stops answering) is one line
// under the speech log category, and the game plays on without speaking.
class SystemSpeechService final : public SpeechService {
public:
    // The module in directory, for language.
    SystemSpeechService(const QString& directory, const QLocale& language);
    ~SystemSpeechService() override;

    SystemSpeechService(const SystemSpeechService&) = delete;
    SystemSpeechService& operator=(const SystemSpeechService&) = delete;

    void say(const QString& text) override;

    // For --check-settings: loads the module and opens a voice for language on
    // the calling thread, waiting for the service. The voice found, or why
    // there is none.
    struct VoiceCheck {
        bool found = false;
        QString text;
    };
    static VoiceCheck checkVoice(const QString& directory, const QLocale& language);

private:
    struct Worker;
    std::shared_ptr<Worker> worker;
};
