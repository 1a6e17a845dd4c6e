// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the game and into the bare window alike (LD_PRELOAD), so that
// both are measured the same way and the game's own code is left as shipped.
// It watches for the first paint of a top-level window and then, by
// PLIMBORA_BENCH_MODE:
//   start:  prints "frame <ms> loaded <ms> app <ms>" (CLOCK_MONOTONIC) once that frame has
//           been flushed, and exits: the frame, the moment the libraries were loaded and
//           relocated, and the moment the application object was constructed;
//   memory: clicks the dot labels lbl_2, lbl_3, ... in turn if there are any (one
//           whole figure), lets the cues play, prints "peak_kb <VmHWM>" and exits;
//           with PLIMBORA_BENCH_SMAPS set to a file name, copies /proc/self/smaps
//           there first, and /proc/self/status beside it (FILE.status), for
//           bench/memorymap.sh to say where the memory went.
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double loadedAt = 0; // when the dynamic loader ran this library's constructors
double appAt = 0;    // when the QApplication was constructed

[[gnu::constructor]] void noteLoaded()
{
    loadedAt = monotonicMs();
}

long peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void copySmaps()
{
    const QString target = qEnvironmentVariable("PLIMBORA_BENCH_SMAPS");
    if (target.isEmpty())
        return;
    for (const QString& name : {QStringLiteral("smaps"), QStringLiteral("status")}) {
        QFile in(QStringLiteral("/proc/self/") + name);
        QFile out(name == QLatin1String("smaps") ? target : target + QStringLiteral(".status"));
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(in.readAll());
    }
}

void clickAll(QWidget* window)
{
    for (int i = 2;; ++i) {
        auto* label = window->findChild<QWidget*>(QStringLiteral("lbl_%1").arg(i));
        if (!label)
            break;
        const QPointF pos(label->width() / 2.0, label->height() / 2.0);
        const QPointF global = label->mapToGlobal(pos);
        QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(label, &press);
        QCoreApplication::sendEvent(label, &release);
        QCoreApplication::processEvents();
    }
}

class FrameWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (seen || event->type() != QEvent::Paint || !watched->isWidgetType() ||
            !static_cast<QWidget*>(watched)->isWindow())
            return false;
        seen = true;
        QWidget* window = static_cast<QWidget*>(watched);
        // Queued, so that it runs once this paint has been flushed to the screen.
        QTimer::singleShot(0, qApp, [window] {
            if (qgetenv("PLIMBORA_BENCH_MODE") == "memory") {
                clickAll(window);
                QTimer::singleShot(800, qApp, [] {
                    copySmaps();
                    std::printf("peak_kb %ld\n", peakKb());
                    std::fflush(stdout);
                    _exit(0);
                });
                return;
            }
            std::printf("frame %.3f loaded %.3f app %.3f\n", monotonicMs(), loadedAt, appAt);
            std::fflush(stdout);
            _exit(0);
        });
        return false;
    }

private:
    bool seen = false;
};

void watchFirstFrame()
{
    appAt = monotonicMs();
    if (!qEnvironmentVariableIsEmpty("PLIMBORA_BENCH_MODE"))
        qApp->installEventFilter(new FrameWatch(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstFrame)
