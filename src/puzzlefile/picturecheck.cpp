// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturecheck.h"

#include "svgguard.h"

#include <QImageReader>
#include <QSvgRenderer>

namespace PictureCheck {

bool isPng(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

bool isJpeg(const QByteArray& bytes)
{
    return bytes.startsWith("\xff\xd8\xff");
}

Verdict rasterHeader(QImageReader& reader, int side, qint64 pixels, QSize* size)
{
    // Measured before decoding: the size is in the header.
    const QSize read = reader.size();
    if (size)
        *size = read;
    if (!read.isValid() || read.isEmpty())
        return Verdict::Unreadable;
    if (read.width() > side || read.height() > side ||
        qint64(read.width()) * read.height() > pixels)
        return Verdict::TooBig;
    return Verdict::Ok;
}

Verdict svg(const QByteArray& bytes, QString* detail, QRectF* viewBox)
{
    switch (SvgGuard::check(bytes, detail)) {
    case SvgGuard::Verdict::Ok:
        break;
    case SvgGuard::Verdict::NotSvg:
        return Verdict::NotSvg;
    case SvgGuard::Verdict::LinksOut:
        return Verdict::LinksOut;
    case SvgGuard::Verdict::HasDtd:
        return Verdict::HasDtd;
    case SvgGuard::Verdict::TooComplex:
        return Verdict::TooComplex;
    }
    const QSvgRenderer renderer(bytes);
    if (!renderer.isValid())
        return Verdict::Unreadable;
    if (viewBox)
        *viewBox = renderer.viewBoxF();
    return Verdict::Ok;
}

} // namespace PictureCheck
