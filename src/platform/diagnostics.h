// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

// What a developer can ask the game to say about failures it otherwise rides
// over in silence, and about how it fits its layout to the screen. All
// categories are off by default, warnings included;
// QT_LOGGING_RULES="plimbora.*=true" turns them on.

// A sound file that is missing or cannot be played, a sound server that cannot be reached.
Q_DECLARE_LOGGING_CATEGORY(lcSound)
// A speech service, library or voice that cannot be had, or that stops answering.
Q_DECLARE_LOGGING_CATEGORY(lcSpeech)
// A picture that fails to parse.
Q_DECLARE_LOGGING_CATEGORY(lcPictures)
// A puzzle file that is left out, and why: one that proved bad when it was drawn.
Q_DECLARE_LOGGING_CATEGORY(lcPuzzles)
// How each window's layout is fitted to the room it has: the factor and where
// every control stands in the window, in pixels.
Q_DECLARE_LOGGING_CATEGORY(lcLayout)

namespace Diagnostics {

// Qt's own warnings about the pictures it reads (its SVG renderer's, its image
// readers'), which a stranger's file brings by the hundred: said under
// lcPictures, so silent unless asked for, never after a command's verdict.
// Installed once at start, before the first picture is read.
void catchPictureWarnings();

} // namespace Diagnostics
