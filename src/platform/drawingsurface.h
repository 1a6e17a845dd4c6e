// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QWidget>

#include <vector>

// The window's persistent drawing surface, beneath every control: it keeps what
// was drawn and paints it again whenever the window is exposed, restored or
// resized. Coordinates are in twips. The pen is one pixel, solid, in the
// system's button-text colour; lines and pen shrink with the layout's fit.
// After a line, its end is the current point.
class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    struct Segment {
        QPointF from;
        QPointF to;
    };

    explicit DrawingSurface(QWidget* parent = nullptr);

    // A straight line between two points.
    void line(const QPointF& from, const QPointF& to);
    // A straight line from the current point.
    void lineTo(const QPointF& to);
    // Clears to the background; the current point goes back to the origin.
    void clear();

    QPointF currentPoint() const { return current; }
    const std::vector<Segment>& segments() const { return drawn; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void repaintSegment(const Segment& segment);

    std::vector<Segment> drawn;
    QPointF current;
};
