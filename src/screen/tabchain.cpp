// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tabchain.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

TabChain::TabChain(QWidget* window, QWidget* board, Order order, Walk walk)
    : QObject(window), window(window), board(board), order(std::move(order)), walk(std::move(walk))
{
}

void TabChain::link()
{
    const std::vector<QWidget*> stops = order();
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    QWidget::setTabOrder(stops.back(), board);
    // The Tab key reaches the board; the filter tells it from the other ways
    // in which the focus moves on. Installing it again changes nothing.
    for (QWidget* stop : stops)
        stop->installEventFilter(this);
    board->installEventFilter(this);
}

bool TabChain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Tab and Shift+Tab as QWidget takes them (not with Ctrl or Alt), handled
    // here so that the board is one of their stops.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool backwards = key->key() == Qt::Key_Backtab ||
                           (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!backwards && key->key() != Qt::Key_Tab)
        return false;
    tabPressed = true;
    const bool moved = walk(!backwards);
    tabPressed = false;
    return moved;
}

bool TabChain::focusNextControl(QWidget* from, bool next)
{
    const std::vector<QWidget*> stops = order();
    const auto count = std::ptrdiff_t(stops.size());
    const auto found = std::find(stops.begin(), stops.end(), from);
    // From anywhere else (the board), forward starts at the first control and
    // backward at the last.
    std::ptrdiff_t at = found != stops.end() ? found - stops.begin() : (next ? -1 : count);
    for (std::ptrdiff_t step = 0; step < count; ++step) {
        at = ((next ? at + 1 : at - 1) % count + count) % count;
        QWidget* control = stops[std::size_t(at)];
        if (control != from && control->isVisibleTo(window) && control->isEnabled()) {
            control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void TabChain::focusFirstControl()
{
    for (QWidget* widget : order()) {
        if (widget->isVisibleTo(window)) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
