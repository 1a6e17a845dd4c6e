// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "makercommands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Checking and exporting read and write files only: no display is needed.
    const QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = runMakerCommand(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    // Output that could not be written (a closed pipe, a full disk) is a failure.
    if (out.status() != QTextStream::Ok || std::fflush(stdout) != 0)
        return 1;
    return status;
}
