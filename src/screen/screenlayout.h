// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

#include <array>

// Where the controls that are the same on every screen stand, in twips. Positions
// inside the side panel (Frame1) and the answer panel (Frame2) are relative to
// that panel. What differs from screen to screen is in the catalogue row.
namespace ScreenLayout {

// The restored client area of every puzzle window.
constexpr QSize kClient{11880, 8595};

// The hidden marker of each dot, at the dot's position.
constexpr int kMarkerSize = 255;
// The peek button, at the row's position.
constexpr QSize kPeekButton{855, 855};
// The title "Plimbora?" and its copy, at the row's position; the copy stands
// this far to the right and below.
constexpr std::array<QSize, 2> kTitle{QSize(4815, 615), QSize(4455, 615)};
constexpr int kTitleShadowOffset = 25;

// The black side panel, at the row's position, and what it holds.
constexpr QSize kSidePanel{3375, 5895};
constexpr QRect kAnswerButton{1080, 600, 1215, 615};
// The caption "Do la soluzione"; its shadow stands this far right and below.
constexpr QRect kCaption{480, 1320, 2415, 375};
constexpr int kCaptionShadowOffset = 15;
constexpr QRect kAnswerPanel{240, 2280, 3015, 1455};
constexpr QRect kRestartButton{480, 4680, 975, 735};
constexpr QRect kNextButton{2040, 4800, 975, 615};

// Inside the answer panel: the prompt (sized to its text) and the answer box.
constexpr QPoint kAnswerPrompt{120, 360};
constexpr QRect kAnswerBox{120, 720, 2775, 495};

} // namespace ScreenLayout
