// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svgiconengine.h"

#include "diagnostics.h"
#include "svgpicture.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QVersionNumber>

namespace {

// What QIcon passes to scaledPixmap(): the size in device pixels before Qt 6.8,
// the device-independent size from then on.
bool sizeIsDeviceIndependent()
{
    // Checked once per process, against the Qt library that is running rather than the one built
    // against.
    static const bool independent = QLibraryInfo::version() >= QVersionNumber(6, 8);
    return independent;
}

} // namespace

SvgIconEngine::SvgIconEngine(const QString& resource) : resource(resource) {}

QIcon SvgIconEngine::icon(const QString& resource)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new SvgIconEngine(resource));
}

QIcon SvgIconEngine::iconFromData(const QByteArray& data)
{
    // PNG data bypasses the engine and becomes a plain pixmap icon, scaled as a bitmap; if it
    // fails to decode, the icon holds a null pixmap.
    if (SvgPicture::isPng(data)) {
        QPixmap pixmap;
        if (!pixmap.loadFromData(data, "PNG"))
            qCWarning(lcPictures) << "cannot decode a PNG icon";
        return QIcon(pixmap);
    }
    // The resource stays empty and the bytes carry the picture.
    auto* engine = new SvgIconEngine(QString());
    engine->bytes = data;
    return QIcon(engine);
}

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State)
{
    // The rect is in device-independent pixels: a 16 by 16 rect at ratio 2 is drawn as a 32 by 32
    // pixmap squeezed into it.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, draw(rect.size() * ratio, mode, ratio));
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State)
{
    // Here the size is taken as device pixels at ratio 1.
    return draw(size, mode, 1.0);
}

QPixmap SvgIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale)
{
    // From Qt 6.8, size 16 at scale 2 becomes 32 device pixels; before that, Qt already passes 32.
    return draw(sizeIsDeviceIndependent() ? size * scale : size, mode, scale);
}

QPixmap SvgIconEngine::draw(const QSize& pixels, QIcon::Mode mode, qreal ratio) const
{
    if (pixels.isEmpty() || isNullPicture())
        return {};
    // The picture is parsed anew on each call; nothing is cached between requests.
    QSvgRenderer svg;
    if (bytes.isEmpty())
        svg.load(resource);
    else
        SvgPicture::loadData(svg, bytes);
    if (!svg.isValid()) {
        qCWarning(lcPictures) << "cannot parse icon" << resource;
        return {};
    }
    QPixmap drawn(pixels);
    // The transparent fill keeps the parts the SVG does not cover see-through.
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        svg.render(&painter, QRectF(QPointF(), pixels));
    }
    // The disabled, active or selected look comes from the style, which exists only under a
    // QApplication, not a bare QGuiApplication.
    if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QApplication::palette();
        drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }
    // A 32-pixel pixmap at ratio 2 then lays out as 16 device-independent pixels.
    drawn.setDevicePixelRatio(ratio);
    return drawn;
}

QString SvgIconEngine::key() const
{
    return QStringLiteral("plimbora-svg");
}

QIconEngine* SvgIconEngine::clone() const
{
    auto* copy = new SvgIconEngine(resource);
    copy->bytes = bytes;
    return copy;
}

bool SvgIconEngine::isNull()
{
    return isNullPicture();
}

bool SvgIconEngine::isNullPicture() const
{
    // Null only when there are no bytes and no such resource file; a file that exists but fails to
    // parse is not null, yet draws nothing.
    return bytes.isEmpty() && !QFile::exists(resource);
}
