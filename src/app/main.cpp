// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/classroom.h"
#include "app/commandline.h"
#include "app/displaychoice.h"
#include "app/game.h"
#include "settings/settingsreader.h"

#include <QApplication>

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
    if (int status = 0; handleCommandLine(argc, argv, status))
        return status;
    // Read once, before anything else: what cannot be read is said on standard
    // error, and the game starts all the same.
    const SettingsReading settings = readClassroomSettings(argc, argv);
    logSettingsProblems(settings.problems);
    if (const QByteArray reason = prepareDisplay(); !reason.isEmpty()) {
        std::fprintf(stderr, "plimbora: %s\n", reason.constData());
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    setUpApplication();
    applyClassroomSettings(settings.settings, &app);
    installGame();
    startGame(firstCatalogueIndex(settings.settings));
    return app.exec();
}
