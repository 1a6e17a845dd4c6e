// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nextpuzzle.h"

#include "catalogue/puzzlecatalogue.h"
#include "platform/randomsource.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"

NextPuzzle::NextPuzzle(PuzzleScreen& owner) : QObject(&owner), screen(owner)
{
    setObjectName(QStringLiteral("NextPuzzle"));
    connect(&screen, &PuzzleScreen::nextButtonClicked, this, &NextPuzzle::nextClicked);
}

int NextPuzzle::drawTarget(int own)
{
    int k = 0;
    do {
        k = drawBelow(kDrawRange);
    } while (k == own);
    return k;
}

void NextPuzzle::nextClicked()
{
    const int k = drawTarget(screen.catalogueIndex());
    if (k >= PuzzleCatalogue::count())
        return; // the extra value: nothing happens, the button stays for another try

    // Open the new screen first, so that the program never runs out of windows,
    // then close this one as the very last thing.
    Screens::open(k);
    screen.close();
}
