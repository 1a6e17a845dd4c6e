// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "noquit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWidget>

NoQuit::NoQuit(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("NoQuit"));
    QCoreApplication::instance()->installEventFilter(this);
}

bool NoQuit::isLeavingChord(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad's modifier does not matter; Alt or Meta beside the chord does.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    return key == Qt::Key_Escape && held == (Qt::ShiftModifier | Qt::ControlModifier);
}

bool NoQuit::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close: {
        // The window system's close reaches a window as a spontaneous event; the
        // game's own close() does not.
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow() && event->spontaneous()) {
            event->ignore();
            return true;
        }
        break;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!qobject_cast<QWidget*>(watched) || !isLeavingChord(key->key(), key->modifiers()))
            break;
        if (event->type() == QEvent::KeyPress) {
            // Closed as the program closes its own windows: the last one ends the game.
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible())
                    window->close();
            }
        }
        event->accept();
        return true;
    }
    default:
        break;
    }
    return false;
}
