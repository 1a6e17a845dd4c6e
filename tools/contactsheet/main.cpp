// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders every picture of the game at its natural size onto one labelled sheet and
// writes it as a PNG. The pictures come from the resources of the core library, so the
// sheet shows exactly what the game loads.

#include "madesheet.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <vector>

namespace {

struct Entry {
    QString resource; // resource name of the picture
    QColor ground;    // what the picture sits on in the game
    QString note;     // how the game shows it, if not at its natural size
};

const QColor kWhite(0xff, 0xff, 0xff);
const QColor kTeal(0x00, 0xc0, 0xc0); // the answer button's face

const std::vector<Entry>& entries()
{
    static const std::vector<Entry> list = {
        {":/reveal/form1.svg", kWhite, "stretched to 445 x 305"},
        {":/reveal/form2.svg", kWhite, "stretched to 506 x 209"},
        {":/reveal/form3.svg", kWhite, {}},
        {":/reveal/form4.svg", kWhite, {}},
        {":/reveal/form5.svg", kWhite, "stretched to 155 x 368"},
        {":/reveal/form6.svg", kWhite, {}},
        {":/reveal/form7.svg", kWhite, {}},
        {":/reveal/form8.svg", kWhite, "stretched to 379 x 321"},
        {":/reveal/form9.svg", kWhite, {}},
        {":/reveal/form10.svg", kWhite, "stretched to 368 x 344"},
        {":/reveal/form11.svg", kWhite, {}},
        {":/icons/plimbora.svg", kWhite, {}},
        {":/buttons/peek.svg", kWhite, {}},
        {":/buttons/bulb.svg", kTeal, {}},
        {":/buttons/bulb-lit.svg", kTeal, {}},
        {":/buttons/pencil.svg", kWhite, {}},
        {":/buttons/hand.svg", kWhite, {}},
    };
    return list;
}

constexpr int kSheetWidth = 1500;
constexpr int kMargin = 16;
constexpr int kLabelHeight = 34;
constexpr int kMinCellWidth = 190; // room for the longest label

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    // A puzzle made from a drawing: the drawing, the board before and after.
    if (argc == 5 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--made"))
        return writeMadeSheet(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                              QString::fromLocal8Bit(argv[4]));
    if (argc != 2) {
        err << "usage: plimbora-contactsheet OUT.png\n"
               "       plimbora-contactsheet --made DRAWING PUZZLE.plimbora OUT.png\n";
        return 2;
    }

    // First pass: place each cell in rows that wrap at the sheet's width.
    struct Cell {
        const Entry* entry;
        QSize size;
        QPoint at;
    };
    std::vector<Cell> cells;
    int x = kMargin, y = kMargin, rowHeight = 0;
    for (const Entry& e : entries()) {
        QSvgRenderer probe(e.resource);
        if (!probe.isValid()) {
            err << "cannot load " << e.resource << "\n";
            return 1;
        }
        const QSize size = probe.defaultSize();
        const int cellWidth = qMax(size.width(), kMinCellWidth);
        if (x + cellWidth > kSheetWidth - kMargin && x > kMargin) {
            x = kMargin;
            y += rowHeight + kLabelHeight + kMargin;
            rowHeight = 0;
        }
        cells.push_back({&e, size, QPoint(x, y)});
        x += cellWidth + kMargin;
        rowHeight = qMax(rowHeight, size.height());
    }
    const int sheetHeight = y + rowHeight + kLabelHeight + kMargin;

    QImage sheet(kSheetWidth, sheetHeight, QImage::Format_RGB32);
    sheet.fill(QColor(0xd8, 0xdc, 0xe0));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    for (const Cell& c : cells) {
        const QRect box(c.at, c.size);
        p.fillRect(box, c.entry->ground);
        QSvgRenderer renderer(c.entry->resource);
        renderer.render(&p, QRectF(box));
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.drawRect(box.adjusted(-1, -1, 0, 0));
        p.setPen(Qt::black);
        QString label = QStringLiteral("%1  %2 x %3")
                            .arg(c.entry->resource.mid(2))
                            .arg(c.size.width())
                            .arg(c.size.height());
        if (!c.entry->note.isEmpty())
            label += QLatin1Char('\n') + c.entry->note;
        p.drawText(
            QRect(c.at.x(), box.bottom() + 4, qMax(c.size.width(), kMinCellWidth), kLabelHeight),
            Qt::AlignLeft | Qt::AlignTop, label);
    }
    p.end();

    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        err << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
