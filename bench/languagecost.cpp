// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What loading a language costs the game, measured where it happens: the
// resident memory and the heap that Language::install adds, with the first
// puzzle's screen open and its texts made, and the time the install takes.
// Prints one line per language.
//
//   languagecost [LANG...]   (default: en fr de es)

#include "platform/language.h"
#include "support/playing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <malloc.h>

namespace {

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

long heapKiB()
{
    return long(mallinfo2().uordblks / 1024);
}

} // namespace

int main(int argc, char* argv[])
{
    mallopt(M_ARENA_MAX, 1);
    QApplication app(argc, argv);
    QStringList languages = QApplication::arguments().mid(1);
    if (languages.isEmpty())
        languages = {"en", "fr", "de", "es"};
    // The game as it stands before a language is chosen: a screen opened and
    // closed, a few times, so that its caches are filled.
    for (int i = 0; i < 3; ++i) {
        openGameScreen(0);
        closeAllScreens();
    }
    for (const QString& language : languages) {
        Language::install(QStringLiteral("it"));
        const long rss = residentKiB(), heap = heapKiB();
        QElapsedTimer timer;
        timer.start();
        Language::install(language);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        // What a screen then asks of the translations.
        openGameScreen(0);
        closeAllScreens();
        std::printf("%s: install %.2f ms; resident %+ld KiB, heap %+ld KiB after a screen in it "
                    "(target < 512 KiB)\n",
                    qPrintable(language), ms, residentKiB() - rss, heapKiB() - heap);
    }
    return 0;
}
