// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet.h"

#include "boardgeometry.h"
#include "platform/fonts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

// Points are the PDF's own unit: the sheet is drawn at 72 units an inch.
constexpr int kPointsPerInch = 72;
constexpr double kMarginMillimetres = 15;

// Territories whose paper is Letter rather than A4.
bool letterTerritory(QLocale::Territory territory)
{
    switch (territory) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Philippines:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::CostaRica:
    case QLocale::Guatemala:
    case QLocale::Panama:
    case QLocale::PuertoRico:
    case QLocale::ElSalvador:
    case QLocale::Nicaragua:
    case QLocale::DominicanRepublic:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace Worksheet {

QPageSize pageSizeFor(const QString& localeName)
{
    const QString name = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QLocale locale(name);
    const bool letter = name != QLatin1String("C") && name != QLatin1String("POSIX") &&
                        !name.isEmpty() &&
                        (letterTerritory(locale.territory()) ||
                         locale.measurementSystem() == QLocale::ImperialUSSystem);
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QPageSize localPageSize()
{
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return pageSizeFor(value);
    }
    return pageSizeFor(QLocale().name());
}

void draw(QPainter& painter, const QRectF& area, const PuzzleDefinition& puzzle)
{
    const std::vector<BoardGeometry::Label> labels = BoardGeometry::labels(puzzle);
    if (labels.size() < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double unit = area.width() / 500; // about a point on A4 or Letter

    // Title at the top, the name line at the bottom, the board between them.
    QFont titleFont = gameFont(QStringLiteral("Arial"), 10, QFont::Bold);
    titleFont.setPixelSize(std::max(1, int(std::lround(24 * unit))));
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    const QRectF titleBox(area.left(), area.top(), area.width(), 36 * unit);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignTop,
                     QCoreApplication::translate("Worksheet", "Plimbora?"));

    QFont nameFont = gameFont(QStringLiteral("Arial"), 10, QFont::Normal);
    nameFont.setPixelSize(std::max(1, int(std::lround(16 * unit))));
    painter.setFont(nameFont);
    // Said to the child who fills the sheet in, in the words of a picture book.
    const QString prompt = QCoreApplication::translate("Worksheet", "Il nome dell'oggetto è ...");
    const QRectF nameBox(area.left(), area.bottom() - 30 * unit, area.width(), 30 * unit);
    QRectF promptBounds;
    painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, prompt, &promptBounds);
    painter.setPen(QPen(Qt::black, 0.8 * unit));
    painter.drawLine(QPointF(promptBounds.right() + 8 * unit, promptBounds.bottom() - 2 * unit),
                     QPointF(area.right(), promptBounds.bottom() - 2 * unit));

    // The board: every label's place, scaled to the room left, proportions kept.
    QRectF board;
    QPointF middle;
    for (const BoardGeometry::Label& label : labels) {
        board = board.isNull() ? label.box : board.united(label.box);
        middle += label.centre;
    }
    middle /= double(labels.size());
    board.adjust(-16, -16, 16, 16);
    const QRectF room(area.left(), titleBox.bottom() + 10 * unit, area.width(),
                      nameBox.top() - titleBox.bottom() - 30 * unit);
    const double scale = std::min(room.width() / board.width(), room.height() / board.height());
    const QPointF origin(room.center() - board.center() * scale);
    auto onPaper = [&](const QPointF& p) { return origin + p * scale; };

    // The first segment, as the game draws it when the board is set up.
    painter.setPen(
        QPen(Qt::black, std::max(0.8 * unit, 1.0 * scale * 0.8), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(onPaper(labels[0].centre), onPaper(labels[1].centre));

    QFont numberFont = gameFont(QStringLiteral("Arial"), 10, QFont::Normal);
    numberFont.setPixelSize(std::max(1, int(std::lround(13 * scale))));
    painter.setFont(numberFont);
    const QFontMetricsF metrics(numberFont, painter.device());
    auto direction = [](const QPointF& v) {
        const double length = std::hypot(v.x(), v.y());
        return length > 0 ? v / length : QPointF();
    };
    for (size_t i = 0; i < labels.size(); ++i) {
        const BoardGeometry::Label& label = labels[i];
        const QPointF dot = onPaper(label.centre);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(dot, 2 * scale, 2 * scale);
        // The number beside its dot, outside the angle its two lines make, so
        // that neither line, once drawn, crosses it out.
        const QPointF toPrevious =
            i > 0 ? direction(labels[i - 1].centre - label.centre) : QPointF();
        const QPointF toNext =
            i + 1 < labels.size() ? direction(labels[i + 1].centre - label.centre) : QPointF();
        QPointF away = direction(-(toPrevious + toNext));
        if (away.isNull()) {
            // A straight run: square to it, on the side away from the middle.
            const QPointF along = toNext.isNull() ? toPrevious : toNext;
            away = QPointF(-along.y(), along.x());
            if (QPointF::dotProduct(away, label.centre - middle) < 0)
                away = -away;
            if (away.isNull())
                away = QPointF(0, -1);
        }
        const QString text = QString::number(label.number);
        const QSizeF size(metrics.horizontalAdvance(text), metrics.ascent());
        const QPointF centre = dot + away * (10 * scale);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(centre.x() - size.width() / 2, centre.y() + size.height() / 2),
                         text);
    }
    painter.restore();
}

bool writePdf(const PuzzleDefinition& puzzle, const QString& path, const QPageSize& pageSize,
              QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("plimbora-maker"));
        writer.setTitle(puzzle.screenName);
        writer.setResolution(kPointsPerInch);
        writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait,
                                         QMarginsF(kMarginMillimetres, kMarginMillimetres,
                                                   kMarginMillimetres, kMarginMillimetres),
                                         QPageLayout::Millimeter));
        QPainter painter(&writer);
        if (!painter.isActive()) {
            if (error)
                *error = QCoreApplication::translate("Worksheet", "the PDF cannot be drawn");
            file.cancelWriting();
            return false;
        }
        draw(painter,
             QRectF(QPointF(0, 0),
                    QSizeF(writer.pageLayout().paintRectPixels(kPointsPerInch).size())),
             puzzle);
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace Worksheet
