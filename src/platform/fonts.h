// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

// Maps the faces the game asks for ("MS Sans Serif", "Arial Black", "Arial") to
// the nearest installed face of the same size and weight. Call once at start.
void installFontSubstitutes();

// A font of the given face, size in points and weight. "MS Sans Serif", "Arial
// Black" and "Arial" are asked for by the name of the installed face they map to.
QFont gameFont(const QString& family, double points, QFont::Weight weight);

// The installed face that stands in for "MS Sans Serif", "Arial Black" and
// "Arial", or an empty string when none of the candidates is installed.
QString installedSansFamily();
