// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "makingsession.h"

#include "maker/puzzlemaker.h"
#include "puzzlefile/puzzlelimits.h"

bool MakingSession::openDrawing(Drawing drawing, const QString& drawingName, const Choices& choices,
                                QString* error, QString* note)
{
    // The old drawing and name are set aside because remake reads drawn and name. If making fails,
    // both are put back unchanged.
    std::optional<Drawing> before = std::move(drawn);
    const QString beforeName = name;
    drawn = std::move(drawing);
    name = drawingName;
    if (!remake(choices, error, note)) {
        drawn = std::move(before);
        name = beforeName;
        return false;
    }
    return true;
}

bool MakingSession::remake(const Choices& choices, QString* error, QString* note)
{
    PuzzleMaker::Options options;
    options.lastIndex = choices.lastIndex;
    options.order = choices.order;
    options.answers = choices.answers;
    // The name is cut to the file format's length and then trimmed, so "  Stars  " gives "Stars".
    // A blank name becomes "Puzzle".
    options.name = name.left(PuzzleLimits::kNameLength).trimmed();
    if (options.name.isEmpty())
        options.name = QStringLiteral("Puzzle");
    std::optional<PuzzleMaker::Made> result = PuzzleMaker::make(*drawn, options, error);
    if (!result)
        return false;
    // A freshly made puzzle has no file yet and counts as unsaved, so hasUnsaved turns true.
    current = std::move(result->puzzle);
    currentPath.clear();
    made = true;
    saved = false;
    if (note)
        *note = result->note;
    return true;
}

void MakingSession::choose(PuzzleDefinition puzzle, const QString& path)
{
    // A chosen puzzle drops the drawing and counts as saved, so hasUnsaved stays false until
    // edited.
    drawn.reset();
    made = false;
    saved = true;
    current = std::move(puzzle);
    currentPath = path;
}

void MakingSession::markSaved(PuzzleDefinition puzzle, const QString& path)
{
    current = std::move(puzzle);
    currentPath = path;
    saved = true;
}

PuzzleDefinition MakingSession::withAnswers(const QStringList& words,
                                            const QMap<QString, QStringList>& byLanguage) const
{
    PuzzleDefinition puzzle = *current;
    // With no words, the puzzle keeps its answers. Otherwise the first word becomes answerWord and
    // the rest otherAnswers, while byLanguage always replaces the old map.
    if (!words.isEmpty()) {
        puzzle.answerWord = words.front();
        puzzle.otherAnswers = words.mid(1);
    }
    puzzle.answersByLanguage = byLanguage;
    return puzzle;
}
