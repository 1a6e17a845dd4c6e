// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "soundservice.h"

#include <QString>

#include <memory>

// Plays the cues through libcanberra, the desktop's event-sound library, which
// streams to the sound server from its own thread. Every libcanberra call,
// connecting to the server included, is made on a worker thread owned by this
// object, so play() only hands the path over and never waits for the server.
class CanberraSoundService final : public SoundService {
public:
    CanberraSoundService();
    ~CanberraSoundService() override;

    CanberraSoundService(const CanberraSoundService&) = delete;
    CanberraSoundService& operator=(const CanberraSoundService&) = delete;

    // Cuts off the cue still playing and starts this one, as a game's sound under
    // the game's name and icon, with the volume the desktop keeps for games; a file
    // that cannot be found plays the sound theme's "bell" alert instead, as the
    // desktop's other alerts do.
    void play(const QString& path) override;

    // Connects to the sound server and reads the files once, so the first cue
    // of a run starts as fast as the later ones.
    void prepare(const QStringList& paths) override;

private:
    struct Worker;
    std::shared_ptr<Worker> worker;
};
