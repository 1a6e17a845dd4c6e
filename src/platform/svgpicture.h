// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSvgRenderer>

class QPainter;
class QRectF;

#include <memory>

// A vector picture from the program's resources, drawn at whatever size and
// device pixel ratio it is painted at, so it is crisp on every screen. It is
// parsed when first painted, so pictures hidden at start (the reveal picture,
// say) cost nothing before the first frame. A picture that cannot be loaded
// draws nothing.
class SvgPicture {
public:
    SvgPicture() = default;
    explicit SvgPicture(const QString& name);

    void load(const QString& name);
    bool isSet() const { return !resource.isEmpty(); }
    void paint(QPainter& painter, const QRectF& target);

private:
    QSvgRenderer* renderer();

    QString resource;
    std::unique_ptr<QSvgRenderer> parsed;
};
