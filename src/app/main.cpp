// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/classroom.h"
#include "app/commandline.h"
#include "app/displaychoice.h"
#include "app/game.h"
#include "library/puzzlelibrary.h"
#include "platform/diagnostics.h"
#include "platform/shutdownwatch.h"
#include "settings/settingsreader.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

int main(int argc, char* argv[])
{
    // One heap for every thread. The sound library's threads would otherwise each
    // get a heap of their own, and what they free there stays resident (about
    // 0.2 MB after the first figure); the game's few threads hardly allocate, so
    // sharing costs them nothing.
    mallopt(M_ARENA_MAX, 1);
    Diagnostics::catchPictureWarnings();
    if (int status = 0; handleCommandLine(argc, argv, status))
        return status;
    // Read once, before anything else: what cannot be read is said on standard
    // error, and the game starts all the same.
    const SettingsReading settings = readClassroomSettings(argc, argv);
    logSettingsProblems(settings.problems);
    // The puzzle folders are listed now, and the command line's file read, so
    // that a file that cannot be played is reported with or without a display.
    // Without one, the settings may name the first puzzle's file; it has been
    // tried already, and one that cannot be played has been left out.
    const QString file =
        QFile::decodeName(QByteArray::fromStdString(puzzleFileArgument(argc, argv)));
    PuzzleLibrary library;
    FirstPuzzle first = findPuzzles(library, file.isEmpty() ? settings.settings.startFile : file);
    choosePuzzles(first, settings.settings);
    const bool fault = !file.isEmpty() && !first.puzzle;
    if (fault) {
        std::fprintf(stderr, "plimbora: %s: %s\n",
                     QFile::encodeName(QDir::toNativeSeparators(file)).constData(),
                     first.fault.text().toLocal8Bit().constData());
    }
    if (const QByteArray reason = prepareDisplay(); !reason.isEmpty()) {
        if (!fault)
            std::fprintf(stderr, "plimbora: %s\n", reason.constData());
        return EXIT_FAILURE;
    }
    // Outlives the application, whose teardown it watches.
    ShutdownWatch shutdown;
    QApplication app(argc, argv);
    setUpApplication();
    if (fault) {
        showPuzzleFault(file, first.fault);
        return shutdown.leaving(EXIT_FAILURE);
    }
    applyClassroomSettings(settings.settings, &app);
    installGame();
    startGame(first);
    return shutdown.leaving(QApplication::exec());
}
