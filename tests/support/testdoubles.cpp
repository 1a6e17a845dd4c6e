// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testdoubles.h"

#include "sound/modulo1.h"
#include "speech/speech.h"

GameDoubles::GameDoubles()
{
    Modulo1::setSoundService(&sound);
    Speech::setService(&speech);
    Speech::setScreenReaderCheck([] { return false; });
    setSharedRandom(&random);
    // The hook captures this, so a copy would record into the original's pauses, which is why
    // copying is deleted.
    Modulo1::setPauseFunction([this](double hundredths) {
        pauses << hundredths;
        if (onPause)
            onPause();
    });
}

GameDoubles::~GameDoubles()
{
    // Each hook points into this object's members, so all are cleared here before those members
    // are destroyed.
    Modulo1::setSoundService(nullptr);
    Speech::setService(nullptr);
    Speech::setScreenReaderCheck(nullptr);
    setSharedRandom(nullptr);
    Modulo1::setPauseFunction({});
}
