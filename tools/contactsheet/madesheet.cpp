// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "madesheet.h"

#include "app/game.h"
#include "platform/twipslabel.h"
#include "puzzlefile/puzzlefile.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QTextStream>

namespace {

// Every panel is scaled to this height, so the sheet is always 12 + 300 + 22 + 12 = 346 pixels
// tall. Drawings may be up to twice as wide (600).
constexpr int kPanelHeight = 300;
constexpr int kMargin = 12;
constexpr int kCaptionHeight = 22;

// Fits the drawing inside a 600 x 300 box, keeping its aspect ratio and scaling up as well as
// down. For example, a 400 x 100 viewBox becomes 600 x 150. Returns a null image only when a
// raster file cannot be read.
QImage drawingPicture(const QString& path)
{
    // The suffix test ignores case, so ".SVG" is also drawn as vectors rather than read as a
    // raster image.
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        QSize size = renderer.viewBoxF().size().toSize();
        size.scale(QSize(kPanelHeight * 2, kPanelHeight), Qt::KeepAspectRatio);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A white fill gives transparent parts of the drawing the same ground as the board.
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
    // A null image is returned unscaled, so writeMadeSheet can report the unreadable file.
    QImage image = QImageReader(path).read();
    return image.isNull() ? image
                          : image.scaled(QSize(kPanelHeight * 2, kPanelHeight), Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation);
}

// The board part of the window: left of the side panel, as a child sees it.
QImage board(PuzzleScreen* screen)
{
    // Handles pending events first, so repaints from the clicks are in the grab.
    QApplication::processEvents();
    const QImage window = screen->grab().toImage();
    // Crops to at most 552 x 573, the board region of the window sized in writeMadeSheet. The
    // std::min calls keep the copy inside a smaller window. The 552 x 573 crop becomes about 289 x
    // 300.
    const int right = std::min(window.width(), 552);
    return window.copy(0, 0, right, std::min(window.height(), 573))
        .scaledToHeight(kPanelHeight, Qt::SmoothTransformation);
}

} // namespace

int writeMadeSheet(const QString& drawing, const QString& puzzlePath, const QString& out)
{
    QTextStream err(stderr);
    PuzzleFileError error;
    const std::optional<PuzzleDefinition> puzzle = readPuzzleFile(puzzlePath, &error);
    if (!puzzle) {
        err << puzzlePath << ": " << error.text() << "\n";
        return 1;
    }
    const QImage picture = drawingPicture(drawing);
    if (picture.isNull()) {
        err << "cannot read " << drawing << "\n";
        return 1;
    }
    installGame();
    PuzzleScreen* screen = Screens::open(*puzzle, 0);
    screen->showNormal();
    // A fixed size keeps the board() crop on the same region every run.
    screen->resize(792, 573);
    // A window that was never exposed only brings a warning. The sheet is still grabbed and
    // written.
    if (!QTest::qWaitForWindowExposed(screen))
        err << "the screen was not shown\n";
    const QImage before = board(screen);
    // Clicks lbl entries 2 through lastIndex in order, so the second grab shows the board after
    // those clicks.
    for (int i = 2; i <= puzzle->lastIndex(); ++i)
        screen->controls().lbl[size_t(i)]->click();
    const QImage after = board(screen);
    screen->close();

    // The dot count is lastIndex + 1; lastIndex 29 gives "before: 30 dots".
    const std::array<std::pair<QImage, QString>, 3> panels{{
        {picture, QStringLiteral("the drawing: %1").arg(QFileInfo(drawing).fileName())},
        {before, QStringLiteral("before: %1 dots").arg(puzzle->lastIndex() + 1)},
        {after, QStringLiteral("joined")},
    }};
    // A margin before each panel and one after the last. For example, 600 + 289 + 289 + 4 × 12 =
    // 1226.
    int width = kMargin;
    for (const auto& panel : panels)
        width += panel.first.width() + kMargin;
    QImage sheet(width, kMargin + kPanelHeight + kCaptionHeight + kMargin, QImage::Format_RGB32);
    sheet.fill(QColor(0xd8, 0xdc, 0xe0));
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(13);
    p.setFont(font);
    int x = kMargin;
    for (const auto& [image, caption] : panels) {
        // Paints white under each image, so any transparent pixels show white rather than the grey
        // sheet.
        p.fillRect(QRect(QPoint(x, kMargin), image.size()), Qt::white);
        p.drawImage(QPoint(x, kMargin), image);
        // The caption sits 4 px below the 300 px panel band and is clipped to its panel's width.
        p.drawText(QRect(x, kMargin + kPanelHeight + 4, image.width(), kCaptionHeight),
                   Qt::AlignLeft, caption);
        x += image.width() + kMargin;
    }
    // Painting must end before the image is saved.
    p.end();
    // The file format is chosen from the suffix of out.
    if (!sheet.save(out)) {
        err << "cannot write " << out << "\n";
        return 1;
    }
    return 0;
}
