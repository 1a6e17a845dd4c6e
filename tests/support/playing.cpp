// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playing.h"

#include "app/game.h"
#include "platform/twipslabel.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"

#include <QCoreApplication>
#include <QTest>

PuzzleScreen* openGameScreen(int catalogueIndex)
{
    installGame();
    PuzzleScreen* screen = Screens::open(catalogueIndex);
    if (!QTest::qWaitForWindowExposed(screen))
        qWarning("screen %d was not exposed", catalogueIndex);
    return screen;
}

void closeAllScreens()
{
    for (PuzzleScreen* screen : Screens::openScreens())
        screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void playWholeFigure(PuzzleScreen* screen)
{
    for (int i = 2; i <= screen->board().lastIndex; ++i)
        click(screen->lbl[std::size_t(i)]);
}
