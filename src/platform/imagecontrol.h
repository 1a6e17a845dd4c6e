// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "svgpicture.h"

#include <QWidget>

// An image control: a picture scaled to the control's rectangle (stretch) or
// drawn at its natural size from the top-left corner. No border. Like any
// control in front of others it takes the clicks that land on it, and does nothing
// with them.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    // The picture, its natural size in pixels (shrunk with the layout's fit), and
    // whether it is stretched to fill the control.
    void setPicture(const QString& resource, const QSize& size, bool fill);
    // The same with the picture's own bytes (SVG or PNG) in place of a resource.
    void setPictureData(const QByteArray& data, const QSize& size, bool fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SvgPicture picture;
    QSize naturalSize;
    bool stretch = false;
};
