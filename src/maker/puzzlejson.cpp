// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzlejson.h"

#include "boardgeometry.h"
#include "platform/twips.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A number as JSON writes it, with no more digits than a twip needs.
QByteArray number(double value)
{
    // Four decimals, then trailing zeros and a bare point are chopped: 12.5 gives "12.5000" and
    // then "12.5", and 3 gives "3.0000" and then "3".
    QByteArray text = QByteArray::number(value, 'f', 4);
    while (text.contains('.') && (text.endsWith('0') || text.endsWith('.')))
        text.chop(1);
    // A small negative value such as -0.00001 rounds to "-0.0000" and chops to "-0", which is
    // written as "0".
    if (text == "-0")
        text = "0";
    return text;
}

} // namespace

QByteArray puzzleDotsJson(const PuzzleDefinition& puzzle)
{
    // Written by hand, in the order a reader expects: QJsonDocument sorts keys.
    const QSizeF window = BoardGeometry::client();
    // revealRect is in twips; dividing by kTwipsPerPixel puts the figure in the same pixels as the
    // window and labels.
    const QRectF figure(QPointF(puzzle.revealRect.topLeft()) / kTwipsPerPixel,
                        QSizeF(puzzle.revealRect.size()) / kTwipsPerPixel);
    // The main answer comes first; QJsonDocument writes the list so each word is escaped as JSON
    // needs.
    QStringList answers{puzzle.answerWord};
    answers += puzzle.otherAnswers;
    QByteArray json =
        "{\"window\": {\"width\": " + number(window.width()) +
        ", \"height\": " + number(window.height()) +
        "}, \"figure\": {\"x\": " + number(figure.x()) + ", \"y\": " + number(figure.y()) +
        ", \"width\": " + number(figure.width()) + ", \"height\": " + number(figure.height()) +
        "}, \"order\": \"" +
        (puzzle.numberingOrder == NumberingOrder::Crescendo ? "crescendo" : "decrescendo") +
        "\", \"answers\": " +
        QJsonDocument(QJsonArray::fromStringList(answers)).toJson(QJsonDocument::Compact) +
        ", \"dots\": [";
    // No comma goes before the first label.
    bool first = true;
    for (const BoardGeometry::Label& label : BoardGeometry::labels(puzzle)) {
        if (!first)
            json += ", ";
        first = false;
        json += "{\"number\": " + QByteArray::number(label.number) +
                ", \"x\": " + number(label.centre.x()) + ", \"y\": " + number(label.centre.y()) +
                ", \"box\": [" + number(label.box.x()) + ", " + number(label.box.y()) + ", " +
                number(label.box.width()) + ", " + number(label.box.height()) + "]}";
    }
    // With no labels, the array stays empty: "dots": [].
    json += "]}";
    return json;
}
