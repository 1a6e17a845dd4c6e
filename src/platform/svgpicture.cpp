#include "svgpicture.h"

#include <QPainter>

SvgPicture::SvgPicture(const QString& resource) { load(resource); }

void SvgPicture::load(const QString& resource)
{
    if (!resource.isEmpty())
        renderer.load(resource);
}

void SvgPicture::paint(QPainter& painter, const QRectF& target)
{
    if (renderer.isValid())
        renderer.render(&painter, target);
}
