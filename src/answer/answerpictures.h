// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <vector>

class PictureButton;

// One picture to choose from: a puzzle's reveal picture and the word it stands for.
struct AnswerChoice {
    QString word;           // the puzzle's answer word, its picture's name for a screen reader
    QString picture;        // resource name, or empty for pictureData
    QByteArray pictureData; // the picture itself (SVG or PNG) of a puzzle read from a file
    QSize pictureSize;      // its natural size, whose proportions are kept
};

// The answer without typing: pictures laid over the answer panel, in a row,
// each one a button. They stand where the panel stands, and hide with it; on a
// layout shrunk for a small screen they keep the size a child's finger needs
// and grow out of the panel towards the board.
class AnswerPictures : public QWidget {
    Q_OBJECT
public:
    // The least side of a picture, in pixels, at every scale.
    static constexpr int kMinSide = 48;
    static constexpr int kGap = 4;

    // Over panel, inside window.
    AnswerPictures(QWidget* window, QWidget* over);

    // Shows these pictures, in this order, and puts the focus on the first.
    void showChoices(const std::vector<AnswerChoice>& choices);
    // The buttons shown now, left to right.
    std::vector<PictureButton*> buttons() const;
    // The word of each button, left to right.
    QStringList words() const;

signals:
    // A picture was pressed: its word.
    void chosen(const QString& word);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QPointer<QWidget> panel;
    std::vector<PictureButton*> shown;
    QStringList shownWords;
};
