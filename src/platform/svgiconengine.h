// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QIcon>
#include <QIconEngine>
#include <QString>

// An icon drawn from a vector picture in the program's resources, sharp at
// whatever size and device pixel ratio it is asked for. It keeps no renderings:
// a window's icon is asked for its pixmaps once, when it is set, and the window
// system keeps its own copy. Like any scalable icon it names no sizes of its own,
// so X11 asks it for 16, 32, 64 and 128 pixels. It needs none of Qt's plugins.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(const QString& resource);

    static QIcon icon(const QString& resource);
    // An icon from the picture's own bytes: SVG, drawn as above, or PNG.
    static QIcon iconFromData(const QByteArray& data);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool isNull() override;

private:
    // The picture at this many device pixels, for a screen of this pixel ratio.
    QPixmap draw(const QSize& pixels, QIcon::Mode mode, qreal ratio) const;
    bool isNullPicture() const;

    QString resource;
    QByteArray bytes; // the SVG itself, where there is no resource
};
