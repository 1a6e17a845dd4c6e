// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answervoice.h"

#include "answerpanel.h"
#include "answerpictures.h"
#include "platform/picturebutton.h"
#include "platform/pointingwatch.h"
#include "speech/speech.h"

AnswerVoice::AnswerVoice(AnswerPanel& owner)
    : QObject(&owner), panel(owner), pointing(new PointingWatch(this))
{
    setObjectName(QStringLiteral("AnswerVoice"));
    // Single shot, so the name is said once per wait; a new answer restarts the wait.
    afterCue.setSingleShot(true);
    afterCue.setInterval(kAfterCueMilliseconds);
    connect(&afterCue, &QTimer::timeout, this, [this] { Speech::say(name); });
    // The word waits in name until the timer fires; a second answer before then replaces it and
    // restarts the wait.
    connect(&panel, &AnswerPanel::answered, this, [this](const QString& word) {
        name = word;
        afterCue.start();
    });
    connect(&panel, &AnswerPanel::picturesShown, this, &AnswerVoice::watchPictures);
    connect(pointing, &PointingWatch::pointed, this,
            [](QWidget* picture) { Speech::say(picture->accessibleName()); });
}

void AnswerVoice::watchPictures()
{
    // Does nothing when the panel has no picture row.
    if (AnswerPictures* pictures = panel.pictures())
        for (PictureButton* button : pictures->buttons())
            pointing->watch(button);
}
