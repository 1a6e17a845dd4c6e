// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The few ways in which the puzzle screens differ beyond the places of their
// controls: which of two overlapping labels lies on top, and the keyboard focus
// order. A puzzle read from a file carries its own; one that says nothing gets
// the common one.
struct ScreenVariant {
    bool firstTitleOnTop = false; // Label1(0) in front of its offset copy Label1(1)
    bool greyCaptionOnTop =
        false; // Label3(1), the grey "Do la soluzione", in front of the orange one
    bool dotLabelsOverPicture = false;   // the dot labels in front of the reveal picture
    bool buttonsFirstInTabOrder = false; // Command3, Command1, Command2, Text1, Picture1
                                         // (else Text1, Command2, Command1, Command3, Picture1)

    static ScreenVariant forCatalogueIndex(int index)
    {
        if (index == 0) // Form1
            return {true, true, true, true};
        if (index == 10) // Form11
            return {false, true, false, true};
        return {false, false, false, false};
    }

    friend bool operator==(const ScreenVariant&, const ScreenVariant&) = default;
};
