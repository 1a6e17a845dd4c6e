// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

// The voices the cues are made of. Each adds one note into a mono track at the
// given start time (seconds), growing the track as needed.
namespace Instruments {

constexpr int kSampleRate = 48000;

using Track = std::vector<float>;

// Frequency of a note given as semitones from A4 (440 Hz): 3 is C5.
double note(int semitonesFromA4);

// A plucked string (Karplus-Strong): harp and guitar.
void pluck(Track& track, double start, double freq, double length, double gain, double brightness);
// Struck metal with inharmonic partials: glockenspiel and small bells.
void bell(Track& track, double start, double freq, double length, double gain);
// A wooden bar: marimba or xylophone, with the bar's fourth-octave overtone.
void marimba(Track& track, double start, double freq, double length, double gain);
// A band-limited square wave with a soft attack and release: a toy organ.
void softSquare(Track& track, double start, double freq, double length, double gain, int harmonics);
// A brass-like tone whose upper harmonics open up after the attack.
void brass(Track& track, double start, double freq, double length, double gain);
// A triangle-ish tone that glides in pitch from one frequency to another.
void glide(Track& track, double start, double fromFreq, double toFreq, double length, double gain,
           double wobbleHz = 0.0);

// Scales the track so its loudest sample sits at the given level (dBFS) and
// shapes its first and last milliseconds so it starts and ends without a click.
void finish(Track& track, double peakDb, double fadeInSeconds, double fadeOutSeconds);

} // namespace Instruments
