// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "notice.h"
#include "settings/settingsreader.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// The page "Classe" of the maker's window: the game's classroom settings for
// the teacher's own account. Each key is set here or left to the system-wide
// files, whose value and file stand beside it; the text of the user's settings
// file is shown as it will be written, and Salva replaces the file as a whole.
class ClassPage : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(ClassPage)

public:
    explicit ClassPage(QWidget* parent = nullptr);

    // Reads the user's and the system's files again, as the game reads them.
    void reload();
    // The text Salva writes: one key=value line for each key set here.
    QString text() const;
    // The user's settings file, as the game finds it.
    static QString userFile();
    // Writes text() to userFile() whole or not at all; false after saying why.
    bool save();

    void setMessageHook(MessageHook hook) { message = std::move(hook); }

    // The controls, for tests.
    QComboBox* flagBox(const char* key) const;
    QComboBox* puzzlesBox() const { return puzzles; }
    QLineEdit* folderEdit() const { return folder; }
    QComboBox* startBox() const { return start; }
    QComboBox* answerBox() const { return answer; }
    QSpinBox* startNumberBox() const { return startNumber; }
    QLineEdit* startFileEdit() const { return startFile; }
    QComboBox* languageBox() const { return language; }
    QComboBox* levelBox() const { return level; }
    QComboBox* countingBox() const { return counting; }
    QLabel* systemLabel(const char* key) const;
    QLabel* problemsLabel() const { return problems; }
    QLabel* droppedLabel() const { return dropped; }
    QPlainTextEdit* preview() const { return fileText; }
    QPushButton* saveButton() const { return saveNow; }
    QLabel* statusLabel() const { return status; }

private:
    void loadUser(const ClassroomSettings& settings, const QString& file);
    void showSystem(const ClassroomSettings& settings);
    void showDropped(const ClassroomSettings& settings, const QString& file);
    void update();
    void chooseFolder();
    void chooseStartFile();
    void tell(const QString& line);

    QComboBox* fullscreen = nullptr;    // schermo intero: come nel sistema, sì, no
    QComboBox* noquit = nullptr;        // the close box does nothing
    QComboBox* sound = nullptr;         // sounds on or off
    QComboBox* puzzles = nullptr;       // which puzzles the game draws from
    QLineEdit* folder = nullptr;        // the folder of puzzle files, when one is chosen
    QPushButton* pickFolder = nullptr;  // opens a folder dialog
    QComboBox* start = nullptr;         // the first puzzle: a number or a file
    QSpinBox* startNumber = nullptr;    // a built-in puzzle's number, 1 to 11
    QLineEdit* startFile = nullptr;     // a puzzle file
    QPushButton* pickFile = nullptr;    // opens a file dialog
    QComboBox* language = nullptr;      // the game's language, or the desktop's
    QComboBox* level = nullptr;         // the level of the puzzles drawn, or the system's
    QComboBox* counting = nullptr;      // what the dots count in, or the system's
    QLabel* systemValues[11] = {};      // what the system-wide files give, key by key
    QComboBox* guide = nullptr;         // a halo on the next dot's number
    QComboBox* answer = nullptr;        // the name typed, or chosen among pictures
    QComboBox* voice = nullptr;         // numbers and names spoken
    QLabel* problems = nullptr;         // what the reader found wrong, one line each
    QLabel* dropped = nullptr;          // lines of the user's file Salva will not keep
    QLabel* filePath = nullptr;         // the file Salva writes
    QPlainTextEdit* fileText = nullptr; // the text it writes
    QLabel* status = nullptr;           // one line on what was last done
    QPushButton* saveNow = nullptr;     // Salva
    MessageHook message;
};
