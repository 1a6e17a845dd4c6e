// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer's entry point for the puzzle file reader: any bytes, as a stranger's
// file. A file that is taken must also write out and read back, so that the
// reader never takes what it could not give again.
//
// Mutations of a whole archive mostly break its checksums, and libzip (not built
// for fuzzing) tells the fuzzer nothing of how far it got. So an input that is no
// zip goes inside one: one that starts with "{" as the manifest beside a good
// picture, any other as the picture beside a good manifest. The seed corpus has
// whole files, manifests and pictures.
//
// A file that is taken is read back field by field from what the writer gives,
// and its reveal picture is drawn once at the board's size, as the game would:
// a picture the reader takes must never cost a paint more than its limits allow.
//
// Reading and drawing print nothing: a file's fault is the one line the game
// says, and a library that writes its own on standard error (libpng does,
// past Qt's messages) is a fault here too.

#include "puzzlefile/picturecheck.h"
#include "puzzlefile/puzzlefile.h"
#include "puzzlefile/ziparchive.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt's own warnings about broken pictures would only slow the run down.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

const char* const kManifest = R"({"version": 1, "numbering": "crescendo", "answers": ["casa"],
    "dots": [[1200, 3720], [2640, 1920], [5880, 1920]], "title": [1680, 240],
    "sidePanel": [8280, 1080], "peekButton": [9480, 120],
    "picture": {"file": "reveal.%1", "size": [10, 10], "rect": [720, 2040, 150, 150]}})";

const char* const kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)";

// The input as a whole file, or wrapped as the part of one it looks like.
QByteArray asFile(const QByteArray& input)
{
    if (input.startsWith("PK"))
        return input;
    using Entries = std::vector<std::pair<QString, QByteArray>>;
    Entries entries{{QStringLiteral("mimetype"), QByteArray(PuzzleFile::kMimeType)}};
    if (input.startsWith('{')) {
        entries.emplace_back(QStringLiteral("manifest.json"), input);
        entries.emplace_back(QStringLiteral("reveal.svg"), kSvg);
    } else {
        const bool png = input.startsWith("\x89PNG");
        const QString type = png ? QStringLiteral("png") : QStringLiteral("svg");
        entries.emplace_back(QStringLiteral("manifest.json"),
                             QString::fromLatin1(kManifest).arg(type).toUtf8());
        entries.emplace_back(QStringLiteral("reveal.") + type, input);
    }
    QString why;
    return writeZip(entries, &why).value_or(input);
}

// Every field the file holds, compared.
bool sameFields(const PuzzleDefinition& a, const PuzzleDefinition& b)
{
    return a.screenName == b.screenName && a.caption == b.caption &&
           a.numberingOrder == b.numberingOrder && a.dots == b.dots &&
           a.answerWord == b.answerWord && a.titlePosition == b.titlePosition &&
           a.sidePanelPosition == b.sidePanelPosition &&
           a.peekButtonPosition == b.peekButtonPosition && a.revealPicture == b.revealPicture &&
           a.revealPictureSize == b.revealPictureSize && a.revealRect == b.revealRect &&
           a.revealStretch == b.revealStretch && a.extraLines == b.extraLines &&
           a.windowIcon == b.windowIcon && a.otherAnswers == b.otherAnswers &&
           a.revealPictureData == b.revealPictureData && a.windowIconData == b.windowIconData &&
           a.variant == b.variant && a.answersByLanguage == b.answersByLanguage &&
           a.level == b.level && a.counting == b.counting;
}

// Standard error as the program had it, and where it goes while an input is read.
int realError = -1;
int caught = -1;

// Runs run with standard error caught; aborts, showing it, if anything came.
template <typename Run> auto silently(Run run)
{
    std::fflush(stderr);
    if (::ftruncate(caught, 0) != 0 || ::lseek(caught, 0, SEEK_SET) != 0 ||
        ::dup2(caught, STDERR_FILENO) < 0)
        std::abort();
    auto result = run();
    std::fflush(stderr);
    ::dup2(realError, STDERR_FILENO);
    const off_t printed = ::lseek(caught, 0, SEEK_END);
    if (printed > 0) {
        char text[512];
        const ssize_t got = ::pread(caught, text, sizeof text, 0);
        const char intro[] = "printed beside the file's verdict:\n";
        [[maybe_unused]] ssize_t ignored = ::write(realError, intro, sizeof intro - 1);
        if (got > 0)
            ignored = ::write(realError, text, size_t(got));
        std::abort();
    }
    return result;
}

// The reveal picture drawn once at the board's size (792 x 573 pixels).
void drawReveal(const PuzzleDefinition& puzzle)
{
    QImage board(792, 573, QImage::Format_ARGB32_Premultiplied);
    board.fill(Qt::white);
    QPainter painter(&board);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF target(QPointF(0, 0), QSizeF(board.size()));
    if (PictureCheck::isPng(puzzle.revealPictureData)) {
        painter.drawImage(target, QImage::fromData(puzzle.revealPictureData, "PNG"));
    } else {
        QSvgRenderer svg;
        PictureCheck::loadSvg(svg, puzzle.revealPictureData);
        svg.render(&painter, target);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler(quiet);
    realError = ::dup(STDERR_FILENO);
    caught = ::memfd_create("caught-stderr", 0);
    if (realError < 0 || caught < 0)
        std::abort();
    // A sanitizer's report goes where it always did, even while standard error is caught.
    __sanitizer_set_report_fd(reinterpret_cast<void*>(std::intptr_t(realError)));
    // A GUI application without a display: SVG text needs fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        asFile(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    PuzzleFileError error;
    const std::optional<PuzzleDefinition> puzzle =
        silently([&] { return parsePuzzle(bytes, &error); });
    if (!puzzle) {
        // Every refusal has its line in both languages.
        if (error.code == PuzzleFileError::Code::None || error.text().isEmpty() ||
            error.italianText().isEmpty())
            std::abort();
        return 0;
    }
    PuzzleFileError again;
    const std::optional<QByteArray> written = serialisePuzzle(*puzzle, &again);
    if (!written) {
        std::fprintf(stderr, "taken, but not written back: %s\n", qPrintable(again.text()));
        std::abort();
    }
    const std::optional<PuzzleDefinition> reread = parsePuzzle(*written);
    if (!reread || !sameFields(*reread, *puzzle))
        std::abort();
    silently([&] {
        drawReveal(*puzzle);
        return true;
    });
    return 0;
}
