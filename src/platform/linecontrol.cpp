// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linecontrol.h"

#include "twips.h"

#include <QPainter>

LineControl::LineControl(const QLine& twips, int widthPixels, QWidget* parent)
    : QWidget(parent), line(twips), penWidth(widthPixels)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QRect span = QRect(twipsToPixels(QRect(twips.p1(), twips.p2()).normalized()));
    setGeometry(span.adjusted(-penWidth, -penWidth, penWidth, penWidth));
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Text), penWidth, Qt::SolidLine, Qt::RoundCap));
    const QPointF origin = pos();
    painter.drawLine(twipsToPixelsF(line.p1()) - origin, twipsToPixelsF(line.p2()) - origin);
}
