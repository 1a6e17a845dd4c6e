// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layoutfit.h"

#include "diagnostics.h"
#include "twips.h"

#include <QEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

// Where a widget placed through the fit keeps its twips and its own font.
constexpr char kTwipsProperty[] = "plimboraTwips";
constexpr char kFontProperty[] = "plimboraFont";

} // namespace

qreal fitFactor(const QSize& available, const QSize& needed)
{
    if (available.isEmpty() || needed.isEmpty())
        return 1;
    const qreal across = qreal(available.width()) / needed.width();
    const qreal down = qreal(available.height()) / needed.height();
    return std::clamp(std::min(across, down), kSmallestFit, qreal(1));
}

int fittedPixels(int twips, qreal factor)
{
    // At factor 1 the plain conversion, so a screen with room enough is drawn to
    // the pixel as it always was.
    if (factor == 1)
        return twipsToPixels(twips);
    return qRound(twips * factor / kTwipsPerPixel);
}

QRect fittedPixels(const QRect& twips, qreal factor)
{
    return {fittedPixels(twips.left(), factor), fittedPixels(twips.top(), factor),
            fittedPixels(twips.width(), factor), fittedPixels(twips.height(), factor)};
}

QPointF fittedPixelsF(const QPointF& twips, qreal factor)
{
    return twipsToPixelsF(twips) * factor;
}

QFont fittedFont(const QFont& font, qreal factor)
{
    if (factor == 1 || font.pointSizeF() <= 0)
        return font;
    QFont fitted = font;
    fitted.setPointSizeF(font.pointSizeF() * factor);
    return fitted;
}

LayoutFit::LayoutFit(QWidget* window, const QSize& neededPixels)
    : QObject(window), window(window), needed(neededPixels)
{
    setObjectName(QStringLiteral("LayoutFit"));
    room = measureRoom();
    current = fitFactor(room, needed);
    window->installEventFilter(this);
}

LayoutFit* LayoutFit::of(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    return widget->window()->findChild<LayoutFit*>(QString(), Qt::FindDirectChildrenOnly);
}

qreal LayoutFit::factorOf(const QWidget* widget)
{
    const LayoutFit* fit = of(widget);
    return fit ? fit->factor() : 1;
}

void LayoutFit::place(QWidget* widget, const QRect& twips)
{
    widget->setProperty(kTwipsProperty, twips);
    widget->setGeometry(fittedPixels(twips, factorOf(widget)));
}

void LayoutFit::setFont(QWidget* widget, const QFont& font)
{
    widget->setProperty(kFontProperty, font);
    widget->setFont(fittedFont(font, factorOf(widget)));
}

QFont LayoutFit::designFont(const QWidget* widget)
{
    const QVariant stored = widget->property(kFontProperty);
    if (!stored.isValid())
        return widget->font();
    // What the widget's font took from its parent, with the size the font was given.
    return stored.value<QFont>().resolve(widget->font());
}

bool LayoutFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window) {
        switch (event->type()) {
        case QEvent::Show:
            // Whatever the fit, a developer who asked sees the layout once shown.
            if (!refit())
                logLayout();
            break;
        case QEvent::Resize:
        case QEvent::WindowStateChange:
        case QEvent::ScreenChangeInternal:
            refit();
            break;
        default:
            break;
        }
    }
    return false;
}

QSize LayoutFit::measureRoom() const
{
    if (window->isVisible() &&
        (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return window->size();
    const QScreen* screen = window->screen();
    if (!screen)
        return {};
    // A window to be shown full screen will have the whole screen.
    if (window->windowState() & Qt::WindowFullScreen)
        return screen->geometry().size();
    // The frame is known once the window is shown; before that the whole free area.
    const QSize frame = window->frameGeometry().size() - window->size();
    return screen->availableGeometry().size() - frame;
}

bool LayoutFit::refit()
{
    const QSize measured = measureRoom();
    if (measured == room)
        return false;
    room = measured;
    const qreal factor = fitFactor(room, needed);
    if (factor == current) {
        logLayout();
        return true;
    }
    current = factor;
    apply();
    emit factorChanged(current);
    logLayout();
    return true;
}

void LayoutFit::apply()
{
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (const QVariant twips = widget->property(kTwipsProperty); twips.isValid())
            widget->setGeometry(fittedPixels(twips.toRect(), current));
        if (const QVariant font = widget->property(kFontProperty); font.isValid())
            widget->setFont(fittedFont(font.value<QFont>(), current));
    }
    // Pictures and lines are drawn at the new size, also where a widget kept its geometry.
    window->update();
}

void LayoutFit::logLayout() const
{
    if (!lcLayout().isDebugEnabled())
        return;
    qCDebug(lcLayout).noquote() << QStringLiteral("%1: fit %2 to %3x%4, window %5x%6")
                                       .arg(window->objectName())
                                       .arg(current, 0, 'f', 4)
                                       .arg(room.width())
                                       .arg(room.height())
                                       .arg(window->width())
                                       .arg(window->height());
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->property(kTwipsProperty).isValid())
            continue;
        const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
        qCDebug(lcLayout).noquote() << QStringLiteral("%1: control %2 %3 %4 %5 %6")
                                           .arg(window->objectName(), widget->objectName())
                                           .arg(inWindow.x())
                                           .arg(inWindow.y())
                                           .arg(inWindow.width())
                                           .arg(inWindow.height());
    }
}
