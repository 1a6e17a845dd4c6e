// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagnostics.h"

// Critical as the lowest level enabled: warnings and below stay silent unless
// the logging rules turn them on.
Q_LOGGING_CATEGORY(lcSound, "plimbora.sound", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcSpeech, "plimbora.speech", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcPictures, "plimbora.pictures", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcPuzzles, "plimbora.puzzles", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcLayout, "plimbora.layout", QtCriticalMsg)
