// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapemarker.h"

#include "layoutfit.h"

#include <QPainter>

ShapeMarker::ShapeMarker(const QRect& twips, QWidget* parent) : QWidget(parent), twipsRect(twips)
{
    // Clicks pass through the marker to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    LayoutFit::place(this, twips);
}

void ShapeMarker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(palette().color(QPalette::WindowText));
    // Pen and brush are the same colour, so the circle is solid; the half-pixel inset keeps its
    // antialiased edge inside the widget.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
