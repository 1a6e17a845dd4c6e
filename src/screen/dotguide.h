// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class PuzzleScreen;
class TwipsLabel;

// A help for players who cannot yet find a number among the others: a round
// halo behind the number of the dot to click next. It follows the game (the
// next dot after each step, the first one again after a restart, none once
// the figure is complete), is drawn beneath the number and takes no click, so
// the mouse, touch and the keyboard play as before. It keeps still: nothing
// moves or flashes. The dot it marks tells assistive technology that it is
// the next one, and nothing more.
//
// Its look is its own, unlike the keyboard's square black and white focus
// ring: a pale yellow disc in a violet ring edged with white. Against any
// background, light or dark, the violet or the white stands out by more than
// 3:1.
class DotGuide : public QWidget {
    Q_OBJECT
public:
    static constexpr QColor kFill{0xFF, 0xF5, 0x9D};
    static constexpr QColor kRing{0x6A, 0x1B, 0x9A};
    static constexpr QColor kEdge{0xFF, 0xFF, 0xFF};

    // A child of the screen's window; it follows the screen's board from now on.
    explicit DotGuide(PuzzleScreen& owner);

    // The dot label it stands behind now, or null while it is hidden.
    TwipsLabel* target() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Goes to the dot that is due now.
    void follow();
    // Puts the halo around the marked label, wherever the layout has put it.
    void place();

    PuzzleScreen& screen;
    QPointer<TwipsLabel> marked;
    qreal ringWidth = 2;
    qreal edgeWidth = 1.5;
};
