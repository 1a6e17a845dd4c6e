// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/puzzledefinition.h"
#include "maker/drawing.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// What the maker's window is making, without its widgets: the drawing, the
// puzzle shown (made from the drawing or chosen among the game's) and whether
// it has been saved since it last changed.
class MakingSession {
public:
    // How a puzzle is made again from the drawing: the highest dot index (0:
    // as many dots as suit the figure), the order and the answer words.
    struct Choices {
        int lastIndex = 0;
        NumberingOrder order = NumberingOrder::Crescendo;
        QStringList answers;
    };

    const std::optional<Drawing>& drawing() const { return drawn; }
    // The drawing's file's base name; empty for a puzzle chosen among the game's.
    const QString& drawingName() const { return name; }
    const std::optional<PuzzleDefinition>& puzzle() const { return current; }
    // The file of the puzzle shown, once it has one.
    const QString& path() const { return currentPath; }
    // The puzzle shown was made here, and has been saved since it last changed.
    bool isMade() const { return made; }
    bool isSaved() const { return saved; }
    // A made puzzle that would be lost.
    bool hasUnsaved() const { return made && !saved && current; }

    // Makes a puzzle of a new drawing. When it cannot be made, the drawing and
    // puzzle shown before stay, and error says why. The maker's note on the
    // made puzzle comes back in note.
    bool openDrawing(Drawing drawing, const QString& drawingName, const Choices& choices,
                     QString* error, QString* note);
    // Makes the puzzle of the drawing again. When it cannot be made, the puzzle
    // shown stays.
    bool remake(const Choices& choices, QString* error, QString* note);
    // Shows a puzzle read from path (empty: one of the game's).
    void choose(PuzzleDefinition puzzle, const QString& path);
    // The answer words were changed.
    void edited() { saved = false; }
    // The puzzle shown, saved as puzzle in path.
    void markSaved(PuzzleDefinition puzzle, const QString& path);

    // The puzzle shown with words as its answers, when there are any, and
    // byLanguage as the words of each language.
    PuzzleDefinition withAnswers(const QStringList& words,
                                 const QMap<QString, QStringList>& byLanguage) const;

private:
    std::optional<Drawing> drawn; // the drawing being made into a puzzle
    QString name;                 // its file's base name
    std::optional<PuzzleDefinition> current;
    QString currentPath;
    bool made = false;
    bool saved = false;
};
