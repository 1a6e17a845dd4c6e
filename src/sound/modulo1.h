// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class SoundService;

// The game's shared module: the four sound cues and the pause. It keeps no state
// of its own: every call builds its path anew from the program's directory.
namespace Modulo1 {

// The files/sounds directory beside the program file.
QString SoundDirectory();

// Praise cue n (1 to 5) for a finished figure: bene<n>.wav.
void PlayWellDoneSound(double n);
// Error cue n (1 to 5) for a dot clicked out of turn: sbaglio<n>.wav.
void PlayMistakeSound(double n);
// Cue for every dot joined in turn: harpup.wav.
void PlayStepSound();
// Cue for the right name: good2.wav.
void PlayRightAnswerSound();

// Holds the calling thread for hundredths/100 seconds without handling any event.
void Pause(double hundredths);

// Seams for tests and start-up.
// Replaces the sound service; nullptr restores the system backend. Not owned.
void setSoundService(SoundService* service);
SoundService& soundService();
// Replaces what Pause() does; an empty function restores the real wait.
void setPauseFunction(std::function<void(double hundredths)> pause);
// The file names of the twelve cues ("harpup.wav", ...).
QStringList cueFileNames();
// Lets the sound service get the twelve cues ready in the background.
void prepareSounds();

} // namespace Modulo1
