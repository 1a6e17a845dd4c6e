// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSvgRenderer>

class QPainter;
class QRectF;

#include <memory>

// A vector picture from the program's resources, drawn at whatever size and
// device pixel ratio it is painted at, so it is crisp on every screen. It is
// parsed when first painted, so pictures hidden at start (the reveal picture,
// say) cost nothing before the first frame. A picture that cannot be loaded
// draws nothing. A puzzle read from a file brings its picture as bytes instead:
// SVG, drawn the same way, or PNG, scaled smoothly.
class SvgPicture {
public:
    SvgPicture() = default;
    explicit SvgPicture(const QString& name);

    void load(const QString& name);
    void loadData(const QByteArray& data);
    bool isSet() const { return !resource.isEmpty() || !bytes.isEmpty(); }
    void paint(QPainter& painter, const QRectF& target);

    // Whether data is a PNG picture (else it is taken for SVG).
    static bool isPng(const QByteArray& data);
    // Loads a puzzle file's SVG into renderer with the features the file was
    // checked for: where Qt draws more than SVG Tiny 1.2 (markers, patterns,
    // masks, filters, from Qt 6.7), those are left out, as older Qt leaves them.
    static bool loadData(QSvgRenderer& renderer, const QByteArray& data);

private:
    QSvgRenderer* renderer();
    const QImage& raster();

    QString resource;
    QByteArray bytes;
    std::unique_ptr<QSvgRenderer> parsed;
    QImage decoded;
};
