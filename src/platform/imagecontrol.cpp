// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "imagecontrol.h"

#include "layoutfit.h"

#include <QPainter>

// Paints a picture either stretched over the whole control or at its natural size times the
// window's fit, from the top-left corner. Each setter replaces the picture, size and stretch
// together.
ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {}

void ImageControl::setPicture(const QString& resource, const QSize& size, bool fill)
{
    picture.load(resource);
    naturalSize = size;
    stretch = fill;
    update();
}

void ImageControl::setPictureData(const QByteArray& data, const QSize& size, bool fill)
{
    picture.loadData(data);
    naturalSize = size;
    stretch = fill;
    update();
}

void ImageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Example: a 100x50 natural size at fit 0.5 is drawn in 50x25.
    const QSizeF natural = QSizeF(naturalSize) * LayoutFit::factorOf(this);
    picture.paint(painter, stretch ? QRectF(rect()) : QRectF(QPointF(0, 0), natural));
}
