// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class PointingWatch;
class PuzzleScreen;
class QWidget;

// The numbers spoken, for a child who knows them by ear before by sight: the
// number just reached at each step, and the number of the dot pointed at (the
// mouse resting on it, a finger held on it, the keyboard's focus on it), so a
// child can look for "quattordici" by its sound. Spoken at once, over the step
// cue, which is short and pitched well above a voice; neither cuts the other
// off.
class DotVoice : public QObject {
    Q_OBJECT
public:
    explicit DotVoice(PuzzleScreen& owner);

private:
    void boardChanged();
    void watchDots();
    void sayDot(QWidget* label);

    PuzzleScreen& screen;
    PointingWatch* pointing = nullptr;
    int watchedDots = 0;
    int lastNext = 2;
};
