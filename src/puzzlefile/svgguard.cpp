// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svgguard.h"

#include "puzzlelimits.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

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

// A document type that only names the SVG's standard one: a public identifier,
// a system identifier on the web, and no internal subset. Drawing programs have
// long written <!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.0//EN" "http://...">;
// it declares nothing, and Qt's reader fetches nothing for it. An internal
// subset ([...]) is where entities, notations and the rest are declared, and a
// system identifier naming a file on this computer points out of the picture:
// both are refused.
bool documentTypeDeclaresNothing(const QXmlStreamReader& xml)
{
    if (!xml.entityDeclarations().isEmpty() || !xml.notationDeclarations().isEmpty())
        return false;
    const QStringView system = xml.dtdSystemId();
    if (!system.isEmpty() && !system.startsWith(QLatin1String("http://")) &&
        !system.startsWith(QLatin1String("https://")))
        return false;
    // The internal subset opens with a '[' outside the quoted identifiers.
    QChar quote;
    for (const QChar c : xml.text()) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'[') {
            return false;
        }
    }
    return true;
}

// A link inside the picture, to one of its own elements.
bool isInternalReference(QStringView href)
{
    return href.trimmed().startsWith(u'#');
}

// The elements of one subtree, and the ids its <use> elements name: each <use>
// draws its target's subtree again, so a few lines that use a group that uses a
// group... make the renderer draw millions of elements.
struct Subtree {
    QString id;
    qint64 elements = 1;
    std::vector<QString> uses;
};

// How many elements the renderer draws for a subtree once every <use> in it is
// drawn out; past limit (or in a loop, or a chain deeper than the SVG's depth
// limit, of uses) just limit + 1.
class UseExpansion {
public:
    UseExpansion(const QHash<QString, std::vector<Subtree>>& byId, qint64 limit)
        : byId(byId), limit(limit)
    {
    }

    qint64 drawn(const Subtree& subtree)
    {
        qint64 total = subtree.elements;
        for (const QString& target : subtree.uses) {
            total += drawnFor(target);
            if (total > limit)
                return limit + 1;
        }
        return total;
    }

private:
    qint64 drawnFor(const QString& id)
    {
        if (const auto known = done.constFind(id); known != done.cend())
            return *known;
        const auto found = byId.constFind(id);
        if (found == byId.cend())
            return 0; // a use of nothing draws nothing
        // A use that leads back to itself never ends; a long chain of uses
        // would wear out the stack, here and in the renderer alike.
        if (visiting.contains(id) || visiting.size() >= PuzzleLimits::kSvgDepth)
            return limit + 1;
        visiting.insert(id);
        qint64 most = 0;
        // Of two elements with one id, count the larger: either may be the one drawn.
        for (const Subtree& subtree : *found)
            most = std::max(most, drawn(subtree));
        visiting.remove(id);
        done.insert(id, most);
        return most;
    }

    const QHash<QString, std::vector<Subtree>>& byId;
    const qint64 limit;
    QHash<QString, qint64> done;
    QSet<QString> visiting;
};

} // namespace

SvgGuard::Verdict SvgGuard::check(const QByteArray& svg, QString* detail)
{
    QString scratch;
    QString& why = detail ? *detail : scratch;
    QXmlStreamReader xml(svg);
    int depth = 0;
    int elements = 0;
    bool seenRoot = false;
    std::vector<Subtree> open; // the elements open now, the root first
    QHash<QString, std::vector<Subtree>> byId;
    Subtree whole; // above the root: the whole picture
    whole.elements = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            if (documentTypeDeclaresNothing(xml))
                break;
            why = QStringLiteral("line %1").arg(xml.lineNumber());
            return Verdict::HasDtd;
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
            Subtree subtree;
            const bool use = xml.name() == QLatin1String("use");
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                const bool link = attribute.name() == QLatin1String("href");
                if ((link && !isInternalReference(attribute.value())) ||
                    !urlsStayInside(attribute.value())) {
                    why = QStringLiteral("%1, line %2")
                              .arg(attribute.value().left(80))
                              .arg(xml.lineNumber());
                    return Verdict::LinksOut;
                }
                if (link && use)
                    subtree.uses.push_back(attribute.value().trimmed().mid(1).toString());
                else if (attribute.name() == QLatin1String("id") && attribute.prefix().isEmpty())
                    subtree.id = attribute.value().toString();
            }
            open.push_back(std::move(subtree));
            break;
        }
        case QXmlStreamReader::EndElement: {
            --depth;
            if (open.empty())
                break;
            Subtree closed = std::move(open.back());
            open.pop_back();
            Subtree& parent = open.empty() ? whole : open.back();
            parent.elements += closed.elements;
            parent.uses.insert(parent.uses.end(), closed.uses.begin(), closed.uses.end());
            if (!closed.id.isEmpty())
                byId[closed.id].push_back(std::move(closed));
            break;
        }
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
    if (!whole.uses.empty() &&
        UseExpansion(byId, PuzzleLimits::kSvgElements).drawn(whole) > PuzzleLimits::kSvgElements) {
        why = QStringLiteral("its <use> elements draw more than %1 elements")
                  .arg(PuzzleLimits::kSvgElements);
        return Verdict::TooComplex;
    }
    return Verdict::Ok;
}
