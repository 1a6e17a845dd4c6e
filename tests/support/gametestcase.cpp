// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gametestcase.h"

#include "playing.h"

void GameTestCase::init()
{
    doubles = std::make_unique<GameDoubles>();
}

void GameTestCase::cleanup()
{
    closeAllScreens();
    doubles.reset();
}
