// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include "answer/answerpanel.h"
#include "answer/peek.h"
#include "navigation/nextpuzzle.h"
#include "platform/fonts.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "sound/modulo1.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

// Runs a job once a window's first paint is done, queued so that the frame is
// flushed to the screen first. Owned by the window: a window closed before it
// ever painted takes the job with it.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> job)
        : QObject(window), job(std::move(job))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, qApp, std::move(job));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> job;
};

} // namespace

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

void startGame()
{
    PuzzleScreen* first = Screens::open(0);
    // The cues are first needed on the first click; connecting to the sound server
    // and reading the files would compete with the first frame for the processor.
    new AfterFirstPaint(first, [] { Modulo1::prepareSounds(); });
}
