#include "game.h"

#include "answer/answerpanel.h"
#include "answer/peek.h"
#include "navigation/nextpuzzle.h"
#include "platform/fonts.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"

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
    QApplication::setDesktopFileName(QStringLiteral("io.github.plimbora.Plimbora"));
    installFontSubstitutes();
}
