// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/puzzledefinition.h"
#include "dotgame.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class BoardFocus;
class DrawingSurface;
class FocusRing;
class GraphicalButton;
class ImageControl;
class IntervalTimer;
class LineControl;
class PictureBox;
class QFrame;
class QLineEdit;
class ShapeMarker;
class TabChain;
class TwipsLabel;

// The controls of a puzzle screen, by the names the game knows them by.
struct PuzzleControls {
    DrawingSurface* surface = nullptr;   // persistent drawing beneath all controls
    PictureBox* Picture1 = nullptr;      // peek button
    IntervalTimer* Timer1 = nullptr;     // answer poll
    QFrame* Frame1 = nullptr;            // black side panel
    GraphicalButton* Command3 = nullptr; // answer button (light bulb)
    std::array<TwipsLabel*, 2> Label3{}; // "Do la soluzione" caption and its shadow
    QFrame* Frame2 = nullptr;            // answer panel (dark red)
    TwipsLabel* Label2 = nullptr;        // answer prompt
    QLineEdit* Text1 = nullptr;          // answer box
    GraphicalButton* Command1 = nullptr; // restart button (pencil)
    GraphicalButton* Command2 = nullptr; // next-puzzle button (pointing hand)
    std::array<TwipsLabel*, 2> Label1{}; // title "Plimbora?" and its offset copy
    std::vector<ShapeMarker*> Shape1;    // one hidden marker per dot, carrying its position
    std::vector<TwipsLabel*> lbl;        // the numbered dot labels
    ImageControl* Image1 = nullptr;      // reveal picture
    LineControl* Line1 = nullptr;        // fixed extra lines (one built-in puzzle has them)
    LineControl* Line2 = nullptr;
    std::vector<LineControl*> lines; // all the fixed lines, Line1 and Line2 first
};

// The window in which one puzzle is played. Every screen is built by this one
// class from its catalogue row. It owns the controls and shows what the dot game
// decides; the answer, peek and next-puzzle rooms act on it through the few
// operations below.
class PuzzleScreen : public QWidget {
    Q_OBJECT
public:
    // Where the drawing of the figure stands, reset by SetUpBoard() and RestartBoard().
    struct BoardState {
        float lineStartX = 0;     // x of the start of the first segment (centre of lbl(0))
        float lineEndX = 0;       // x of the end of the segment drawn last
        float lineStartY = 0;     // y of the start of the first segment
        qint16 lineEndY = 0;      // y of the end of the segment drawn last
        qint16 loadIndex = 0;     // next dot label to create during the set-up
        qint16 captionNumber = 0; // number for the next dot label while numbering
    };

    explicit PuzzleScreen(int catalogueIndex, QWidget* parent = nullptr);
    // The screen of any puzzle, a built-in one or one read from a file; puzzleIndex is
    // what catalogueIndex() gives back.
    PuzzleScreen(PuzzleDefinition definition, int puzzleIndex, QWidget* parent = nullptr);
    ~PuzzleScreen() override;

    int catalogueIndex() const { return index; }
    const PuzzleDefinition& definition() const { return row; }
    const BoardState& board() const { return state; }
    // Which dot is due and which are joined.
    const DotGame& dotGame() const { return game; }
    // What the dot labels count in: the puzzle's own counting, else the
    // classroom's. Set before the set-up; the plain numbers by default.
    void setCounting(const DotCounting& classroom) { counting = row.countingIn(classroom); }
    const DotCounting& dotCounting() const { return counting; }
    // The numbered dot labels, lbl(0) to lbl(lastIndex) once the board is set up.
    const std::vector<TwipsLabel*>& dotLabels() const { return ui.lbl; }
    // The widgets themselves, for tests, benchmarks and the monkey that look at
    // them and click them. The game's own rooms use the operations below. The
    // answer panel's prompt and box are made after the first frame; asking for
    // the controls makes them at once.
    const PuzzleControls& controls() const;
    // True once the window has been closed; its object may outlive that briefly.
    bool isClosed() const { return closed; }

    // Puts the board in its start state before the window is first shown.
    void SetUpBoard();
    // The set-up once more on the existing board: erases the drawing, keeps the
    // labels, enables the answer timer and empties the answer box.
    void RestartBoard();
    // The Click handler of the dot labels.
    void DotClicked(int labelIndex);

    // Opening the answer panel belongs to the answer room; the screen runs it
    // through this hook when a figure is completed.
    void setOpenAnswerPanel(std::function<void()> open) { openAnswerPanel = std::move(open); }

    // What the answer, peek and next-puzzle rooms do to the screen.
    // Shows the answer panel and puts the keyboard focus in the answer box.
    void showAnswerPanel();
    QString answerText() const;
    // The timer whose ticks check the answer.
    IntervalTimer& answerTimer() { return *ui.Timer1; }
    // Shows or hides the hidden picture; paints it at once when asked to.
    void setRevealVisible(bool visible);
    void repaintReveal();
    void showNextButton();

    // Gives the focus to the first visible control of this screen's focus order.
    void focusFirstControl();
    // The controls that take the focus, in Tab order.
    std::vector<QWidget*> focusOrder() const;

    // Play without a mouse: the board's stop in the Tab chain, after the controls
    // above, and the ring that shows where the keyboard focus is.
    BoardFocus* boardFocus() const { return boardStop; }
    FocusRing* focusRing() const { return ringWidget; }
    // What a screen reader reads as the name of the picture once it is revealed.
    void nameReveal(const QString& name);

signals:
    // The board has been set up, restarted or joined one more dot: the dot due
    // may have changed.
    void boardChanged();
    // The answer button or its caption was clicked.
    void answerButtonClicked();
    void peekButtonClicked();
    void nextButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab walk the controls and the board; anything else that
    // moves the focus on (a control hidden while it has the focus, an arrow
    // key on a button) walks the controls alone.
    bool focusNextPrevChild(bool next) override;

private:
    void createControls();
    void createSidePanel();
    void createDotLabel(int labelIndex);
    void createAnswerPanel();
    void runSetUp(bool restart);
    void restack();
    void showJoinedDots();

    const int index;
    const PuzzleDefinition row;
    const ScreenVariant variant;
    PuzzleControls ui;
    BoardState state;
    DotGame game;
    DotCounting counting;
    std::function<void()> openAnswerPanel;
    BoardFocus* boardStop = nullptr;
    FocusRing* ringWidget = nullptr;
    TabChain* tabs = nullptr;
    bool closed = false;
};
