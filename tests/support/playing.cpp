// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playing.h"

#include "app/classroom.h"
#include "app/game.h"
#include "catalogue/puzzlecatalogue.h"
#include "platform/twipslabel.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

PuzzleScreen* openGameScreen(int catalogueIndex)
{
    // Same as the two-argument form with default-built helps.
    return openGameScreen(catalogueIndex, GameHelps{});
}

PuzzleScreen* openGameScreen(int catalogueIndex, const GameHelps& helps)
{
    // The game is installed before the screen opens, so the screen is wired into it from its
    // start.
    installGame(helps);
    // PLIMBORA_TEST_CLASSROOM=1 runs a test on a classroom's game, full screen
    // and not to be quit, as a lab sets it up: play must be the same there.
    static const bool classroom = [] {
        if (!qEnvironmentVariableIsSet("PLIMBORA_TEST_CLASSROOM"))
            return false;
        ClassroomSettings settings;
        settings.fullscreen = true;
        settings.noquit = true;
        applyClassroomSettings(settings, QCoreApplication::instance());
        return true;
    }();
    Q_UNUSED(classroom);
    PuzzleScreen* screen = Screens::open(catalogueIndex);
    // A screen that was not exposed is still returned; only a warning marks it.
    if (!QTest::qWaitForWindowExposed(screen))
        qWarning("screen %d was not exposed", catalogueIndex);
    return screen;
}

void closeAllScreens()
{
    for (PuzzleScreen* screen : Screens::openScreens())
        screen->close();
    // Deferred deletions are delivered now, not at a later turn of the event loop, so screens
    // queued for deletion are gone when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void postClick(QWidget* widget)
{
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(local);
    // The press is posted before the release and both wait in the queue; the release reports no
    // buttons held, as after a real release.
    QCoreApplication::postEvent(widget,
                                new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget,
                                new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void addRowPerPuzzle()
{
    QTest::addColumn<int>("index");
    // One row for each catalogue entry, from 0 to count() - 1, tagged with its screen name.
    for (int i = 0; i < PuzzleCatalogue::count(); ++i)
        QTest::newRow(qPrintable(PuzzleCatalogue::row(i).screenName)) << i;
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++paints;
    // False lets every event, paints included, go on to the watched object; the filter only
    // counts.
    return false;
}

void playWholeFigure(PuzzleScreen* screen)
{
    // Labels 2 to lastIndex inclusive are clicked; with lastIndex below 2 nothing is clicked.
    for (int i = 2; i <= screen->dotGame().lastIndex(); ++i)
        click(screen->controls().lbl[std::size_t(i)]);
}
