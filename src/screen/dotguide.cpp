// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dotguide.h"

#include "platform/twipslabel.h"
#include "puzzlescreen.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Proportions of the halo to the height of the number, and the least each part
// keeps on a layout shrunk for a small screen, in pixels.
constexpr qreal kPaddingShare = 0.18;
// Each minimum is a floor under its share: for a number 20 px high the padding is max(3, 3.6) =
// 3.6, the ring max(2.5, 2.6) = 2.6 and the edge max(1.5, 1.4) = 1.5.
constexpr qreal kMinPadding = 3;
constexpr qreal kRingShare = 0.13;
constexpr qreal kMinRing = 2.5;
constexpr qreal kEdgeShare = 0.07;
constexpr qreal kMinEdge = 1.5;

} // namespace

DotGuide::DotGuide(PuzzleScreen& owner) : QWidget(&owner), screen(owner)
{
    setObjectName(QStringLiteral("dotGuide"));
    // Clicks and touches fall through to the label beneath, and NoFocus keeps the halo out of the
    // Tab chain, so play is the same with it or without it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    hide();
    // Each set-up, restart and step emits boardChanged, which moves the halo to the dot due then.
    connect(&screen, &PuzzleScreen::boardChanged, this, &DotGuide::follow);
}

TwipsLabel* DotGuide::target() const
{
    // Null while the halo is hidden, even if a label is still marked.
    return isVisibleTo(&screen) ? marked.data() : nullptr;
}

void DotGuide::follow()
{
    const DotGame& game = screen.dotGame();
    const std::vector<TwipsLabel*>& labels = screen.dotLabels();
    TwipsLabel* next = game.isComplete() || std::size_t(game.nextIndex()) >= labels.size()
                           ? nullptr
                           : labels[std::size_t(game.nextIndex())];
    // The old label loses the filter and its mark only when the due dot changes; a label that
    // stays due keeps both.
    if (marked && marked != next) {
        marked->removeEventFilter(this);
        marked->setMarkedNext(false);
    }
    marked = next;
    if (!next) {
        hide();
        return;
    }
    next->installEventFilter(this);
    next->setMarkedNext(true);
    place();
    // Behind the number, in front of whatever lies behind the number.
    stackUnder(next);
    show();
}

void DotGuide::place()
{
    if (!marked)
        return;
    const QRect label = marked->geometry();
    const qreal height = label.height();
    ringWidth = std::max(kMinRing, height * kRingShare);
    edgeWidth = std::max(kMinEdge, height * kEdgeShare);
    const qreal padding = std::max(kMinPadding, height * kPaddingShare);
    // A circle round the whole number, one digit or two.
    const qreal diameter =
        std::max(label.width(), label.height()) + 2 * (padding + ringWidth + edgeWidth);
    // The two spare pixels hold the one-pixel inset that paintEvent draws in: for a 30 by 20 px
    // label with the widths above, 30 + 2 × 7.7 = 45.4, ceil 46, so a 48 px square.
    const int size = int(std::ceil(diameter)) + 2;
    const QPoint centre = label.center();
    setGeometry(centre.x() - size / 2, centre.y() - size / 2, size, size);
    update();
}

bool DotGuide::eventFilter(QObject* watched, QEvent* event)
{
    // Layout moves and resizes of the marked label re-centre the halo; the base filter lets the
    // event go on to the label.
    if (watched == marked && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        place();
    return QWidget::eventFilter(watched, event);
}

void DotGuide::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Three nested discs give the layers: white over the whole, violet inset by edgeWidth, then
    // yellow inset by edgeWidth + ringWidth, leaving a white rim round a violet ring.
    const QRectF whole = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setBrush(kEdge);
    painter.drawEllipse(whole);
    painter.setBrush(kRing);
    painter.drawEllipse(whole.adjusted(edgeWidth, edgeWidth, -edgeWidth, -edgeWidth));
    const qreal inner = edgeWidth + ringWidth;
    painter.setBrush(kFill);
    painter.drawEllipse(whole.adjusted(inner, inner, -inner, -inner));
}
