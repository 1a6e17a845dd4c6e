// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QTextStream;

// plimbora-maker's commands that draw: "make" a puzzle from a drawing, print a
// puzzle's "dots" as JSON, print a "worksheet". They need a QGuiApplication
// (fonts, SVG rendering), though no display. Each returns the exit status: 0
// done, 1 with one line on err saying why nothing was done.
namespace MakeCommands {

// Whether command is one of these.
bool handles(const QString& command);

int run(const QString& command, const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace MakeCommands
