// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawingsurface.h"

#include "layoutfit.h"

#include <QPaintEvent>
#include <QPainter>

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    drawn.reserve(64);
}

void DrawingSurface::line(const QPointF& from, const QPointF& to)
{
    drawn.push_back({from, to});
    current = to;
    repaintSegment(drawn.back());
}

void DrawingSurface::lineTo(const QPointF& to)
{
    line(current, to);
}

void DrawingSurface::clear()
{
    drawn.clear();
    current = QPointF();
    update();
}

void DrawingSurface::repaintSegment(const Segment& segment)
{
    // Only the strip under the new line needs painting again.
    const qreal fit = LayoutFit::factorOf(this);
    const QRectF span =
        QRectF(fittedPixelsF(segment.from, fit), fittedPixelsF(segment.to, fit)).normalized();
    update(span.toAlignedRect().adjusted(-2, -2, 2, 2));
}

void DrawingSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The one-pixel pen thins with the layout; below a pixel it stays one device pixel.
    const qreal fit = LayoutFit::factorOf(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), fit));
    for (const Segment& segment : drawn)
        painter.drawLine(fittedPixelsF(segment.from, fit), fittedPixelsF(segment.to, fit));
}
