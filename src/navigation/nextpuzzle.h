#pragma once

#include <QObject>

class PuzzleScreen;

// The next-puzzle button: opens a random other puzzle and closes this one.
class NextPuzzle : public QObject {
    Q_OBJECT
public:
    // One more than the catalogue has rows: a draw of 11 is a click without effect.
    static constexpr int kDrawRange = 12;

    explicit NextPuzzle(PuzzleScreen& screen);

    // The Click handler of the next-puzzle button.
    void NextClicked();

private:
    PuzzleScreen& screen;
};
