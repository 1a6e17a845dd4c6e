// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focusring.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {

// How the player last moved about in any of the game's windows: a window that
// opens after a key (the next puzzle, asked for with Space or Enter) shows its
// ring at once, one that opens after a click does not.
bool keyboardLastUsed = false;

bool isModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

} // namespace

FocusRing::FocusRing(QWidget* window)
    : QWidget(window), window(window), keyboardInUse(keyboardLastUsed)
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    hide();
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FocusRing::follow);
}

QWidget* FocusRing::target() const
{
    return isVisibleTo(window) ? followed.data() : nullptr;
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != window)
            break;
        bool keyboard = false;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Typing into the text box is writing, not moving about; a key the
            // box leaves (Shift, Enter) goes on to its parents and is still
            // typing. Shift, Ctrl or Alt alone moves nothing anywhere.
            QWidget* focus = QApplication::focusWidget();
            const QWidget* typedInto = focus && focus->window() == window ? focus : widget;
            keyboard = !isModifier(key) && (key == Qt::Key_Tab || key == Qt::Key_Backtab ||
                                            !typedInto->testAttribute(Qt::WA_InputMethodEnabled));
            if (!keyboard)
                break;
        }
        keyboardLastUsed = keyboard;
        if (keyboardInUse != keyboard) {
            keyboardInUse = keyboard;
            follow();
        }
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (watched == followed && watched != this)
            follow();
        break;
    default:
        break;
    }
    return false;
}

void FocusRing::follow()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window || focus == window)
        focus = nullptr;
    followed = focus;
    const bool shown = focus && focus->isVisible() && keyboardInUse;
    if (!shown) {
        hide();
        return;
    }
    const QRect area(focus->mapTo(window, QPoint(0, 0)), focus->size());
    setGeometry(area.adjusted(-kReach, -kReach, kReach, kReach));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = rect();
    // White outside, black inside, one pixel of the background between the ring
    // and the widget: against dark and light surroundings alike one of the two
    // has far more than 3:1.
    auto frame = [&](const QRect& r, int width, const QColor& colour) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
        painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
        painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
        painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
    };
    frame(outer, 2, Qt::white);
    frame(outer.adjusted(2, 2, -2, -2), 2, Qt::black);
}
