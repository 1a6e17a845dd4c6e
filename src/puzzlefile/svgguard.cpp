// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svgguard.h"

#include "puzzlelimits.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Every url(...) in a value must point inside the picture: url(#id).
bool urlsStayInside(QStringView value)
{
    // Most values (path data, colours) hold no url at all: a plain search rules
    // them out far quicker than the expression.
    if (!value.contains(QLatin1String("url"), Qt::CaseInsensitive))
        return true;
    static const QRegularExpression url(QStringLiteral(R"(url\s*\(\s*['"]?\s*([^)'"\s]?))"),
                                        QRegularExpression::CaseInsensitiveOption);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    auto matches = url.globalMatchView(value);
#else
    auto matches = url.globalMatch(value);
#endif
    while (matches.hasNext()) {
        if (matches.next().captured(1) != QLatin1String("#"))
            return false;
    }
    return true;
}

// A link inside the picture, to one of its own elements.
bool isInternalReference(QStringView href)
{
    return href.trimmed().startsWith(u'#');
}

} // namespace

SvgGuard::Verdict SvgGuard::check(const QByteArray& svg, QString* detail)
{
    QString scratch;
    QString& why = detail ? *detail : scratch;
    QXmlStreamReader xml(svg);
    int depth = 0;
    int elements = 0;
    bool seenRoot = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            why = QStringLiteral("line %1").arg(xml.lineNumber());
            return Verdict::HasDtd;
        case QXmlStreamReader::ProcessingInstruction:
            // A style sheet from elsewhere (<?xml-stylesheet href=...?>).
            if (xml.processingInstructionTarget().compare(QLatin1String("xml-stylesheet"),
                                                          Qt::CaseInsensitive) == 0) {
                why = QStringLiteral("a style sheet, line %1").arg(xml.lineNumber());
                return Verdict::LinksOut;
            }
            break;
        case QXmlStreamReader::StartElement: {
            if (!seenRoot) {
                seenRoot = true;
                if (xml.name() != QLatin1String("svg")) {
                    why = QStringLiteral("its first element is <%1>").arg(xml.name());
                    return Verdict::NotSvg;
                }
            }
            if (++depth > PuzzleLimits::kSvgDepth || ++elements > PuzzleLimits::kSvgElements) {
                why = QStringLiteral("line %1").arg(xml.lineNumber());
                return Verdict::TooComplex;
            }
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                const bool link = attribute.name() == QLatin1String("href");
                if ((link && !isInternalReference(attribute.value())) ||
                    !urlsStayInside(attribute.value())) {
                    why = QStringLiteral("%1, line %2")
                              .arg(attribute.value().left(80))
                              .arg(xml.lineNumber());
                    return Verdict::LinksOut;
                }
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // Style sheets inside the picture: no @import, no url() leading out.
            if (xml.text().contains(QLatin1String("@import"), Qt::CaseInsensitive) ||
                !urlsStayInside(xml.text())) {
                why = QStringLiteral("a style rule, line %1").arg(xml.lineNumber());
                return Verdict::LinksOut;
            }
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        why = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return Verdict::NotSvg;
    }
    if (!seenRoot) {
        why = QStringLiteral("no element");
        return Verdict::NotSvg;
    }
    return Verdict::Ok;
}
