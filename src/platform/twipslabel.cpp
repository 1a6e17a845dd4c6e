// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twipslabel.h"

#include "layoutfit.h"
#include "singleclick.h"
#include "twips.h"

#include <QAccessible>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

TwipsLabel::TwipsLabel(QWidget* parent) : QLabel(parent)
{
    setAutoFillBackground(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setTextFormat(Qt::PlainText);
    connect(new SingleClick(this), &SingleClick::clicked, this, &TwipsLabel::clicked);
    if (const LayoutFit* fit = LayoutFit::of(this))
        connect(fit, &LayoutFit::factorChanged, this, &TwipsLabel::place);
}

void TwipsLabel::setLeftTwips(int twips)
{
    leftTw = twips;
    place();
}

void TwipsLabel::setTopTwips(int twips)
{
    topTw = twips;
    place();
}

void TwipsLabel::setFixedTwipsSize(int width, int height)
{
    autoSize = false;
    widthTw = width;
    heightTw = height;
    place();
}

void TwipsLabel::setAutoSize(bool on)
{
    autoSize = on;
    fitToText();
}

void TwipsLabel::setCaption(const QString& text)
{
    setText(text);
    fitToText();
}

void TwipsLabel::setFontPointSize(double points)
{
    QFont f = LayoutFit::designFont(this);
    f.setPointSizeF(points);
    LayoutFit::setFont(this, f);
    fitToText();
}

float TwipsLabel::centreX() const
{
    return float(leftTw) + float(widthTw) / 2.0f;
}

qint16 TwipsLabel::centreY() const
{
    return static_cast<qint16>(roundHalfEven(topTw + heightTw / 2.0));
}

void TwipsLabel::click()
{
    if (isEnabled())
        emit clicked();
}

void TwipsLabel::setChecked(bool on)
{
    if (checked == on)
        return;
    checked = on;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

void TwipsLabel::setFocusShown(bool on)
{
    if (focusShown == on)
        return;
    focusShown = on;
    QAccessible::State changed;
    changed.focused = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    if (on)
        emit focusShownOn();
}

void TwipsLabel::setMarkedNext(bool on)
{
    if (markedNext == on)
        return;
    markedNext = on;
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

void TwipsLabel::holdFit()
{
    fitHeld = true;
}

void TwipsLabel::releaseFit()
{
    fitHeld = false;
    if (fitDue) {
        fitDue = false;
        fitToText();
    }
}

void TwipsLabel::showEvent(QShowEvent* event)
{
    releaseFit();
    QLabel::showEvent(event);
}

void TwipsLabel::fitToText()
{
    if (!autoSize)
        return;
    if (fitHeld) {
        fitDue = true;
        // Placed all the same: a label never placed would size itself to its
        // text when shown, in the font the hold is there to skip.
        place();
        return;
    }
    // Measured at the font's own size: the twips are the same on every screen.
    const QFontMetricsF metrics(LayoutFit::designFont(this));
    widthTw = pixelsToTwips(int(std::ceil(metrics.horizontalAdvance(text()))));
    heightTw = pixelsToTwips(int(std::ceil(metrics.height())));
    place();
}

void TwipsLabel::place()
{
    LayoutFit::place(this, QRect(leftTw, topTw, widthTw, heightTw));
    // A shrunk font is not always exactly as much narrower as the layout: a label
    // sized to its text makes room for all of it rather than cut off its end.
    if (autoSize && !fitHeld && LayoutFit::factorOf(this) != 1) {
        const QFontMetricsF shown(font());
        resize(std::max(width(), int(std::ceil(shown.horizontalAdvance(text())))),
               std::max(height(), int(std::ceil(shown.height()))));
    }
}
