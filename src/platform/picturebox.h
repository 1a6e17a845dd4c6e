// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "svgpicture.h"

#include <QWidget>

// A borderless picture box: a picture at its top-left corner on the system's
// window background, and a Click event (a double-click is one Click; Space or
// Enter is one too).
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The picture and its size in device-independent pixels (shrunk with the layout's fit).
    void setPicture(const QString& resource, const QSize& size);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Space and Enter click it, as they do a button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    SvgPicture picture;
    QSize pictureSize;
};
