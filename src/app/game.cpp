// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include "answer/answerpanel.h"
#include "answer/answervoice.h"
#include "answer/peek.h"
#include "library/puzzlelibrary.h"
#include "navigation/nextpuzzle.h"
#include "platform/afterfirstpaint.h"
#include "platform/fonts.h"
#include "platform/randomsource.h"
#include "screen/dotguide.h"
#include "screen/dotvoice.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "sound/modulo1.h"
#include "speech/speech.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {
// The helps of the screens opened from now on.
GameHelps installedHelps;
} // namespace

void installGame(const GameHelps& helps)
{
    installedHelps = helps;
    Screens::setAttachment([helps](PuzzleScreen& screen) {
        auto* panel =
            new AnswerPanel(screen, helps.answerPictures ? AnswerMode::Pictures : AnswerMode::Type,
                            drawOtherPictures);
        if (helps.voice) {
            new DotVoice(screen);
            new AnswerVoice(*panel);
        }
        new Peek(screen);
        new NextPuzzle(screen);
        if (helps.guide)
            new DotGuide(screen);
    });
}

std::vector<AnswerChoice> drawOtherPictures(const PuzzleScreen& screen, int count)
{
    // Built-in puzzles cost nothing to look at; a file is read, so only a few are.
    constexpr int kMostTries = 12;
    PuzzleLibrary& library = PuzzleLibrary::shared();
    std::vector<int> keys;
    for (int i = 0; i < library.count(); ++i) {
        if (library.entry(i).key != screen.catalogueIndex())
            keys.push_back(library.entry(i).key);
    }
    std::vector<AnswerChoice> drawn;
    QStringList words;
    for (int tries = 0; tries < kMostTries && !keys.empty() && int(drawn.size()) < count; ++tries) {
        const auto at = keys.begin() + drawBelow(int(keys.size()));
        const int key = *at;
        keys.erase(at);
        const int position = library.positionOf(key);
        if (position < 0)
            continue;
        const std::optional<PuzzleDefinition> puzzle = library.load(position);
        if (!puzzle || !puzzle->hasRevealPicture())
            continue;
        AnswerChoice choice = AnswerPanel::ownChoice(*puzzle);
        if (words.contains(choice.word) ||
            AnswerPanel::isRightAnswer(choice.word, screen.definition()))
            continue;
        words << choice.word;
        drawn.push_back(std::move(choice));
    }
    return drawn;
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
    int catalogueIndex = first.catalogueIndex;
    if (first.beforeOpening && !first.puzzle)
        catalogueIndex = first.beforeOpening(catalogueIndex);
    PuzzleScreen* screen =
        first.puzzle ? Screens::open(*first.puzzle, first.key) : Screens::open(catalogueIndex);
    // The cues are first needed on the first click, and the other puzzles on the
    // first move; connecting to the sound server, reading the files and listing
    // the puzzle folders would compete with the first frame for the processor.
    new AfterFirstPaint(
        screen, [library = first.library, fill = first.fillLibrary, voice = installedHelps.voice] {
            Modulo1::prepareSounds();
            // The speech library is loaded, and the speech service reached, on a
            // thread of their own.
            if (voice)
                Speech::start(Speech::language());
            if (library && fill)
                fill(*library);
            else if (library)
                library->addFolders(PuzzleLibrary::standardFolders());
        });
}
