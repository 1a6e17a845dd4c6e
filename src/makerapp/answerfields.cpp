// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerfields.h"

#include "catalogue/answerwords.h"
#include "settings/classroomsettings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each language by its own name, as its speakers write it: the same in every
// language of the window, so that it needs no translation.
QString ownName(const QString& code)
{
    // A code with no name here is shown as the code itself.
    static const QMap<QString, QString> names = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
    };
    return names.value(code, code);
}

QStringList splitWords(const QString& text)
{
    // Runs of any white space split words and empty parts are dropped, so "  cat   dog " gives
    // ["cat", "dog"] and a blank field gives no words.
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    return text.split(spaces, Qt::SkipEmptyParts);
}

} // namespace

AnswerFields::AnswerFields(QWidget* parent) : QWidget(parent)
{
    own = new QLineEdit(this);
    own->setAccessibleName(tr("Parole della risposta"));
    own->setPlaceholderText(tr("la risposta, poi altre parole giuste"));
    fold = new QToolButton(this);
    fold->setText(tr("Altre &lingue"));
    fold->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    fold->setCheckable(true);
    fold->setArrowType(Qt::RightArrow);
    fold->setAccessibleName(tr("Altre lingue"));
    fold->setAccessibleDescription(tr("Le parole della risposta in ogni lingua"));

    languages = new QWidget(this);
    // Two languages a row, so that the unfolded fields take little height
    // from the preview above them on a small screen.
    auto* grid = new QGridLayout(languages);
    grid->setContentsMargins(0, 0, 0, 0);
    // Only the field columns stretch, so labels keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    int index = 0;
    // Tab moves from the fold button through the language fields in the order shown.
    QWidget* previous = fold;
    // Kept for lastControl, since languageEdits is ordered by code rather than by the order shown.
    order = otherLanguages();
    for (const QString& code : std::as_const(order)) {
        auto* edit = new QLineEdit(languages);
        edit->setAccessibleName(tr("Parole della risposta: %1").arg(ownName(code)));
        edit->setPlaceholderText(tr("le parole di questa lingua"));
        auto* label = new QLabel(ownName(code) + QLatin1Char(':'), languages);
        label->setBuddy(edit);
        grid->addWidget(label, index / 2, (index % 2) * 2);
        grid->addWidget(edit, index / 2, (index % 2) * 2 + 1);
        ++index;
        languageEdits.insert(code, edit);
        setTabOrder(previous, edit);
        previous = edit;
        // The hook may be unset, so it is tested before each call.
        connect(edit, &QLineEdit::textEdited, this, [this] {
            if (edited)
                edited();
        });
    }
    // The languages start folded, and showLanguages reveals them when the fold button is checked.
    languages->hide();

    auto* ownRow = new QHBoxLayout;
    ownRow->setContentsMargins(0, 0, 0, 0);
    ownRow->addWidget(own, 1);
    ownRow->addWidget(fold);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addLayout(ownRow);
    whole->addWidget(languages);
    setTabOrder(own, fold);
    // Focus given to the widget goes to the own-words field.
    setFocusProxy(own);

    connect(own, &QLineEdit::textEdited, this, [this] {
        if (edited)
            edited();
    });
    connect(fold, &QToolButton::toggled, this, &AnswerFields::showLanguages);
}

// Every code in kLanguageCodes but the file's own language, in kLanguageCodes' order.
QStringList AnswerFields::otherLanguages()
{
    QStringList codes;
    for (const char* code : kLanguageCodes) {
        if (qstrcmp(code, AnswerWords::kOwnLanguage) != 0)
            codes << QLatin1String(code);
    }
    return codes;
}

QStringList AnswerFields::words() const
{
    return splitWords(own->text());
}

QMap<QString, QStringList> AnswerFields::wordsByLanguage() const
{
    QMap<QString, QStringList> words;
    // Languages come out in the order of their codes, and those with blank fields are left out.
    for (auto it = languageEdits.cbegin(); it != languageEdits.cend(); ++it) {
        const QStringList typed = splitWords(it.value()->text());
        if (!typed.isEmpty())
            words.insert(it.key(), typed);
    }
    return words;
}

void AnswerFields::setWords(const QStringList& ownWords,
                            const QMap<QString, QStringList>& byLanguage)
{
    // Words are joined by single spaces, so words() gives them back as they were set.
    own->setText(ownWords.join(QLatin1Char(' ')));
    bool any = false;
    for (auto it = languageEdits.cbegin(); it != languageEdits.cend(); ++it) {
        const QStringList typed = byLanguage.value(it.key());
        it.value()->setText(typed.join(QLatin1Char(' ')));
        any = any || !typed.isEmpty();
    }
    // Only opens the fold: clearing or showing a puzzle with no other-language words leaves an
    // open fold open.
    if (any)
        fold->setChecked(true);
}

void AnswerFields::clear()
{
    setWords({}, {});
}

QWidget* AnswerFields::lastControl() const
{
    // With no other languages, the index -1 yields an empty code and so a null control.
    return languageEdits.value(order.value(order.size() - 1), nullptr);
}

void AnswerFields::showLanguages(bool shown)
{
    fold->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
    languages->setVisible(shown);
}
