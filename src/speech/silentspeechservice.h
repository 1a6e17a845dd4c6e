// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speechservice.h"

// The voice of a game that does not speak: says nothing, loads nothing.
class SilentSpeechService : public SpeechService {
public:
    void say(const QString& text) override { Q_UNUSED(text); }
};
