// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include "answer/answerpanel.h"
#include "answer/peek.h"
#include "navigation/nextpuzzle.h"
#include "platform/afterfirstpaint.h"
#include "platform/fonts.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "sound/modulo1.h"

#include <QApplication>

void installGame()
{
    Screens::setAttachment([](PuzzleScreen& screen) {
        new AnswerPanel(screen);
        new Peek(screen);
        new NextPuzzle(screen);
    });
}

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("plimbora"));
    QApplication::setApplicationVersion(QStringLiteral(PLIMBORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.github.plimbora.plimbora"));
    installFontSubstitutes();
}

void startGame(int firstIndex)
{
    PuzzleScreen* first = Screens::open(firstIndex);
    // The cues are first needed on the first click; connecting to the sound server
    // and reading the files would compete with the first frame for the processor.
    new AfterFirstPaint(first, [] { Modulo1::prepareSounds(); });
}
