// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <optional>

// What the dot labels count in: the numbers the numbering order gives, each
// multiplied by a step (1: the plain numbers), or the letters of the alphabet
// in their place (0 is A, 1 is B, ...). The player joins the dots in index
// order whatever they show.
struct DotCounting {
    // The steps a classroom can choose.
    static constexpr std::array kSteps{1, 2, 5, 10};

    int step = 1;         // 1, 2, 5 or 10 where letters is false
    bool letters = false; // letters in place of numbers

    bool isPlain() const { return !letters && step == 1; }
    friend bool operator==(const DotCounting&, const DotCounting&) = default;

    // As a settings file and --counting write it: "1", "2", "5", "10" or "letters".
    QString text() const;
    // The counting a settings value names, or nothing for anything else.
    static std::optional<DotCounting> fromText(const QString& text);
    static bool isStep(int step);

    // The caption of a dot whose numbering order gives it number (0 to 50), in
    // the alphabet of language where it counts in letters; empty where the
    // alphabet has no letter that far.
    QString caption(int number, const QString& language) const;
    // The letters of a language's alphabet, in order: Italian has 21, the
    // others 26.
    static QString alphabet(const QString& language);
    // How a letter of language's alphabet is said aloud ("bi" for B in
    // Italian), for a speech engine that would read a lone capital otherwise;
    // the letter itself where the language has no name for it.
    static QString letterName(const QString& letter, const QString& language);
    // The fewest letters any language's alphabet has: a puzzle in letters with no
    // more dots than this plays in every language.
    static int fewestLetters();
};
