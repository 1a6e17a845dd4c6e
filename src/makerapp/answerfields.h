// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <utility>

class QLineEdit;
class QToolButton;

// The answer of a puzzle as the teacher types it: the file's own words in one
// field, and under a fold the words of each language the game speaks, one
// field each. Words are parted by spaces; the first of the file's own is the
// answer the reveal names.
class AnswerFields : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(MakerWindow)

public:
    explicit AnswerFields(QWidget* parent = nullptr);

    // The file's own words.
    QStringList words() const;
    // The words typed for each language, languages without any left out.
    QMap<QString, QStringList> wordsByLanguage() const;
    // Shows a puzzle's words; the fold opens where it has words of a language.
    void setWords(const QStringList& own, const QMap<QString, QStringList>& byLanguage);
    void clear();
    // Called whenever the teacher changes a word.
    void setEditedHook(std::function<void()> hook) { edited = std::move(hook); }

    // The controls, for tests and the window's order of focus.
    QLineEdit* ownEdit() const { return own; }
    QToolButton* foldButton() const { return fold; }
    QLineEdit* languageEdit(const QString& code) const { return languageEdits.value(code); }
    QWidget* lastControl() const;

private:
    void showLanguages(bool shown);

    QLineEdit* own = nullptr;                // the file's own words
    QToolButton* fold = nullptr;             // opens and closes the languages
    QWidget* languages = nullptr;            // the fields of the languages
    QMap<QString, QLineEdit*> languageEdits; // a field for each language, by its code
    QStringList order;                       // the languages' codes, in the order shown
    std::function<void()> edited;
};
