// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "svgpicture.h"

#include <QAbstractButton>

// A push button that is a picture: the picture kept in proportion and centred
// on a white card with rounded corners, crisp at any size and scale. A click, a
// tap, Space or Enter presses it; assistive technology sees a push button named
// by its accessible name.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    // The picture from the program's resources, or its own bytes (SVG or PNG),
    // and its natural size, whose proportions it keeps.
    void setPicture(const QString& resource, const QSize& naturalSize);
    void setPictureData(const QByteArray& data, const QSize& naturalSize);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SvgPicture picture;
    QSize natural;
};
