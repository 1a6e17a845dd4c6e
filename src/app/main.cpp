// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/displaychoice.h"
#include "app/game.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (int status = 0; handleCommandLine(argc, argv, status))
        return status;
    if (const QByteArray reason = prepareDisplay(); !reason.isEmpty()) {
        std::fprintf(stderr, "plimbora: %s\n", reason.constData());
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    setUpApplication();
    installGame();
    startGame();
    return app.exec();
}
