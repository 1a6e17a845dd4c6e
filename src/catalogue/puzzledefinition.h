// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dotcounting.h"
#include "numberingorder.h"
#include "screenvariant.h"

#include <QByteArray>
#include <QLine>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

// One puzzle: everything that differs from one puzzle screen to another.
// Positions and sizes are in twips (15 twips to a pixel at 96 dots per inch),
// measured from the top-left corner of the window's client area.
// A built-in puzzle names its pictures among the program's resources; a puzzle
// read from a file carries them in memory instead, as SVG or PNG bytes.
struct PuzzleDefinition {
    QString screenName;            // "Form1" to "Form11"
    QString caption;               // window caption: "crescendo" or "decrescendo"
    NumberingOrder numberingOrder; // agrees with the caption
    std::vector<QPoint> dots;      // top-left corner of the number label of dot i
    QString answerWord;            // the object's Italian name, lower case, no accents
    QPoint titlePosition;          // place of the first title label
    QPoint sidePanelPosition;      // place of the black side panel
    QPoint peekButtonPosition;     // place of the peek button
    QString revealPicture;         // resource name of the picture of the hidden object
    QSize revealPictureSize;       // its natural size in pixels
    QRect revealRect;              // where the picture is shown
    bool revealStretch;            // fill revealRect (true) or natural size (false)
    std::vector<QLine> extraLines; // fixed 3-pixel lines standing on the screen
    QString windowIcon;            // resource name, or empty for no icon of its own
    QStringList otherAnswers;      // further words taken as right, beside answerWord
    QByteArray revealPictureData;  // the picture itself (SVG or PNG) where revealPicture is empty
    QByteArray windowIconData;     // the icon itself (SVG or PNG) where windowIcon is empty
    ScreenVariant variant;         // stacking and focus order of its screen
    // The object's names in other languages, by language code ("en": house,
    // home); the first of each names it at the reveal.
    QMap<QString, QStringList> answersByLanguage;
    int level = 0; // the children it suits, 1 to 3; 0: told by its dots
    // What its dot labels count in where the puzzle fixes it; else the classroom's choice.
    std::optional<DotCounting> counting = std::nullopt;

    // The largest number of dots of a puzzle for the youngest (1) and the middle (2) level.
    static constexpr int kLevelOneDots = 15;
    static constexpr int kLevelTwoDots = 30;
    static constexpr int kLevels = 3;

    // The highest dot index.
    int lastIndex() const { return static_cast<int>(dots.size()) - 1; }
    // Whether the screen shows a reveal picture / a window icon of its own.
    bool hasRevealPicture() const
    {
        return !revealPicture.isEmpty() || !revealPictureData.isEmpty();
    }
    bool hasWindowIcon() const { return !windowIcon.isEmpty() || !windowIconData.isEmpty(); }
    // The counting its labels show: its own, else the classroom's.
    DotCounting countingIn(const DotCounting& classroom) const
    {
        return counting.value_or(classroom);
    }
    // The number the numbering order gives dot index.
    int orderNumber(int index) const
    {
        return numberingOrder == NumberingOrder::Crescendo ? index : lastIndex() - index;
    }
    // The level it suits: its own where it has one, else the one its number of dots tells.
    int levelInEffect() const
    {
        if (level >= 1 && level <= kLevels)
            return level;
        const auto count = dots.size();
        return count <= std::size_t(kLevelOneDots)   ? 1
               : count <= std::size_t(kLevelTwoDots) ? 2
                                                     : 3;
    }
};
