// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagnostics.h"

#include <cstring>

// Critical as the lowest level enabled: warnings and below stay silent unless
// the logging rules turn them on.
Q_LOGGING_CATEGORY(lcSound, "plimbora.sound", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcSpeech, "plimbora.speech", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcPictures, "plimbora.pictures", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcPuzzles, "plimbora.puzzles", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcLayout, "plimbora.layout", QtCriticalMsg)

namespace {

QtMessageHandler next = nullptr;

bool aboutPictures(const char* category)
{
    return category && (std::strncmp(category, "qt.svg", 6) == 0 ||
                        std::strncmp(category, "qt.gui.imageio", 14) == 0);
}

void routeMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!aboutPictures(context.category)) {
        next(type, context, message);
        return;
    }
    if (!lcPictures().isEnabled(type))
        return;
    const QMessageLogContext asPictures(context.file, context.line, context.function,
                                        lcPictures().categoryName());
    next(type, asPictures, QString::fromLatin1(context.category) + QStringLiteral(": ") + message);
}

} // namespace

void Diagnostics::catchPictureWarnings()
{
    const QtMessageHandler previous = qInstallMessageHandler(routeMessage);
    if (previous == routeMessage)
        return;
    next = previous;
    if (!next) {
        // Qt's own handler, put back to be chained to.
        qInstallMessageHandler(nullptr);
        next = qInstallMessageHandler(routeMessage);
    }
}
