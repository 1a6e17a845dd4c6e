// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphicalbutton.h"

#include "layoutfit.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

// Draws a raised button face in its own colour, with a picture centred on it and scaled by the
// window's layout fit, and a focus rectangle while it has focus. The setters only store state and
// ask for a repaint; paintEvent reads all of it on each paint. Return and Enter click it once per
// press.
GraphicalButton::GraphicalButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void GraphicalButton::setFaceColour(const QColor& colour)
{
    face = colour;
    update();
}

void GraphicalButton::setPicture(const QString& resource)
{
    picture.load(resource);
    update();
}

void GraphicalButton::setDownPicture(const QString& resource)
{
    downPicture.load(resource);
    update();
}

void GraphicalButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QBrush faceBrush(face);
    qDrawWinButton(&painter, rect(), palette(), isDown(), &faceBrush);

    // The picture moves with the face when the button is pressed in.
    const int shift = isDown() ? 1 : 0;
    const qreal fit = LayoutFit::factorOf(this);
    const qreal side = pictureSize * fit;
    const QRectF target((width() - side) / 2.0 + shift, (height() - side) / 2.0 + shift, side,
                        side);
    if (showsDownPicture())
        downPicture.paint(painter, target);
    else
        picture.paint(painter, target);

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The focus rectangle sits 4 pixels in at fit 1, rounded: 2 pixels at fit 0.5.
        const int inset = qRound(4 * fit);
        option.rect = rect().adjusted(inset, inset, -inset, -inset);
        option.backgroundColor = face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void GraphicalButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // An auto-repeated Enter is still accepted, so holding the key gives one click and the
        // base class never sees the repeats.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
