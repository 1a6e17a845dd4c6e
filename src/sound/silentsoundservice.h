// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "soundservice.h"

// The sound service of a game told to keep quiet: it plays nothing, not even
// the alert that stands for a missing file, and never opens the sound library
// or reaches a sound server.
class SilentSoundService : public SoundService {
public:
    void play(const QString& path) override { Q_UNUSED(path); }
};
