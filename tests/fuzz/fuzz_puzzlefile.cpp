// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer's entry point for the puzzle file reader: any bytes, as a stranger's
// file. A file that is taken must also write out and read back, so that the
// reader never takes what it could not give again.

#include "puzzlefile/puzzlefile.h"

#include <QCoreApplication>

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

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler(quiet);
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    PuzzleFileError error;
    const std::optional<PuzzleDefinition> puzzle = parsePuzzle(bytes, &error);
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
    if (!reread || reread->dots != puzzle->dots || reread->answerWord != puzzle->answerWord ||
        reread->otherAnswers != puzzle->otherAnswers ||
        reread->revealPictureData != puzzle->revealPictureData ||
        reread->windowIconData != puzzle->windowIconData || reread->variant != puzzle->variant)
        std::abort();
    return 0;
}
