// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// A look through a stranger's SVG before anything renders it. Qt's SVG renderer
// loads the file an <image> names from the disk, and its XML reader expands
// entities declared in a document type; a puzzle's picture must stand alone, so
// such pictures are turned away, as are ones nested or sized to wear the
// renderer out. The standard SVG document type, which declares nothing, is read.
struct SvgGuard {
    // HasDtd: a document type that declares something (entities, an internal
    // subset, a local file), or an entity used.
    enum class Verdict { Ok, NotSvg, LinksOut, HasDtd, TooComplex };

    // The first fault found, with a short detail (the line, the link) for the log.
    static Verdict check(const QByteArray& svg, QString* detail = nullptr);
};
