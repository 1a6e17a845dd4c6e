// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "systemspeechservice.h"

#include "platform/diagnostics.h"
#include "speechengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibrary>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <mutex>
#include <optional>

namespace {

// How long the destructor waits for the speech thread before leaving it to end
// with the program.
constexpr unsigned long kShutdownWaitMs = 500;
// A text that has waited this long to be said means the service does not answer.
constexpr qint64 kNoAnswerMs = 3000;

// The module's engine, or null with the reason. The library stays loaded for the
// rest of the run: the speech service's client threads live in it.
std::unique_ptr<SpeechEngine> loadEngine(const QString& directory, QString* why)
{
    const QString path = QDir(directory).filePath(QLatin1String(kSpeechModuleName));
    if (!QFileInfo::exists(path)) {
        *why = QStringLiteral("no speech module (%1)").arg(path);
        return nullptr;
    }
    QLibrary module(path);
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!module.load()) {
        *why = QStringLiteral("cannot load the speech module (%1)").arg(module.errorString());
        return nullptr;
    }
    const auto create = reinterpret_cast<CreateSpeechEngine>(module.resolve(kCreateSpeechEngine));
    if (!create) {
        *why =
            QStringLiteral("the speech module has no %1").arg(QLatin1String(kCreateSpeechEngine));
        return nullptr;
    }
    return std::unique_ptr<SpeechEngine>(create());
}

} // namespace

struct SystemSpeechService::Worker {
    QThread thread;
    // Lives in the thread, and is the receiver of every call made there.
    QObject* context = nullptr;

    std::mutex mutex;
    std::optional<QString> pending; // the newest text not yet said
    QElapsedTimer pendingSince;
    bool ended = false;
    bool silent = false; // said why once; no more lines
    bool stalled = false;

    // Owned and used by the thread only.
    std::unique_ptr<SpeechEngine> engine;

    void open(const QString& directory, const QLocale& language);
    void sayPending();
    void close();
    void giveUp(const QString& why);
};

void SystemSpeechService::Worker::giveUp(const QString& why)
{
    engine.reset();
    const std::lock_guard lock(mutex);
    if (!std::exchange(silent, true))
        qCWarning(lcSpeech).noquote() << why + QStringLiteral("; the game does not speak");
}

void SystemSpeechService::Worker::open(const QString& directory, const QLocale& language)
{
    QString why;
    engine = loadEngine(directory, &why);
    if (engine && !engine->open(language, &why))
        engine.reset();
    if (!engine)
        return giveUp(why);
    qCInfo(lcSpeech).noquote() << "speaking with" << engine->voiceName();
    sayPending();
}

void SystemSpeechService::Worker::sayPending()
{
    std::optional<QString> text;
    {
        const std::lock_guard lock(mutex);
        text = std::exchange(pending, std::nullopt);
    }
    if (!text || !engine)
        return;
    engine->say(*text);
    if (const QString failure = engine->takeFailure(); !failure.isEmpty())
        giveUp(QStringLiteral("the speech service stopped (%1)").arg(failure));
}

void SystemSpeechService::Worker::close()
{
    engine.reset();
    thread.quit();
}

SystemSpeechService::SystemSpeechService(const QString& directory, const QLocale& language)
    : worker(std::make_shared<Worker>())
{
    worker->thread.setObjectName(QStringLiteral("speech"));
    worker->context = new QObject;
    worker->context->moveToThread(&worker->thread);
    QObject::connect(&worker->thread, &QThread::finished, worker->context, &QObject::deleteLater);
    worker->thread.start(QThread::LowPriority);
    QMetaObject::invokeMethod(
        worker->context, [w = worker.get(), directory, language] { w->open(directory, language); },
        Qt::QueuedConnection);
}

SystemSpeechService::~SystemSpeechService()
{
    {
        const std::lock_guard lock(worker->mutex);
        worker->ended = true;
        worker->pending.reset();
    }
    QMetaObject::invokeMethod(
        worker->context, [w = worker.get()] { w->close(); }, Qt::QueuedConnection);
    // A service that hangs keeps the thread: it ends with the program, and the
    // worker it uses is left to it, never destroyed (a running QThread must not be).
    if (!worker->thread.wait(kShutdownWaitMs)) {
        [[maybe_unused]] auto* kept = std::make_unique<std::shared_ptr<Worker>>(worker).release();
    }
}

void SystemSpeechService::say(const QString& text)
{
    bool post = false;
    {
        const std::lock_guard lock(worker->mutex);
        if (worker->ended || worker->silent)
            return;
        post = !worker->pending;
        if (!post && worker->pendingSince.elapsed() > kNoAnswerMs && !worker->stalled) {
            worker->stalled = true;
            qCWarning(lcSpeech, "the speech service does not answer; the game plays on without "
                                "speaking");
        }
        if (post)
            worker->pendingSince.start();
        worker->pending = text;
    }
    if (post)
        QMetaObject::invokeMethod(
            worker->context, [w = worker.get()] { w->sayPending(); }, Qt::QueuedConnection);
}

SystemSpeechService::VoiceCheck SystemSpeechService::checkVoice(const QString& directory,
                                                                const QLocale& language)
{
    QString why;
    std::unique_ptr<SpeechEngine> engine = loadEngine(directory, &why);
    if (engine && engine->open(language, &why))
        return {true, engine->voiceName()};
    return {false, why};
}
