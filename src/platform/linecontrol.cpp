// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linecontrol.h"

#include "layoutfit.h"
#include "twips.h"

#include <QPainter>

LineControl::LineControl(const QLine& twips, int widthPixels, QWidget* parent)
    : QWidget(parent), line(twips), penWidth(widthPixels)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The span of the line with room for the pen all round, in twips.
    const int margin = pixelsToTwips(penWidth);
    LayoutFit::place(
        this,
        QRect(twips.p1(), twips.p2()).normalized().adjusted(-margin, -margin, margin, margin));
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal fit = LayoutFit::factorOf(this);
    painter.setPen(
        QPen(palette().color(QPalette::Text), penWidth * fit, Qt::SolidLine, Qt::RoundCap));
    const QPointF origin = pos();
    painter.drawLine(fittedPixelsF(line.p1(), fit) - origin,
                     fittedPixelsF(line.p2(), fit) - origin);
}
