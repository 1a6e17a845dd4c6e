// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The speech module: Qt TextToSpeech with its speech-dispatcher engine, the
// desktop's own speech service, the one screen readers use. Built as a library
// of its own so that a game that does not speak never loads Qt TextToSpeech.

#include "speechengine.h"

#include <QTextToSpeech>
#include <QVoice>

#include <memory>

namespace {

// The engine that reaches speech-dispatcher (Debian's qt6-speech-speechd-plugin).
constexpr char kEngine[] = "speechd";
// A little slower than the voice's own pace, for a child who is learning the numbers.
constexpr double kRate = -0.25;

class TextToSpeechEngine final : public SpeechEngine {
public:
    bool open(const QLocale& language, QString* why) override
    {
        if (!QTextToSpeech::availableEngines().contains(QLatin1String(kEngine))) {
            *why = QStringLiteral("Qt has no speech-dispatcher engine (qt6-speech-speechd-plugin)");
            return false;
        }
        speech = std::make_unique<QTextToSpeech>(QLatin1String(kEngine));
        if (speech->state() == QTextToSpeech::Error) {
            *why = QStringLiteral("speech-dispatcher cannot be reached (%1)")
                       .arg(speech->errorString());
            return false;
        }
        QLocale chosen(QLocale::C);
        for (const QLocale& offered : speech->availableLocales()) {
            if (offered.language() != language.language())
                continue;
            // The language's own country where there is a voice for it.
            if (chosen.language() != language.language() ||
                offered.territory() == language.territory())
                chosen = offered;
        }
        if (chosen.language() != language.language()) {
            *why = QStringLiteral("speech-dispatcher has no voice for %1")
                       .arg(QLocale::languageToString(language.language()));
            return false;
        }
        speech->setLocale(chosen);
        speech->setRate(kRate);
        QObject::connect(speech.get(), &QTextToSpeech::errorOccurred, speech.get(),
                         [this](QTextToSpeech::ErrorReason, const QString& text) {
                             failure = text.isEmpty() ? QStringLiteral("speech failed") : text;
                         });
        return true;
    }

    void say(const QString& text) override
    {
        if (speech->state() == QTextToSpeech::Speaking)
            speech->stop(QTextToSpeech::BoundaryHint::Immediate);
        speech->say(text);
        if (speech->state() == QTextToSpeech::Error && failure.isEmpty())
            failure = speech->errorString();
    }

    QString voiceName() const override
    {
        if (!speech)
            return {};
        return QStringLiteral("%1 (%2, speech-dispatcher)")
            .arg(speech->voice().name(), speech->locale().name());
    }

    QString takeFailure() override { return std::exchange(failure, QString()); }

private:
    std::unique_ptr<QTextToSpeech> speech;
    QString failure;
};

} // namespace

extern "C" Q_DECL_EXPORT SpeechEngine* plimbora_create_speech_engine()
{
    return new TextToSpeechEngine;
}
