// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include "answer/answerpanel.h"
#include "answer/peek.h"
#include "library/puzzlelibrary.h"
#include "navigation/nextpuzzle.h"
#include "platform/afterfirstpaint.h"
#include "platform/fonts.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "sound/modulo1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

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

FirstPuzzle findPuzzles(PuzzleLibrary& library, const QString& file)
{
    PuzzleLibrary::setShared(&library);
    FirstPuzzle first;
    first.library = &library;
    if (file.isEmpty())
        return first;
    first.key = library.addFile(file);
    first.puzzle = library.load(library.positionOf(first.key), &first.fault);
    return first;
}

void showPuzzleFault(const QString& file, const PuzzleFileError& fault)
{
    // The file's name and the reason, nothing more: Qt's own buttons for details
    // would speak English.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Plimbora?"),
                    QCoreApplication::translate("Game", "Non si può giocare con il file «%1»:")
                        .arg(QFileInfo(file).fileName()),
                    QMessageBox::Ok);
    box.setInformativeText(fault.italianText());
    box.exec();
}

void startGame(const FirstPuzzle& first)
{
    PuzzleScreen* screen = first.puzzle ? Screens::open(*first.puzzle, first.key)
                                        : Screens::open(first.catalogueIndex);
    // The cues are first needed on the first click, and the other puzzles on the
    // first move; connecting to the sound server, reading the files and listing
    // the puzzle folders would compete with the first frame for the processor.
    new AfterFirstPaint(screen, [library = first.library, fill = first.fillLibrary] {
        Modulo1::prepareSounds();
        if (library && fill)
            fill(*library);
        else if (library)
            library->addFolders(PuzzleLibrary::standardFolders());
    });
}
