// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canberrasoundservice.h"

#include "canberralibrary.h"
#include "cuefiles.h"
#include "platform/diagnostics.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

// All cues share one id, so cancelling it stops whatever cue is still playing.
constexpr uint32_t kCueId = 1;
// The game's desktop entry: its file name (the application id) and its Icon= key,
// so that the desktop's mixer shows the cues under the game's name and icon.
constexpr char kApplicationId[] = "io.github.plimbora.plimbora";
constexpr char kIconName[] = "io.github.plimbora.plimbora";
// The cues are a game's sound, with a volume of their own; the alert for a
// missing file is the desktop's alert, at the volume of the system sounds.
constexpr char kCueRole[] = "game";
constexpr char kAlertRole[] = "event";
// How long the destructor waits for the worker before leaving it to finish alone.
constexpr auto kShutdownWait = std::chrono::milliseconds(500);

// The fallback alert when libcanberra cannot play one; QApplication::beep()
// belongs to the user-interface thread and needs a QApplication.
void beepOnUiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(app))
        return;
    QMetaObject::invokeMethod(
        app, [] { QApplication::beep(); }, Qt::QueuedConnection);
}

} // namespace

struct CanberraSoundService::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable stopped;
    // Only the newest request is kept: an older one still waiting would be cut
    // off by it within the same millisecond, so playing it first only adds delay.
    std::optional<QString> pendingPlay;
    QStringList pendingPrepare;
    bool stop = false;
    bool finished = false;

    // Owned and used by the worker thread only.
    const CanberraLibrary* canberra = nullptr;
    ca_context* context = nullptr;
    // Set after a failed connection, so that the log says so once, not per cue.
    bool failing = false;

    void run();
    bool connect();
    void disconnect();
    void playNow(const QString& path);
    int playOnce(const QString& path, bool missing);
    void prepareNow(const QStringList& paths);
};

void CanberraSoundService::Worker::run()
{
    connect();
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stop || pendingPlay || !pendingPrepare.isEmpty(); });
        if (stop)
            break;
        if (pendingPlay) {
            const QString path = *std::exchange(pendingPlay, std::nullopt);
            lock.unlock();
            playNow(path);
            lock.lock();
        } else {
            const QStringList paths = std::exchange(pendingPrepare, {});
            lock.unlock();
            prepareNow(paths);
            lock.lock();
        }
    }
    lock.unlock();
    disconnect();
    lock.lock();
    finished = true;
    stopped.notify_all();
}

// Every request without a connection tries anew: the attempt runs here, never
// on the user-interface thread, and fails at once while no server listens, so
// the first cue asked for once a server is (back) there is heard.
bool CanberraSoundService::Worker::connect()
{
    if (context)
        return true;
    // Opened here, on this thread, when the first cue is prepared or played.
    if (!canberra && !(canberra = CanberraLibrary::instance()))
        return false;
    int result = canberra->create(&context);
    if (result == CA_SUCCESS) {
        canberra->changeProperties(context, {{CA_PROP_APPLICATION_NAME, "Plimbora?"},
                                             {CA_PROP_APPLICATION_ID, kApplicationId},
                                             {CA_PROP_APPLICATION_ICON_NAME, kIconName}});
        result = canberra->open(context);
        if (result == CA_SUCCESS) {
            if (std::exchange(failing, false))
                qCInfo(lcSound, "the sound server is there again");
            return true;
        }
        canberra->destroy(context);
        context = nullptr;
    }
    if (!std::exchange(failing, true))
        qCWarning(lcSound, "cannot reach the sound server (%s); cues stay silent until it is there",
                  canberra->errorText(result));
    return false;
}

void CanberraSoundService::Worker::disconnect()
{
    if (!context)
        return;
    canberra->destroy(context);
    context = nullptr;
}

int CanberraSoundService::Worker::playOnce(const QString& path, bool missing)
{
    canberra->cancel(context, kCueId);
    int result = CA_ERROR_NOTFOUND;
    if (!missing) {
        const QByteArray name = QFile::encodeName(path);
        const QByteArray fileName = QFileInfo(path).fileName().toUtf8();
        const std::string_view title =
            CueFiles::title(std::string_view(fileName.constData(), std::size_t(fileName.size())));
        const std::string titleText(title);
        result = canberra->play(context, kCueId,
                                {{CA_PROP_MEDIA_FILENAME, name.constData()},
                                 {CA_PROP_MEDIA_ROLE, kCueRole},
                                 {CA_PROP_MEDIA_NAME, titleText.c_str()}});
        if (result != CA_SUCCESS)
            qCWarning(lcSound, "cannot play %s (%s)", name.constData(),
                      canberra->errorText(result));
    }
    if (result == CA_ERROR_NOTFOUND) {
        result = canberra->play(context, kCueId,
                                {{CA_PROP_EVENT_ID, "bell"},
                                 {CA_PROP_MEDIA_ROLE, kAlertRole},
                                 {CA_PROP_EVENT_DESCRIPTION, "Sound file not found"}});
        if (result == CA_ERROR_NOTFOUND)
            beepOnUiThread();
    }
    return result;
}

void CanberraSoundService::Worker::playNow(const QString& path)
{
    const bool missing = !QFileInfo::exists(path);
    if (missing)
        qCWarning(lcSound) << "missing sound file" << path;
    if (!connect()) {
        if (missing)
            beepOnUiThread();
        return;
    }
    const int result = playOnce(path, missing);
    // The server went away (restarted, say): reconnect once and try again.
    if (result == CA_ERROR_DISCONNECTED || result == CA_ERROR_STATE) {
        disconnect();
        if (connect())
            playOnce(path, missing);
    }
}

void CanberraSoundService::Worker::prepareNow(const QStringList& paths)
{
    connect();
    // Reading each file once puts it in the page cache, so no first cue waits for the
    // disk. Through one small buffer: the whole of a file in memory would only grow
    // this thread's heap for good.
    char buffer[16 * 1024];
    for (const QString& path : paths) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            while (file.read(buffer, sizeof buffer) > 0) {
            }
    }
}

CanberraSoundService::CanberraSoundService() : worker(std::make_shared<Worker>())
{
    // The thread keeps its own reference, so it may outlive this object if the
    // sound server keeps it busy at shutdown.
    std::thread([w = worker] { w->run(); }).detach();
}

CanberraSoundService::~CanberraSoundService()
{
    std::unique_lock lock(worker->mutex);
    worker->stop = true;
    worker->wake.notify_all();
    worker->stopped.wait_for(lock, kShutdownWait, [this] { return worker->finished; });
}

void CanberraSoundService::play(const QString& path)
{
    {
        const std::lock_guard lock(worker->mutex);
        worker->pendingPlay = path;
    }
    worker->wake.notify_one();
}

void CanberraSoundService::prepare(const QStringList& paths)
{
    {
        const std::lock_guard lock(worker->mutex);
        worker->pendingPrepare += paths;
    }
    worker->wake.notify_one();
}

std::unique_ptr<SoundService> createSystemSoundService()
{
    return std::make_unique<CanberraSoundService>();
}
