// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "peek.h"

#include "platform/eventpump.h"
#include "screen/puzzlescreen.h"
#include "sound/modulo1.h"

#include <QPointer>

Peek::Peek(PuzzleScreen& owner) : QObject(&owner), screen(owner)
{
    setObjectName(QStringLiteral("Peek"));
    connect(&screen, &PuzzleScreen::peekButtonClicked, this, &Peek::peekClicked);
}

void Peek::peekClicked()
{
    // The pump below may run any handler of this screen, one that closes it
    // included, so from here on only the guarded pointer is used.
    const QPointer<PuzzleScreen> target(&screen);
    target->setRevealVisible(true);
    pumpEvents();
    if (!target || target->isClosed())
        return;
    // Make sure the picture is on the screen for the whole wait.
    target->repaintReveal();
    Modulo1::Pause(100);
    if (!target || target->isClosed())
        return;
    target->setRevealVisible(false);
}
