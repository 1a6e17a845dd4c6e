// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

class QImageReader;
class QSvgRenderer;

// The checks a stranger's picture passes before anything decodes or draws it,
// the same for a puzzle file's pictures and for the maker's drawings: a PNG or
// JPEG measured from its header, an SVG that stands alone and that Qt's
// renderer reads. Each caller says the verdict in its own words; detail says
// more, in English, for the command line.
namespace PictureCheck {

enum class Verdict {
    Ok,
    Unreadable, // a header or a document the reader cannot read
    TooBig,     // more pixels than allowed, each way or in all
    NotSvg,     // not well-formed XML, or no <svg> at its top
    LinksOut,   // refers to something outside itself
    HasDtd,     // a document type or entities
    TooComplex, // nested too deeply or too many elements
    TooCostly,  // would take the reader or the renderer too long or too much memory
    NoSize,     // an SVG whose size is not finite and positive, or too small or large to scale
};

bool isPng(const QByteArray& bytes);
bool isJpeg(const QByteArray& bytes);

// The size a raster picture's header gives, read without decoding: at most
// side pixels each way and pixels in all.
Verdict rasterHeader(QImageReader& reader, int side, qint64 pixels, QSize* size);
// The bytes Qt's reader will take to decode a raster picture of that size, from
// the format its header gives: sixteen bits a channel take twice those of eight.
qint64 decodedBytes(const QImageReader& reader, QSize size);
// A PNG whose every chunk is whole and unchanged (its checksum holds), up to
// its end: libpng prints a line of its own where it finds one broken.
bool pngWhole(const QByteArray& bytes);
// Whether libpng reads a PNG's header, and then its data, without a fault:
// read through libpng's quiet interface, which keeps its complaints to
// itself, where Qt's PNG reader lets libpng print them on the console. A PNG
// passes the first before Qt measures it, and the second before Qt decodes
// it, once its size is known to be within bounds: it is decoded whole.
bool pngHeaderSound(const QByteArray& bytes);
bool pngDataSound(const QByteArray& bytes);
// A progressive JPEG with more scans than a picture needs is TooCostly: the
// decoder walks the whole picture once for each.
Verdict jpegScans(const QByteArray& bytes, QString* detail = nullptr);

// An SVG that stands alone, that the renderer reads, and whose size can be
// drawn; viewBox is the renderer's.
Verdict svg(const QByteArray& bytes, QString* detail = nullptr, QRectF* viewBox = nullptr);

// Loads a stranger's SVG into renderer with the features that were checked
// and no others: where Qt draws more than SVG Tiny 1.2 (markers, patterns,
// masks, filters, from Qt 6.7), those are left out, as older Qt leaves them.
bool loadSvg(QSvgRenderer& renderer, const QByteArray& bytes);

} // namespace PictureCheck
