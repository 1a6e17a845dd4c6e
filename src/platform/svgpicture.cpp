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
    // The resource and the bytes exclude each other; dropping the parser and the image makes the
    // next paint start afresh.
    resource = name;
    bytes.clear();
    parsed.reset();
    decoded = QImage();
}

void SvgPicture::loadData(const QByteArray& data)
{
    resource.clear();
    bytes = data;
    parsed.reset();
    decoded = QImage();
}

bool SvgPicture::isPng(const QByteArray& data)
{
    // Only the eight-byte PNG signature is tested; any other data is treated as SVG.
    return data.startsWith("\x89PNG\r\n\x1a\n");
}

bool SvgPicture::loadData(QSvgRenderer& renderer, const QByteArray& data)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    renderer.setOptions(QtSvg::Tiny12FeaturesOnly);
#endif
    return renderer.load(data);
}

QSvgRenderer* SvgPicture::renderer()
{
    // Parsed on the first call, with the resource taking precedence; later calls return the same
    // renderer, so the warning comes only once.
    if (!parsed && !resource.isEmpty()) {
        parsed = std::make_unique<QSvgRenderer>(resource);
    } else if (!parsed && !bytes.isEmpty()) {
        parsed = std::make_unique<QSvgRenderer>();
        loadData(*parsed, bytes);
    } else {
        return parsed.get();
    }
    if (!parsed->isValid())
        qCWarning(lcPictures) << "cannot parse picture" << resource;
    return parsed.get();
}

const QImage& SvgPicture::raster()
{
    // The PNG is decoded once; a failed decode leaves the image null, so the next paint tries
    // again and warns again.
    if (decoded.isNull() && !decoded.loadFromData(bytes, "PNG"))
        qCWarning(lcPictures) << "cannot decode a PNG picture";
    return decoded;
}

void SvgPicture::paint(QPainter& painter, const QRectF& target)
{
    // Only bytes are tested, so a resource always takes the SVG path.
    if (isPng(bytes)) {
        const QImage& image = raster();
        if (image.isNull())
            return;
        // save() and restore() keep the smooth-scaling hint out of the caller's painter.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
        painter.restore();
        return;
    }
    QSvgRenderer* svg = renderer();
    // An invalid or missing renderer draws nothing.
    if (svg && svg->isValid())
        svg->render(&painter, target);
}
