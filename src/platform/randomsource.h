// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

// The program's one pseudo-random generator of numbers in [0, 1). The board
// set-up reseeds it from the clock; the dot game and the next-puzzle button
// draw from it too. Tests put a seeded generator in its place.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    // A number r with 0 <= r < 1.
    virtual double next() = 0;
};

// Mersenne twister, reseeded from the high-resolution clock.
class ClockSeededRandom : public RandomSource {
public:
    explicit ClockSeededRandom(std::uint64_t seed = 0) : engine(seed) {}
    void reseedFromClock() override;
    double next() override;

private:
    std::mt19937_64 engine;
};

// The shared generator: an installed one, or the clock-seeded default.
RandomSource& sharedRandom();
// Installs a generator for the whole program; nullptr restores the default. Not owned.
void setSharedRandom(RandomSource* source);

// floor(r * count) for a fresh draw r: a whole number from 0 to count - 1.
int drawBelow(int count);
