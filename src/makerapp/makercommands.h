// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QTextStream;

// The commands of plimbora-maker, the teachers' tool for puzzle files:
// "check FILE..." and "export N -o FILE", with --help and --version. Runs
// without a display. Returns the exit status: 0 done, 1 a file is bad or could
// not be written, 2 the command line is wrong.
int runMakerCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
