// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A circle filled opaquely, placed in twips. The board uses the markers only to
// carry the dot positions; they are never shown in play.
class ShapeMarker : public QWidget {
    Q_OBJECT
public:
    ShapeMarker(const QRect& twips, QWidget* parent = nullptr);

    int leftTwips() const { return twipsRect.left(); }
    int topTwips() const { return twipsRect.top(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect twipsRect;
};
