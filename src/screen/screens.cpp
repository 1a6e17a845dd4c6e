// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens.h"

#include "puzzlescreen.h"

#include <QApplication>

namespace {
Screens::Attachment attachment;
}

namespace Screens {

void setAttachment(Attachment attach)
{
    attachment = std::move(attach);
}

PuzzleScreen* open(int catalogueIndex)
{
    auto* screen = new PuzzleScreen(catalogueIndex);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    if (attachment)
        attachment(*screen);
    screen->SetUpBoard();
    screen->showMaximized();
    screen->focusFirstControl();
    return screen;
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
