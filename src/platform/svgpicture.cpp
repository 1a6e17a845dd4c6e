// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svgpicture.h"

#include "diagnostics.h"

#include <QPainter>

SvgPicture::SvgPicture(const QString& name)
{
    load(name);
}

void SvgPicture::load(const QString& name)
{
    resource = name;
    parsed.reset();
}

QSvgRenderer* SvgPicture::renderer()
{
    if (!parsed && !resource.isEmpty()) {
        parsed = std::make_unique<QSvgRenderer>(resource);
        if (!parsed->isValid())
            qCWarning(lcPictures) << "cannot parse picture" << resource;
    }
    return parsed.get();
}

void SvgPicture::paint(QPainter& painter, const QRectF& target)
{
    QSvgRenderer* svg = renderer();
    if (svg && svg->isValid())
        svg->render(&painter, target);
}
