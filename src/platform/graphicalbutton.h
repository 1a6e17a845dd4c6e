// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "svgpicture.h"

#include <QAbstractButton>

// A push button in graphical style: a raised face in its own colour with a
// picture centred on it, and an optional down picture shown while held.
class GraphicalButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit GraphicalButton(QWidget* parent = nullptr);

    void setFaceColour(const QColor& colour);
    // Pictures are drawn at pictureSize (device-independent pixels) times the
    // layout's fit, centred.
    void setPicture(const QString& resource);
    void setDownPicture(const QString& resource);
    static constexpr int pictureSize = 32;

    bool showsDownPicture() const { return isDown() && downPicture.isSet(); }
    QSize sizeHint() const override { return {75, 23}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter clicks it as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor face = Qt::lightGray;
    SvgPicture picture;
    SvgPicture downPicture;
};
