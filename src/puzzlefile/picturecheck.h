// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

class QImageReader;

// The checks a stranger's picture passes before anything decodes or draws it,
// the same for a puzzle file's pictures and for the maker's drawings: a PNG or
// JPEG measured from its header, an SVG that stands alone and that Qt's
// renderer reads. Each caller says the verdict in its own words.
namespace PictureCheck {

enum class Verdict {
    Ok,
    Unreadable, // a header or a document the reader cannot read
    TooBig,     // more pixels than allowed, each way or in all
    NotSvg,     // not well-formed XML, or no <svg> at its top
    LinksOut,   // refers to something outside itself
    HasDtd,     // a document type or entities
    TooComplex, // nested too deeply or too many elements
};

bool isPng(const QByteArray& bytes);
bool isJpeg(const QByteArray& bytes);

// The size a raster picture's header gives, read without decoding: at most
// side pixels each way and pixels in all.
Verdict rasterHeader(QImageReader& reader, int side, qint64 pixels, QSize* size);

// An SVG that stands alone and that the renderer reads; detail says where
// the guard stopped, viewBox is the renderer's.
Verdict svg(const QByteArray& bytes, QString* detail = nullptr, QRectF* viewBox = nullptr);

} // namespace PictureCheck
