// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardfocus.h"

#include "dotnavigation.h"
#include "platform/twipslabel.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

// An invisible widget that takes the Tab focus for the board of dots and lies over the label of
// the current dot. Arrow keys move it, and Space or Enter clicks that label.
BoardFocus::BoardFocus(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("board"));
    setAccessibleName(QCoreApplication::translate("PuzzleScreen", "Puntini"));
    setFocusPolicy(Qt::TabFocus);
    // Clicks fall through to the labels underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
}

// labels is kept but not owned, and must outlive this widget or be replaced. joinedLast gives the
// index at which the focus starts.
void BoardFocus::setDots(const std::vector<TwipsLabel*>* labels, std::function<int()> joinedLast)
{
    dots = labels;
    lastJoined = std::move(joinedLast);
    restart();
}

TwipsLabel* BoardFocus::currentLabel() const
{
    // Without dots, or with an index out of range, this is null, and the methods that use it do
    // nothing.
    if (!dots || index < 0 || index >= int(dots->size()))
        return nullptr;
    return (*dots)[std::size_t(index)];
}

void BoardFocus::restart()
{
    // Without the callback the focus starts at index 1.
    moveTo(lastJoined ? lastJoined() : 1);
}

void BoardFocus::moveTo(int labelIndex)
{
    // The old label loses its drawn focus only when the focus really moves to another.
    if (TwipsLabel* old = currentLabel(); old && labelIndex != index)
        old->setFocusShown(false);
    index = labelIndex;
    place();
    // Screen readers hear of the move only while the board has the focus.
    if (hasFocus())
        tellAssistiveTechnology();
}

void BoardFocus::place()
{
    if (TwipsLabel* label = currentLabel())
        setGeometry(label->geometry());
}

void BoardFocus::tellAssistiveTechnology()
{
    TwipsLabel* label = currentLabel();
    if (!label)
        return;
    label->setFocusShown(true);
    QAccessibleEvent event(label, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void BoardFocus::keyPressEvent(QKeyEvent* event)
{
    using DotNavigation::Direction;
    Direction direction = Direction::Left;
    switch (event->key()) {
    case Qt::Key_Left:
        direction = Direction::Left;
        break;
    case Qt::Key_Right:
        direction = Direction::Right;
        break;
    case Qt::Key_Up:
        direction = Direction::Up;
        break;
    case Qt::Key_Down:
        direction = Direction::Down;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A key held down is one click, as a mouse button held down is.
        if (!event->isAutoRepeat())
            if (TwipsLabel* label = currentLabel())
                label->click();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!dots)
        return;
    // The centres are taken from the labels' geometry at each key press, so moved or resized
    // labels are followed.
    std::vector<QPointF> centres;
    centres.reserve(dots->size());
    for (const TwipsLabel* label : *dots)
        centres.push_back(QRectF(label->geometry()).center());
    moveTo(DotNavigation::nearestDot(centres, index, direction));
}

void BoardFocus::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Coming back to the window finds the focus where it was left.
    if (lastJoined && event->reason() != Qt::ActiveWindowFocusReason)
        index = lastJoined();
    place();
    // Qt announces this widget as focused once the focus has moved; the label
    // is announced after it, so that a screen reader ends on the dot.
    const QPointer<BoardFocus> self(this);
    // The QPointer lets the queued call do nothing if the widget is gone or the focus has already
    // left.
    QTimer::singleShot(0, this, [self] {
        if (self && self->hasFocus())
            self->tellAssistiveTechnology();
    });
}

void BoardFocus::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // The label stops showing the focus while the board has none.
    if (TwipsLabel* label = currentLabel())
        label->setFocusShown(false);
}
