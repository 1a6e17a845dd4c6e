// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// How a program run ended and what it wrote.
struct ProgramRun {
    bool finished = false; // false: it did not end within the time given
    int status = -1;       // its exit status; -1 when it did not end normally
    QByteArray out;        // standard output
    QByteArray err;        // standard error
};

// Runs program with arguments in environment and waits up to timeoutMs for it
// to end; one that is still running then is killed.
ProgramRun runProgram(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment, int timeoutMs);

// environment for a Qt program run without a display: the offscreen platform,
// and a runtime folder (without one Qt says so on standard error).
QProcessEnvironment
offscreenEnvironment(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
