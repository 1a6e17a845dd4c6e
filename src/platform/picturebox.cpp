// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturebox.h"

#include "layoutfit.h"
#include "singleclick.h"

#include <QKeyEvent>
#include <QPainter>

// Shows a picture at its given size times the window's fit, from the top-left, on the base colour.
// It takes keyboard focus and emits clicked when the attached SingleClick reports a click, or on
// Space, Return or Enter.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAutoFillBackground(true);
    connect(new SingleClick(this), &SingleClick::clicked, this, &PictureBox::clicked);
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
    // There is no stretching: any part of the picture beyond the widget is cut off by the widget's
    // painter.
    picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(pictureSize) * LayoutFit::factorOf(this)));
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A key held down is one click, as a mouse button held down is.
        if (!event->isAutoRepeat())
            emit clicked();
        // Repeats are accepted as well, so they neither click again nor reach QWidget's handling.
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
