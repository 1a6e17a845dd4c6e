// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerpictures.h"

#include "platform/picturebutton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

// The panel is held through a guarded pointer, so once it is destroyed place() stops laying out
// and paintEvent falls back to a plain dark red.
AnswerPictures::AnswerPictures(QWidget* window, QWidget* over) : QWidget(window), panel(over)
{
    setObjectName(QStringLiteral("answerPictures"));
    // The answer panel's own prompt.
    setAccessibleName(QCoreApplication::translate("PuzzleScreen", "Il nome dell'oggetto è ..."));
    // Hidden until showChoices; the event filter installed on the panel makes this widget follow
    // the panel's hides, moves and resizes.
    hide();
    panel->installEventFilter(this);
}

void AnswerPictures::showChoices(const std::vector<AnswerChoice>& choices)
{
    // Each call replaces the whole row: the old buttons are deleted and both lists emptied, so
    // buttons() and words() always stay in step, index for index.
    for (PictureButton* button : shown)
        delete button;
    shown.clear();
    shownWords.clear();
    for (const AnswerChoice& choice : choices) {
        auto* button = new PictureButton(this);
        // The number in the name is the button's place in the row, taken before it is appended: 0,
        // 1, 2 and so on.
        button->setObjectName(QStringLiteral("answerPicture_%1").arg(shown.size()));
        // An empty resource name means the picture comes as bytes read from a puzzle file.
        if (choice.picture.isEmpty())
            button->setPictureData(choice.pictureData, choice.pictureSize);
        else
            button->setPicture(choice.picture, choice.pictureSize);
        button->setAccessibleName(choice.word);
        // The word is captured by value, so the signal still carries it after the choices vector
        // is gone.
        connect(button, &PictureButton::clicked, this,
                [this, word = choice.word] { emit chosen(word); });
        // Tab goes along the row left to right, each button chained after the one before it.
        if (!shown.empty())
            setTabOrder(shown.back(), button);
        shown.push_back(button);
        shownWords << choice.word;
        button->show();
    }
    place();
    raise();
    show();
    // With no choices the widget is still shown, empty, and nothing takes the focus.
    if (!shown.empty())
        shown.front()->setFocus(Qt::OtherFocusReason);
}

std::vector<PictureButton*> AnswerPictures::buttons() const
{
    return shown;
}

QStringList AnswerPictures::words() const
{
    return shownWords;
}

void AnswerPictures::place()
{
    if (!panel)
        return;
    // The panel's rectangle in the window's coordinates, since this widget is a child of the
    // window and not of the panel.
    const QRect area(panel->mapTo(parentWidget(), QPoint(0, 0)), panel->size());
    // At least one, so the division below never divides by zero on an empty row.
    const int count = std::max(1, int(shown.size()));
    // As large as the panel allows, never smaller than a finger.
    const int side = std::max(
        kMinSide, std::min((area.width() - (count + 1) * kGap) / count, area.height() - 2 * kGap));
    // Example: a panel 200 by 60 with three pictures gives side min((200-16)/3, 60-8) = 52, and
    // the width stays 200; a panel 120 wide gives max(48, min(34, 52)) = 48, so the width grows to
    // 3*48+16 = 160.
    const int width = std::max(area.width(), count * side + (count + 1) * kGap);
    const int height = std::max(area.height(), side + 2 * kGap);
    // Anchored at the panel's right edge: grown, it reaches over the board.
    setGeometry(area.right() + 1 - width, area.top(), width, height);
    // The row is centred: at 160 wide with three sides of 48 and two gaps, left = (160-144-8)/2 =
    // 4.
    const int left = (width - count * side - (count - 1) * kGap) / 2;
    const int top = (height - side) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->setGeometry(left + int(i) * (side + kGap), top, side, side);
}

bool AnswerPictures::eventFilter(QObject* watched, QEvent* event)
{
    // Only the panel's events are acted on, and none is consumed, so the panel still handles its
    // own Hide, Move and Resize.
    if (watched == panel) {
        switch (event->type()) {
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AnswerPictures::keyPressEvent(QKeyEvent* event)
{
    // The arrow keys go from picture to picture, round the row.
    const int step = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down ? 1
                     : event->key() == Qt::Key_Left || event->key() == Qt::Key_Up  ? -1
                                                                                   : 0;
    // Arrows act only while one of the pictures has the focus; other keys, or the focus elsewhere,
    // get the usual handling.
    const auto at = std::find(shown.begin(), shown.end(), focusWidget());
    if (step == 0 || at == shown.end()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const auto count = std::ptrdiff_t(shown.size());
    // Adding count keeps the remainder from going negative: stepping left from the first of three
    // gives (0 - 1 + 3) % 3 = 2, the last.
    const std::ptrdiff_t next = ((at - shown.begin()) + step + count) % count;
    // Moved by a key, as Tab moves it.
    shown[std::size_t(next)]->setFocus(event->key() == Qt::Key_Left || event->key() == Qt::Key_Up
                                           ? Qt::BacktabFocusReason
                                           : Qt::TabFocusReason);
    event->accept();
}

void AnswerPictures::paintEvent(QPaintEvent*)
{
    // The answer panel's own dark red, edged as it is.
    QPainter painter(this);
    painter.fillRect(rect(), panel ? panel->palette().color(QPalette::Window) : Qt::darkRed);
    painter.setPen(QColor(0x40, 0x00, 0x00));
    // The rectangle is shrunk by one pixel on the right and bottom so the edge falls inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
