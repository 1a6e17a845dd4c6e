// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dotvoice.h"

#include "platform/language.h"
#include "platform/pointingwatch.h"
#include "platform/twipslabel.h"
#include "puzzlescreen.h"
#include "speech/speech.h"

DotVoice::DotVoice(PuzzleScreen& owner)
    : QObject(&owner), screen(owner), pointing(new PointingWatch(this))
{
    setObjectName(QStringLiteral("DotVoice"));
    connect(&screen, &PuzzleScreen::boardChanged, this, &DotVoice::boardChanged);
    connect(pointing, &PointingWatch::pointed, this, &DotVoice::sayDot);
}

void DotVoice::watchDots()
{
    // The labels are made by the first set-up; the ones that can be clicked are
    // the ones a child points at.
    const std::vector<TwipsLabel*>& labels = screen.dotLabels();
    for (; watchedDots < int(labels.size()); ++watchedDots) {
        TwipsLabel* label = labels[std::size_t(watchedDots)];
        pointing->watch(label);
        connect(label, &TwipsLabel::focusShownOn, this, [this, label] { sayDot(label); });
    }
}

void DotVoice::boardChanged()
{
    watchDots();
    const int next = screen.dotGame().nextIndex();
    // One more dot joined: its number. A restart says nothing of its own: the
    // error cue says it all.
    if (next == lastNext + 1)
        sayDot(screen.dotLabels()[std::size_t(next - 1)]);
    lastNext = next;
}

void DotVoice::sayDot(QWidget* label)
{
    // A letter by its name in the language in effect; a number as it stands.
    const QString text = static_cast<TwipsLabel*>(label)->text();
    Speech::say(screen.dotCounting().letters ? DotCounting::letterName(text, Language::current())
                                             : text);
}
