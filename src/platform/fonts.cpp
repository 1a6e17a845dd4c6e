// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QStringList>

void installFontSubstitutes()
{
    // Liberation Sans has the metrics of Arial; it is the closest installed match
    // for all three faces. Arial Black is inherently heavy, so it is asked for with
    // its own weight (Black) and lands on Liberation Sans Bold.
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                           QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial Black"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
}

QFont gameFont(const QString& family, double points, QFont::Weight weight)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}
