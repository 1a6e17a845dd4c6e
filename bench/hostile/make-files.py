#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the worst file of each class of hostile input into a folder: puzzle
files (CLASS.plimbora) for check, --list and the game, drawings (CLASS.svg,
.png, .jpg) for the maker's make. Each stays within the size limits a stranger's
file meets first, so that only the later bounds stop it.
Usage: make-files.py FOLDER"""
import json
import os
import struct
import subprocess
import sys
import tempfile
import zipfile
import zlib

SVG_HEAD = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="400" height="300" viewBox="0 0 400 300">')
# A shape the maker can trace, so that make goes on past the reading.
FIGURE = '<circle cx="200" cy="150" r="100" fill="black"/>'


def svg(inside, head=SVG_HEAD):
    return (head + FIGURE + inside + '</svg>').encode()


def manifest(picture, size=(400, 300)):
    return {
        "version": 1, "numbering": "crescendo", "answers": ["casa"],
        "dots": [[1200, 3720], [2640, 1920], [5880, 1920]],
        "title": [1680, 240], "sidePanel": [8280, 1080], "peekButton": [9480, 120],
        "picture": {"file": picture, "size": list(size), "rect": [720, 2040, 6000, 4500],
                    "stretch": True},
    }


def puzzle(path, picture_name, picture, extra_entries=0):
    with zipfile.ZipFile(path, "w") as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/x-plimbora",
                   compress_type=zipfile.ZIP_STORED)
        z.writestr("manifest.json", json.dumps(manifest(picture_name)),
                   compress_type=zipfile.ZIP_DEFLATED)
        z.writestr(picture_name, picture, compress_type=zipfile.ZIP_DEFLATED, compresslevel=9)
        for i in range(extra_entries):
            z.writestr(zipfile.ZipInfo("%x" % i), b"", compress_type=zipfile.ZIP_STORED)


def png(width, height, depth, colour):
    """A PNG, depth 8 or 16 bits, colour type 6 (RGBA) or 0 (grey): transparent,
    with an opaque black square in its middle third."""
    channels = {0: 1, 6: 4}[colour]
    size = channels * depth // 8
    blank = b"\0" + b"\0" * (width * size)
    third = width // 3
    ink = b"\0" + b"\0" * (third * size) + b"\0" * (size - depth // 8) * 0 + \
        (b"\0" * (size - depth // 8) + b"\xff" * (depth // 8)) * third + b"\0" * ((width - 2 * third) * size)
    z = zlib.compressobj(9)
    data = b"".join(z.compress(ink if height // 3 <= y < 2 * height // 3 else blank)
                    for y in range(height)) + z.flush()

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0)) +
            chunk(b"IDAT", data) + chunk(b"IEND", b""))


def jpeg_scans(jpeg):
    """The progressive JPEG's segments before its first scan, and its scans, each
    with the tables that come just before it (SOS header and data)."""
    at = 2
    head = jpeg[:2]
    scans = []
    tables = b""
    while at < len(jpeg):
        marker = jpeg[at + 1]
        if marker == 0xD9:
            break
        length = struct.unpack(">H", jpeg[at + 2:at + 4])[0]
        end = at + 2 + length
        if marker == 0xDA:
            # The entropy-coded data runs to the next marker that is not a stuffed 0xFF00 or a restart.
            data_end = end
            while True:
                data_end = jpeg.index(b"\xff", data_end)
                following = jpeg[data_end + 1]
                if following == 0 or 0xD0 <= following <= 0xD7:
                    data_end += 2
                    continue
                break
            scans.append(tables + jpeg[at:data_end])
            tables = b""
            at = data_end
            continue
        if not scans:
            head += jpeg[at:end]
        else:
            tables += jpeg[at:end]
        at = end
    return head, scans


def many_scans(limit_bytes):
    """A white progressive JPEG whose one AC scan, a few bytes long, comes again and again:
    each time the decoder walks every block of the picture once more."""
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "p.jpg")
        subprocess.run(["convert", "-size", "4000x4000", "xc:white", "-interlace", "JPEG",
                        "-quality", "50", path], check=True)
        jpeg = open(path, "rb").read()
    head, scans = jpeg_scans(jpeg)
    def spectral_start(scan):
        sos = scan.index(b"\xff\xda")
        return scan[sos + 5 + 2 * scan[sos + 4]]
    ac = min((s for s in scans if spectral_start(s) > 0), key=len)
    body = b"".join(scans)
    repeat = max(1, (limit_bytes - len(head) - len(body) - 2) // len(ac))
    return head + body + ac * repeat + b"\xff\xd9", repeat


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    files = {}

    # Style sheets: 150,000 class rules over 40,000 elements.
    rules = "".join(".c%d{fill:#%03x}" % (i, i % 4096) for i in range(150000))
    elements = "".join('<rect class="c%d" width="1" height="1"/>' % (i * 3) for i in range(40000))
    files["style-sheet"] = svg("<style>" + rules + "</style>" + elements)

    # The guard's own memory: 62 nested groups, each with its id, around 99,000 uses (of nothing).
    files["guard-memory"] = svg("".join('<g id="g%d">' % i for i in range(62)) +
                                '<use href="#n"/>' * 99000 + "</g>" * 62)

    # Degenerate geometry: a viewBox and size too small to scale to.
    files["degenerate-viewbox"] = svg(
        "", '<svg xmlns="http://www.w3.org/2000/svg" width="1e-320" height="1e-320" '
            'viewBox="0 0 1e-320 1e-320">')

    # What Qt 6.7 and later draw: a marker of 1,000 shapes on each of 100,000 vertices.
    marker = ('<defs><marker id="m" markerWidth="10" markerHeight="10">' +
              '<circle r="1"/>' * 1000 + "</marker></defs>")
    path = "M0 0" + "".join(" L%d %d" % (i % 400, (i * 7) % 300) for i in range(100000))
    files["markers"] = svg(marker + '<path fill="none" stroke="black" marker-start="url(#m)" '
                           'marker-mid="url(#m)" marker-end="url(#m)" d="%s"/>' % path)
    # Patterns filled with patterns, 20 deep, each tile a hundredth of the one it fills.
    patterns = "".join('<pattern id="p%d" width="0.01" height="0.01" patternUnits="objectBoundingBox">'
                       '<rect width="400" height="300" fill="url(#p%d)"/></pattern>' % (i, i + 1)
                       for i in range(20))
    files["patterns"] = svg("<defs>" + patterns + '<pattern id="p20"><rect width="1" height="1"/>'
                            '</pattern></defs>' + '<rect width="400" height="300" fill="url(#p0)"/>' * 100)
    # Filters and masks: a wide blur under a mask, on 5,000 shapes.
    files["filters-masks"] = svg(
        '<defs><filter id="f"><feGaussianBlur stdDeviation="200"/></filter>'
        '<mask id="k"><rect width="400" height="300" fill="white" filter="url(#f)"/></mask></defs>' +
        '<rect width="400" height="300" filter="url(#f)" mask="url(#k)"/>' * 5000)
    # A chain of 50,000 gradients, each taking its stops from the next.
    gradients = "".join('<linearGradient id="g%d" xlink:href="#g%d"/>' % (i, i + 1) for i in range(50000))
    files["gradient-chain"] = svg("<defs>" + gradients +
                                  '<linearGradient id="g50000"><stop offset="0"/></linearGradient></defs>'
                                  '<rect width="400" height="300" fill="url(#g0)"/>')

    # Very long path data and text, near the picture's 8 MiB.
    long_path = "M0 0" + "".join(" L%d %d" % ((i * 13) % 400, (i * 7) % 300) for i in range(700000))
    files["long-path"] = svg('<path fill="black" d="%s"/>' % long_path)
    files["long-text"] = svg('<text x="0" y="20" font-size="20">%s</text>' % ("Plimbora? " * 800000))

    for name, data in files.items():
        puzzle(os.path.join(folder, name + ".plimbora"), "reveal.svg", data)
        with open(os.path.join(folder, name + ".svg"), "wb") as out:
            out.write(data)

    # Pixels that decode larger than they look: 16-bit RGBA at 4096 x 4096 (128 MiB),
    # and a drawing of 25 million pixels (100 MB as 8-bit RGBA, and its copy).
    puzzle(os.path.join(folder, "pixels-16bit.plimbora"), "reveal.png", png(4096, 4096, 16, 6))
    with open(os.path.join(folder, "pixels-25mp.png"), "wb") as out:
        out.write(png(5000, 5000, 8, 6))
    jpeg, repeats = many_scans(32 * 1024 * 1024 - 1)
    with open(os.path.join(folder, "jpeg-scans.jpg"), "wb") as out:
        out.write(jpeg)

    # Archives: a central directory of 60,000 entries.
    puzzle(os.path.join(folder, "archive-entries.plimbora"), "reveal.svg", svg(""), 60000)

    # Drawings that are not files.
    os.mkfifo(os.path.join(folder, "named-pipe.svg"))
    print("%d scans in jpeg-scans.jpg" % repeats, file=sys.stderr)


if __name__ == "__main__":
    main()
