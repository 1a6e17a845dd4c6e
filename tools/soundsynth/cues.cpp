// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cues.h"

#include "sound/cuefiles.h"

#include <initializer_list>

using namespace Instruments;

namespace {

// Peaks near -3 dBFS leave room for the sound server's resampler.
constexpr double kPeakDb = -3.0;

// Semitones from A4 of the notes used below.
constexpr int D3 = -19, G3 = -14, B3 = -10;
constexpr int C4 = -9, D4 = -7, E4 = -5, F4 = -4, Fs4 = -3, G4 = -2, B4 = 2;
constexpr int C5 = 3, D5 = 5, E5 = 7, F5 = 8, G5 = 10, A5 = 12, B5 = 14;
constexpr int C6 = 15, D6 = 17, E6 = 19, G6 = 22, A6 = 24, C7 = 27, E7 = 31;

Track finished(Track track)
{
    finish(track, kPeakDb, 0.004, 0.04);
    return track;
}

// One note of a tune on the toy organ: when it starts (seconds), its pitch,
// how long it lasts, how loud it is, and how many odd harmonics round it.
struct OrganNote {
    double start;
    int pitch;
    double length;
    double gain;
    int harmonics;
};

// The toy organ's tunes, note by note.
Track organTune(std::initializer_list<OrganNote> notes)
{
    Track t;
    for (const OrganNote& n : notes)
        softSquare(t, n.start, note(n.pitch), n.length, n.gain, n.harmonics);
    return finished(t);
}

// A quick rising harp run on the pentatonic scale, for every dot joined.
Track harpup()
{
    Track t;
    const int run[] = {C5, D5, E5, G5, A5, C6, D6, E6};
    for (int i = 0; i < 8; ++i)
        pluck(t, i * 0.045, note(run[i]), 0.50, 0.9, 0.25);
    return finished(t);
}

// Praise: a marimba arpeggio answered by a bright bell chord.
Track bene1()
{
    Track t;
    const int arp[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i)
        marimba(t, i * 0.11, note(arp[i]), 0.45, 0.8);
    for (int n : {C6, E6, G6})
        bell(t, 0.46, note(n), 0.70, 0.35);
    return finished(t);
}

// Praise: a toy-organ "ta-da-da-daaa" with a happy leap up.
Track bene2()
{
    return organTune({
        {0.00, G5, 0.13, 0.5, 5},
        {0.15, G5, 0.13, 0.5, 5},
        {0.30, A5, 0.13, 0.5, 5},
        {0.45, D6, 0.55, 0.5, 5},
        {0.45, B5, 0.55, 0.3, 4},
    });
}

// Praise: a glockenspiel sparkle tumbling down and leaping back up.
Track bene3()
{
    Track t;
    const int down[] = {E7, C7, A6, G6, E6};
    for (int i = 0; i < 5; ++i)
        bell(t, i * 0.07, note(down[i]), 0.40, 0.5);
    bell(t, 0.40, note(C6), 0.85, 0.55);
    bell(t, 0.40, note(C7), 0.85, 0.45);
    return finished(t);
}

// Praise: two strums of a G major chord on a plucked guitar, then a high note.
Track bene4()
{
    Track t;
    const int chord[] = {G3, B3, D4, G4, B4, D5};
    for (double strum : {0.0, 0.28}) {
        for (int i = 0; i < 6; ++i)
            pluck(t, strum + i * 0.018, note(chord[i]), 0.55, 0.45, 0.3);
    }
    pluck(t, 0.56, note(G5), 0.70, 0.9, 0.3);
    pluck(t, 0.56, note(D5), 0.70, 0.5, 0.3);
    return finished(t);
}

// Praise: a xylophone climbing in three quick steps and ending on a trill.
Track bene5()
{
    Track t;
    const int steps[] = {C5, E5, G5, D5, F5, A5, E5, G5, C6};
    for (int i = 0; i < 9; ++i) {
        const int group = i / 3; // a short breath after every three notes
        marimba(t, i * 0.075 + group * 0.04, note(steps[i]) * 2.0, 0.22, 0.7);
    }
    for (int i = 0; i < 6; ++i)
        marimba(t, 0.80 + i * 0.05, note(i % 2 ? D6 : C6) * 2.0, 0.20, 0.55);
    return finished(t);
}

// Oops: a soft "uh-oh", two round notes a minor third apart going down.
Track sbaglio1()
{
    Track t;
    glide(t, 0.00, note(E5), note(E5), 0.22, 0.6);
    glide(t, 0.20, note(C5) * 1.02, note(C5) * 0.96, 0.40, 0.6);
    return finished(t);
}

// Oops: a spring going "boing" downwards, with a wobble.
Track sbaglio2()
{
    Track t;
    glide(t, 0.0, 620.0, 180.0, 0.70, 0.7, 9.0);
    return finished(t);
}

// Oops: a muted "wah-wah-waaah" sliding down three steps.
Track sbaglio3()
{
    return organTune(
        {{0.00, G4, 0.26, 0.5, 3}, {0.28, Fs4, 0.26, 0.5, 3}, {0.56, F4, 0.55, 0.5, 3}});
}

// Oops: two low wooden "bonk"s.
Track sbaglio4()
{
    Track t;
    marimba(t, 0.00, note(G3) * 2.0, 0.30, 0.8);
    marimba(t, 0.22, note(D3) * 2.0, 0.40, 0.8);
    return finished(t);
}

// Oops: a little "oo-ps" that rises and falls back.
Track sbaglio5()
{
    Track t;
    glide(t, 0.00, note(C5), note(E5), 0.18, 0.6);
    glide(t, 0.17, note(E5), note(C4) * 1.5, 0.45, 0.6);
    bell(t, 0.17, note(E4) * 2.0, 0.35, 0.12);
    return finished(t);
}

// Right answer: a brass fanfare, "ta-ta-ta-taaa" over a held chord.
Track good2()
{
    Track t;
    brass(t, 0.00, note(G4), 0.13, 0.45);
    brass(t, 0.15, note(G4), 0.13, 0.45);
    brass(t, 0.30, note(G4), 0.13, 0.45);
    brass(t, 0.45, note(C5), 0.97, 0.50);
    brass(t, 0.45, note(E4), 0.97, 0.25);
    brass(t, 0.45, note(G4), 0.97, 0.25);
    brass(t, 0.45, note(C4), 0.97, 0.25);
    return finished(t);
}

} // namespace

std::vector<Cue> allCues()
{
    using namespace CueFiles;
    return {
        {std::string(kStep), harpup},         {std::string(kWellDone[0]), bene1},
        {std::string(kWellDone[1]), bene2},   {std::string(kWellDone[2]), bene3},
        {std::string(kWellDone[3]), bene4},   {std::string(kWellDone[4]), bene5},
        {std::string(kMistake[0]), sbaglio1}, {std::string(kMistake[1]), sbaglio2},
        {std::string(kMistake[2]), sbaglio3}, {std::string(kMistake[3]), sbaglio4},
        {std::string(kMistake[4]), sbaglio5}, {std::string(kRightAnswer), good2},
    };
}
