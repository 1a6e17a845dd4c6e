// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

class AnswerPanel;
class PointingWatch;
class QWidget;

// The object's name spoken: at the reveal, once the right-answer cue has
// played, so that the fanfare and the word are each heard whole; and the name
// of each picture to choose from as it is pointed at.
class AnswerVoice : public QObject {
    Q_OBJECT
public:
    // The right-answer cue's length: the name follows it.
    static constexpr int kAfterCueMilliseconds = 1450;

    explicit AnswerVoice(AnswerPanel& owner);

private:
    void watchPictures();

    AnswerPanel& panel;
    PointingWatch* pointing = nullptr;
    QTimer afterCue;
    QString name;
};
