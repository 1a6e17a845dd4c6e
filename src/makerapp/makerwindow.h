// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bookletchoice.h"
#include "catalogue/puzzledefinition.h"
#include "makingsession.h"
#include "notice.h"

#include <QCoreApplication>
#include <QImage>
#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AnswerFields;
class ClassPage;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QPushButton;
class QSlider;
class QTabWidget;
class QTemporaryDir;
class QTimer;

// The window of plimbora-maker, in Italian like the game: the puzzles the game
// draws from as small pictures, a new puzzle made from a drawing with its board
// shown as a child will see it, and the made puzzle saved among the teacher's
// own, tried in the game or printed as a worksheet.
class MakerWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(MakerWindow)

public:
    // The answer to "save the made puzzle first?": Save, Discard or Cancel;
    // tests put their own in place of the box.
    using QuestionHook = std::function<QMessageBox::StandardButton(const QString& question)>;
    // Where to write a booklet, given the name suggested: a path, or empty to
    // write none; tests put their own in place of the save dialog.
    using SaveHook = std::function<QString(const QString& suggested)>;

    explicit MakerWindow(QWidget* parent = nullptr);
    ~MakerWindow() override;

    // Reads the drawing and makes a puzzle of it with the dots and order chosen
    // (the number of dots chosen from the figure the first time). A drawing that
    // cannot be used leaves the window as it was and says why.
    bool openDrawing(const QString& path);
    // Saves the made puzzle in the teacher's puzzle folder under a name no
    // other file has; returns its path, or an empty string after saying why not.
    QString save();
    // Writes the worksheet of the puzzle shown onto printer.
    bool print(QPrinter& printer);
    // The puzzles a booklet is made of: those chosen in the list (more than
    // one, with Ctrl or Shift), else all the list shows; a file that cannot be
    // read is left out and named.
    BookletChoice::Puzzles bookletPuzzles() const;
    // Writes the booklet of bookletPuzzles() to path as a PDF; says why not
    // where it cannot.
    bool writeBooklet(const QString& path);
    // The game's program, to try a puzzle in; empty when there is none.
    static QString gameProgram();

    // The puzzle shown: a made one, or one chosen among the game's.
    const std::optional<PuzzleDefinition>& puzzle() const { return session.puzzle(); }
    // The board of the puzzle shown, at its full size, as the game draws it.
    const QImage& board() const { return boardImage; }
    // The folder Salva writes into: plimbora/puzzles under the XDG data home.
    static QString puzzleFolder();

    void setMessageHook(MessageHook hook);
    void setQuestionHook(QuestionHook hook) { question = std::move(hook); }
    void setSaveHook(SaveHook hook) { saveAs = std::move(hook); }
    // A made puzzle not saved since its last change: asks whether to save it,
    // and saves it when told. False when the teacher cancels or the saving
    // fails: the puzzle must stay.
    bool mayDropMade();

    // The controls, for tests.
    QListWidget* puzzleList() const { return list; }
    QSlider* dotsSlider() const { return dots; }
    QComboBox* orderBox() const { return order; }
    QLineEdit* answerEdit() const;
    AnswerFields* answerFields() const { return answers; }
    QPushButton* newButton() const { return newPuzzle; }
    QPushButton* saveButton() const { return saveNow; }
    QPushButton* tryButton() const { return tryNow; }
    QPushButton* printButton() const { return printNow; }
    QPushButton* bookletButton() const { return bindNow; }
    QLabel* previewLabel() const { return preview; }
    QLabel* statusLabel() const { return status; }
    QTabWidget* pages() const { return tabs; }
    QWidget* puzzlePage() const { return makePage; }
    ClassPage* classPage() const { return classroom; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fillList();
    void loadNextThumbnail();
    void chooseListed(int row);
    void chooseDrawing();
    void remake();
    bool remakeWith(int lastIndex);
    // The choices of the controls, with lastIndex for the dots.
    MakingSession::Choices choices(int lastIndex) const;
    // Shows the puzzle just made, with the maker's note on it.
    void showMade(const QString& note);
    void showDotsValue(int lastIndex);
    void showBoard();
    void showPreview();
    void updateButtons();
    void tryInGame();
    void printDialog();
    void bookletDialog();
    void tell(const QString& line);
    // The answer words typed, the first the answer.
    QStringList answerWords() const;

    QTabWidget* tabs = nullptr;       // the puzzle page and the class page
    QWidget* makePage = nullptr;      // the puzzles, and the one being made
    ClassPage* classroom = nullptr;   // the game's settings for this account
    QListWidget* list = nullptr;      // the game's puzzles as thumbnails
    QPushButton* newPuzzle = nullptr; // opens a drawing
    QLabel* preview = nullptr;        // the board as the child sees it
    QSlider* dots = nullptr;          // highest dot index, 8 to 50
    QLabel* dotsValue = nullptr;      // the slider's value in figures
    QComboBox* order = nullptr;       // crescendo or decrescendo
    AnswerFields* answers = nullptr;  // the answer words, the file's own and each language's
    QPushButton* saveNow = nullptr;   // Salva
    QPushButton* tryNow = nullptr;    // Prova
    QPushButton* printNow = nullptr;  // Stampa
    QPushButton* bindNow = nullptr;   // Libretto: many puzzles in one PDF
    QLabel* status = nullptr;         // one line on what was last done
    QTimer* debounce = nullptr;       // remakes once the slider rests

    MakingSession session; // the drawing and the puzzle shown
    QImage boardImage;
    int nextThumbnail = 0;
    std::unique_ptr<QTemporaryDir> tryFolder; // files written only to be tried
    MessageHook message;
    QuestionHook question;
    SaveHook saveAs;
};
