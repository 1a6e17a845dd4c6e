// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturebox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAutoFillBackground(true);
}

void PictureBox::setPicture(const QString& resource, const QSize& size)
{
    picture.load(resource);
    pictureSize = size;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(pictureSize)));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    click.press(event);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent*)
{
    click.doubleClick();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (click.release(event, this))
        emit clicked();
}
