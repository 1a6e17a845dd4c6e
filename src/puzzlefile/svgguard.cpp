// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svgguard.h"

#include "puzzlelimits.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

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

// Names (ids, the targets of links) as small numbers: a picture that names
// one id a hundred thousand times keeps one copy of it.
class Names {
public:
    int number(QStringView name)
    {
        const auto found = numbers.constFind(name.toString());
        if (found != numbers.cend())
            return *found;
        const int next = int(numbers.size());
        numbers.insert(name.toString(), next);
        return next;
    }
    int count() const { return int(numbers.size()); }

private:
    QHash<QString, int> numbers;
};

// One element in document order: its subtree is it and the elements after
// it up to end, its id and the id its <use> draws (-1 for none).
struct Element {
    int end = 0;
    int id = -1;
    int uses = -1;
};

// How many elements the renderer draws for a subtree once every <use> in it is
// drawn out; past limit (or in a loop, or a chain deeper than the SVG's depth
// limit, of uses) just limit + 1. Counted, never copied: the uses of a subtree
// are found in one sorted list by the positions of its elements.
class UseExpansion {
public:
    UseExpansion(const std::vector<Element>& elements, int names, qint64 limit)
        : elements(elements), byId(std::size_t(names)), done(std::size_t(names), -1),
          visiting(std::size_t(names), false), limit(limit)
    {
        for (int at = 0; at < int(elements.size()); ++at) {
            if (elements[std::size_t(at)].id >= 0)
                byId[std::size_t(elements[std::size_t(at)].id)].push_back(at);
            if (elements[std::size_t(at)].uses >= 0)
                uses.push_back(at);
        }
    }

    bool any() const { return !uses.empty(); }

    // The elements drawn for the whole picture.
    qint64 whole() { return drawnRange(0, int(elements.size())); }

private:
    // The elements from begin up to end, and what their uses draw.
    qint64 drawnRange(int begin, int end)
    {
        qint64 total = end - begin;
        const auto first = std::lower_bound(uses.begin(), uses.end(), begin);
        const auto last = std::lower_bound(first, uses.end(), end);
        for (auto use = first; use != last; ++use) {
            total += drawnFor(elements[std::size_t(*use)].uses);
            if (total > limit)
                return limit + 1;
        }
        return total;
    }

    qint64 drawnFor(int id)
    {
        const auto slot = std::size_t(id);
        if (done[slot] >= 0)
            return done[slot];
        if (byId[slot].empty())
            return 0; // a use of nothing draws nothing
        // A use that leads back to itself never ends; a long chain of uses
        // would wear out the stack, here and in the renderer alike.
        if (visiting[slot] || depth >= PuzzleLimits::kSvgDepth)
            return limit + 1;
        visiting[slot] = true;
        ++depth;
        qint64 most = 0;
        // Of two elements with one id, count the larger: either may be the one drawn.
        for (const int at : byId[slot])
            most = std::max(most, drawnRange(at, elements[std::size_t(at)].end));
        --depth;
        visiting[slot] = false;
        done[slot] = most;
        return most;
    }

    const std::vector<Element>& elements;
    std::vector<int> uses; // the positions of the <use> elements, in order
    std::vector<std::vector<int>> byId;
    std::vector<qint64> done;
    std::vector<bool> visiting;
    const qint64 limit;
    int depth = 0;
};

// The selectors of a style sheet: each rule's, its commas counted.
qint64 selectors(QStringView css)
{
    qint64 count = 0;
    qint64 commas = 0;
    for (const QChar c : css) {
        if (c == u',') {
            ++commas;
        } else if (c == u'{') {
            count += 1 + commas;
            commas = 0;
        } else if (c == u'}') {
            commas = 0;
        }
    }
    return count;
}

// The elements whose link (href) takes the stops, the tiles or the settings
// of another: Qt follows each such link every time it paints.
bool inherits(QStringView element)
{
    return element == QLatin1String("linearGradient") ||
           element == QLatin1String("radialGradient") || element == QLatin1String("pattern") ||
           element == QLatin1String("filter");
}

bool isText(QStringView element)
{
    return element == QLatin1String("text") || element == QLatin1String("textArea");
}

// True when no chain of such links is longer than limit or goes round.
bool referenceChainsEnd(const std::vector<std::pair<int, int>>& links, int names, int limit)
{
    std::vector<int> target(std::size_t(names), -1);
    for (const auto& [from, to] : links)
        target[std::size_t(from)] = to;
    std::vector<int> length(std::size_t(names), -1); // the chain's length from here, once known
    for (const auto& link : links) {
        std::vector<int> walked;
        int at = link.first;
        while (at >= 0 && length[std::size_t(at)] < 0) {
            if (int(walked.size()) > limit)
                return false; // too long, or round
            walked.push_back(at);
            at = target[std::size_t(at)];
        }
        int known = at >= 0 ? length[std::size_t(at)] : 0;
        for (auto it = walked.rbegin(); it != walked.rend(); ++it)
            length[std::size_t(*it)] = ++known;
        if (known > limit)
            return false;
    }
    return true;
}

} // namespace

QByteArray SvgGuard::withoutText(const QByteArray& svg)
{
    QXmlStreamReader in(svg);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    int skipping = 0;
    while (!in.atEnd()) {
        const QXmlStreamReader::TokenType token = in.readNext();
        if (token == QXmlStreamReader::StartElement && (skipping > 0 || isText(in.name()))) {
            ++skipping;
            continue;
        }
        if (token == QXmlStreamReader::EndElement && skipping > 0) {
            --skipping;
            continue;
        }
        if (skipping == 0 && token != QXmlStreamReader::Invalid)
            writer.writeCurrentToken(in);
    }
    return out;
}

SvgGuard::Verdict SvgGuard::check(const QByteArray& svg, QString* detail)
{
    QString scratch;
    QString& why = detail ? *detail : scratch;
    QXmlStreamReader xml(svg);
    int depth = 0;
    bool seenRoot = false;
    Names names;
    std::vector<Element> elements;                // every element, in document order
    std::vector<int> open;                        // the positions of the elements open now
    std::vector<std::pair<int, int>> inheritance; // (id, id it takes its settings from)
    int styleDepth = 0;                           // inside a <style> element
    int textDepth = 0;                            // inside a <text> or <textArea>
    qint64 rules = 0;
    qint64 letters = 0;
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
            if (++depth > PuzzleLimits::kSvgDepth ||
                elements.size() >= std::size_t(PuzzleLimits::kSvgElements)) {
                why = QStringLiteral("line %1").arg(xml.lineNumber());
                return Verdict::TooComplex;
            }
            Element element;
            const bool use = xml.name() == QLatin1String("use");
            const bool inheriting = inherits(xml.name());
            int linked = -1;
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                const bool link = attribute.name() == QLatin1String("href");
                if ((link && !isInternalReference(attribute.value())) ||
                    !urlsStayInside(attribute.value())) {
                    why = QStringLiteral("%1, line %2")
                              .arg(attribute.value().left(80))
                              .arg(xml.lineNumber());
                    return Verdict::LinksOut;
                }
                if (link && (use || inheriting))
                    linked = names.number(attribute.value().trimmed().mid(1));
                else if (attribute.name() == QLatin1String("id") && attribute.prefix().isEmpty())
                    element.id = names.number(attribute.value());
            }
            if (use)
                element.uses = linked;
            else if (inheriting && linked >= 0 && element.id >= 0)
                inheritance.emplace_back(element.id, linked);
            if (xml.name() == QLatin1String("style"))
                ++styleDepth;
            if (textDepth > 0 || isText(xml.name()))
                ++textDepth;
            open.push_back(int(elements.size()));
            elements.push_back(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            if (xml.name() == QLatin1String("style") && styleDepth > 0)
                --styleDepth;
            if (textDepth > 0)
                --textDepth;
            if (open.empty())
                break;
            elements[std::size_t(open.back())].end = int(elements.size());
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Style sheets inside the picture: no @import, no url() leading out.
            if (xml.text().contains(QLatin1String("@import"), Qt::CaseInsensitive) ||
                !urlsStayInside(xml.text())) {
                why = QStringLiteral("a style rule, line %1").arg(xml.lineNumber());
                return Verdict::LinksOut;
            }
            if (styleDepth > 0)
                rules += selectors(xml.text());
            if (textDepth > 0)
                letters += xml.text().size();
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
    // The renderer matches every selector against every element as it reads
    // the picture.
    if (rules > PuzzleLimits::kSvgStyleRules ||
        rules * qint64(elements.size()) > PuzzleLimits::kSvgStyleMatches) {
        why = QStringLiteral("%1 style rules over %2 elements").arg(rules).arg(elements.size());
        return Verdict::TooCostly;
    }
    // Each letter is laid out and drawn from its outline at every paint.
    if (letters > PuzzleLimits::kSvgLetters) {
        why = QStringLiteral("%1 letters of text; a picture may hold at most %2")
                  .arg(letters)
                  .arg(PuzzleLimits::kSvgLetters);
        return Verdict::TooCostly;
    }
    if (!referenceChainsEnd(inheritance, names.count(), PuzzleLimits::kSvgReferenceChain)) {
        why = QStringLiteral("gradients or patterns that refer to one another more than %1 deep "
                             "or in a circle")
                  .arg(PuzzleLimits::kSvgReferenceChain);
        return Verdict::TooCostly;
    }
    UseExpansion expansion(elements, names.count(), PuzzleLimits::kSvgElements);
    if (expansion.any() && expansion.whole() > PuzzleLimits::kSvgElements) {
        why = QStringLiteral("its <use> elements draw more than %1 elements")
                  .arg(PuzzleLimits::kSvgElements);
        return Verdict::TooComplex;
    }
    return Verdict::Ok;
}
