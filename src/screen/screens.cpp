// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens.h"

#include "puzzlescreen.h"

#include <QApplication>

namespace {
Screens::Attachment attachment;
bool fullScreenWindows = false;
DotCounting countingInEffect;
} // namespace

namespace Screens {

void setAttachment(Attachment attach)
{
    attachment = std::move(attach);
}

void setFullScreen(bool fullScreen)
{
    fullScreenWindows = fullScreen;
}

void setCounting(const DotCounting& counting)
{
    countingInEffect = counting;
}

namespace {

PuzzleScreen* show(PuzzleScreen* screen)
{
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->setCounting(countingInEffect);
    // Known before the set-up, so that the layout is fitted to the whole screen
    // from the first frame, and the window is mapped full screen from the start:
    // nothing shows maximised on the way.
    if (fullScreenWindows)
        screen->setWindowState(Qt::WindowFullScreen);
    if (attachment)
        attachment(*screen);
    screen->SetUpBoard();
    if (fullScreenWindows)
        screen->showFullScreen();
    else
        screen->showMaximized();
    screen->focusFirstControl();
    return screen;
}

} // namespace

PuzzleScreen* open(int catalogueIndex)
{
    return show(new PuzzleScreen(catalogueIndex));
}

PuzzleScreen* open(const PuzzleDefinition& definition, int index)
{
    return show(new PuzzleScreen(definition, index));
}

QList<PuzzleScreen*> openScreens()
{
    QList<PuzzleScreen*> screens;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* screen = qobject_cast<PuzzleScreen*>(widget);
        if (screen && !screen->isClosed() && screen->isVisible())
            screens.append(screen);
    }
    return screens;
}

} // namespace Screens
