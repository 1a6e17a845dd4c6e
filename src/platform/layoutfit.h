// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>

class QWidget;

// How much a layout that needs `needed` pixels must shrink to fit in `available`:
// 1 where it fits already (the layout never grows), else the smaller of the two
// ratios, so that it shrinks evenly. An unknown (empty) space changes nothing, and
// the factor never drops below kSmallestFit, where text would become unreadable
// dust anyway.
qreal fitFactor(const QSize& available, const QSize& needed);
inline constexpr qreal kSmallestFit = 0.25;

// A position or size in twips as whole pixels of a layout shrunk by factor;
// at factor 1 exactly twipsToPixels().
int fittedPixels(int twips, qreal factor);
QRect fittedPixels(const QRect& twips, qreal factor);
// A point in twips as pixels of the shrunk layout, unrounded (for drawing).
QPointF fittedPixelsF(const QPointF& twips, qreal factor);
// The font at its size times factor; the same font at factor 1.
QFont fittedFont(const QFont& font, qreal factor);

// The fit of one window's layout to the space the desktop gives it. The window's
// layout is in twips and needs a client area of a given size; where the maximised
// window has less room than that (a small screen, a large scale factor, a desktop
// panel), everything placed through this class shrinks evenly: positions, sizes,
// fonts, and, through factorOf(), the pictures and pens its widgets draw. The
// widgets stay real widgets at device resolution, so drawing is sharp and clicks
// land where the player sees things. Where the room is enough the factor is 1
// and nothing differs from a plain twips layout.
//
// A window has at most one fit, a child object created before the controls it
// places. Widgets of a window without one are laid out at factor 1.
class LayoutFit : public QObject {
    Q_OBJECT
public:
    // Watches window from now on (owned by it), with a first guess of the room
    // from its screen, so the window is shown fitted from its first frame.
    LayoutFit(QWidget* window, const QSize& neededPixels);

    // The fit of the window that widget is in, or null.
    static LayoutFit* of(const QWidget* widget);
    // The factor for widget's window: 1 for a window without a fit.
    static qreal factorOf(const QWidget* widget);

    // Puts widget at a rectangle in twips inside its parent, fitted now and again
    // whenever the factor changes.
    static void place(QWidget* widget, const QRect& twips);
    // Gives widget a font, fitted now and whenever the factor changes.
    static void setFont(QWidget* widget, const QFont& font);
    // The font last given through setFont() at its own size, or widget's font.
    static QFont designFont(const QWidget* widget);

    qreal factor() const { return current; }
    // The room the layout was last fitted to, in pixels.
    QSize available() const { return room; }

signals:
    // The layout has been placed at the new factor; widgets that place parts
    // of themselves follow it from here.
    void factorChanged(qreal factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The room for the client area: the whole client area of a maximised or
    // full-screen window, else the screen's free area less the window frame.
    QSize measureRoom() const;
    // Measures the room again and fits the layout to it; true when the room changed.
    bool refit();
    void apply();
    void logLayout() const;

    QWidget* const window;
    const QSize needed;
    QSize room;
    qreal current = 1;
};
