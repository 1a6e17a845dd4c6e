// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QtGlobal>

// What a puzzle file may hold at most (and at least). docs/puzzle-format.md has
// the same table for the people who write such files.
namespace PuzzleLimits {

inline constexpr qint64 kFileBytes = qint64(8) * 1024 * 1024;
// Unpacked sizes of the entries of the archive.
inline constexpr qint64 kManifestBytes = qint64(64) * 1024;
inline constexpr qint64 kPictureBytes = qint64(8) * 1024 * 1024;
inline constexpr qint64 kIconBytes = qint64(1024) * 1024;
inline constexpr int kEntries = 16;

// Pixels of a picture (reveal picture and window icon), each way.
inline constexpr int kPicturePixels = 4096;
// How deep the elements of an SVG picture may nest, and how many it may hold:
// the renderer walks them recursively, and parses them all before the first frame.
inline constexpr int kSvgDepth = 64;
inline constexpr int kSvgElements = 100000;

// Dots 0 and 1 are joined when the board is set up, so a puzzle needs a third
// dot to be played; the dot labels are numbered 0 to 50 at most.
inline constexpr int kMinLastIndex = 2;
inline constexpr int kMaxLastIndex = 50;
inline constexpr int kExtraLines = 16;
inline constexpr int kAnswers = 16;
// Languages in "answersByLanguage", each with up to kAnswers words.
inline constexpr int kLanguages = 32;

// Text fields, in characters (UTF-16 code units).
inline constexpr int kAnswerLength = 40;
inline constexpr int kCaptionLength = 80;
inline constexpr int kNameLength = 64;

// The board: the window's client area in twips. Every place and rectangle lies
// wholly inside it.
inline constexpr int kBoardWidth = 11880;
inline constexpr int kBoardHeight = 8595;
// The controls a puzzle places, as large as the screen makes them: a dot's
// marker, the title with its offset copy, the side panel, the peek button.
inline constexpr int kDotSize = 255;
inline constexpr QSize kTitleSize{4815, 615 + 25};
inline constexpr QSize kSidePanelSize{3375, 5895};
inline constexpr QSize kPeekButtonSize{855, 855};

} // namespace PuzzleLimits
