// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// Liberation Sans has the metrics of Arial; it is the closest installed match
// for all three faces. Arial Black is inherently heavy, so it is asked for with
// its own weight (Black) and lands on Liberation Sans Bold.
QStringList sansCandidates()
{
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("DejaVu Sans")};
}

bool isStandIn(const QString& family)
{
    return family == QLatin1String("MS Sans Serif") || family == QLatin1String("Arial Black") ||
           family == QLatin1String("Arial");
}

} // namespace

void installFontSubstitutes()
{
    const QStringList sans = sansCandidates();
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial Black"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
}

QString installedSansFamily()
{
    // Asked for by a name that is not installed, Qt would first have fontconfig
    // sort every installed face into a fallback list for that name, once per name
    // and style, before it tried the substitutes: on a desktop with thousands of
    // faces that is most of the cost of the game's fonts. Asked for by the
    // installed name, the face is found at once, and fallbacks are looked up only
    // if a text ever needs a glyph the face lacks.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& candidate : sansCandidates()) {
            for (const QString& name : installed) {
                // A family that several foundries make is listed as "Name [Foundry]".
                if (name.compare(candidate, Qt::CaseInsensitive) == 0 ||
                    (name.startsWith(candidate, Qt::CaseInsensitive) &&
                     name.mid(candidate.size()).startsWith(QLatin1String(" ["))))
                    return candidate;
            }
        }
        return QString();
    }();
    return family;
}

QFont gameFont(const QString& family, double points, QFont::Weight weight)
{
    const QString sans = isStandIn(family) ? installedSansFamily() : QString();
    QFont font(sans.isEmpty() ? family : sans);
    font.setPointSizeF(points);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}
