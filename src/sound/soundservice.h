// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

// Plays the game's cues. Implementations must honour what the game relies on:
// play() returns at once and the sound goes on in the background; a new request
// cuts off a cue still playing; a file that cannot be found is heard as the
// desktop's alert sound; nothing is ever reported back.
class SoundService {
public:
    virtual ~SoundService() = default;

    // Starts the WAV file at the given absolute path.
    virtual void play(const QString& path) = 0;

    // Optional warm-up for the files the game will ask for; called once the first
    // window has been painted. Must not block.
    virtual void prepare(const QStringList& paths) { Q_UNUSED(paths); }
};

// The backend the game uses on this desktop.
std::unique_ptr<SoundService> createSystemSoundService();
