// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "randomsource.h"

#include <chrono>

namespace {
RandomSource* installedSource = nullptr;
}

void ClockSeededRandom::reseedFromClock()
{
    engine.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double ClockSeededRandom::next()
{
    // 53 random bits scaled into [0, 1): never 1.0, whatever the engine yields.
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

RandomSource& sharedRandom()
{
    static ClockSeededRandom fallback;
    return installedSource ? *installedSource : fallback;
}

void setSharedRandom(RandomSource* source)
{
    installedSource = source;
}

int drawBelow(int count)
{
    return static_cast<int>(sharedRandom().next() * count);
}
