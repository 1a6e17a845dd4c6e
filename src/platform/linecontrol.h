// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLine>
#include <QWidget>

// A straight line control of a given width in pixels, in the system's
// window-text colour, between two points given in twips; line and width shrink
// with the layout's fit.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(const QLine& twips, int widthPixels, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine line;
    int penWidth;
};
