// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturebutton.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {
// The size hint is always this square, whatever the picture; the natural size passed with a
// picture only sets its proportions on the card.
constexpr int kDefaultSide = 64;
} // namespace

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent)
{
    // Strong focus lets both Tab and a click give the button the keyboard focus, which
    // keyPressEvent needs in order to see Space and Enter.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
}

void PictureButton::setPicture(const QString& resource, const QSize& naturalSize)
{
    picture = SvgPicture();
    picture.load(resource);
    natural = naturalSize;
    update();
}

void PictureButton::setPictureData(const QByteArray& data, const QSize& naturalSize)
{
    picture = SvgPicture();
    picture.loadData(data);
    natural = naturalSize;
    update();
}

QSize PictureButton::sizeHint() const
{
    return {kDefaultSide, kDefaultSide};
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel pen on pixel centres, so the antialiased border is
    // not cut off at the widget's edges.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The radius is an eighth of the card's shorter side: a 64 by 64 button gives a 63 by 63 card
    // and corners of about 7.9 pixels.
    const qreal corner = std::min(card.width(), card.height()) / 8;
    painter.setPen(QPen(isDown() ? QColor(0x40, 0x40, 0x40) : QColor(0x80, 0x80, 0x80), 1));
    painter.setBrush(isDown() ? QColor(0xE0, 0xE0, 0xE0) : QColor(Qt::white));
    painter.drawRoundedRect(card, corner, corner);
    // With no picture set, the empty card is still drawn and still takes clicks.
    if (!picture.isSet())
        return;
    // A twelfth of the shorter side, at least 2: a 63-pixel card gets a 5.25 margin, and a
    // 19-pixel card gets 2 rather than about 1.6.
    const qreal margin = std::max(2.0, std::min(card.width(), card.height()) / 12);
    const QRectF room = card.adjusted(margin, margin, -margin, -margin);
    QSizeF shown =
        natural.isEmpty() ? room.size() : QSizeF(natural).scaled(room.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(0, 0), shown);
    target.moveCenter(room.center());
    picture.paint(painter, target);
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    // Enter presses it as Space does; a key held down is one press.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // A repeat is still accepted, so a held Enter never reaches the parent.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    // The arrow keys are for whatever holds a row of these.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Ignored arrows go on to the parent instead of QAbstractButton's own arrow-key handling.
        event->ignore();
        return;
    default:
        // Space and every other key get QAbstractButton's usual handling, which presses on Space.
        QAbstractButton::keyPressEvent(event);
    }
}
