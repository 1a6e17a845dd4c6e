// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

// The twelve sound cues, as files of the sound directory. The game plays them,
// the synthesiser writes them, the build installs them and the tests check them,
// all from this one list (tools/soundsynth/CMakeLists.txt reads it from here).
// The praise and error cues come in five variants, numbered from 1.
namespace CueFiles {

inline constexpr std::string_view kStep = "harpup.wav";
inline constexpr std::string_view kRightAnswer = "good2.wav";
inline constexpr std::array<std::string_view, 5> kWellDone{
    "bene1.wav", "bene2.wav", "bene3.wav", "bene4.wav", "bene5.wav",
};
inline constexpr std::array<std::string_view, 5> kMistake{
    "sbaglio1.wav", "sbaglio2.wav", "sbaglio3.wav", "sbaglio4.wav", "sbaglio5.wav",
};

// The name of a numbered variant without its number: "bene" for "bene3.wav".
constexpr std::string_view stem(std::string_view first)
{
    return first.substr(0, first.find('1'));
}

// All twelve, in the order the synthesiser writes them.
inline constexpr std::array<std::string_view, 12> kAll{
    kStep,       kWellDone[0], kWellDone[1], kWellDone[2], kWellDone[3], kWellDone[4],
    kMistake[0], kMistake[1],  kMistake[2],  kMistake[3],  kMistake[4],  kRightAnswer,
};

// What the desktop's mixer shows for a cue, in the game's language: "Plimbora? –
// passo" for the step cue. A file that is none of the twelve is a plain "suono".
constexpr std::string_view title(std::string_view file)
{
    const auto numbered = [file](std::string_view first) {
        return file.substr(0, stem(first).size()) == stem(first);
    };
    if (file == kStep)
        return "Plimbora? – passo";
    if (file == kRightAnswer)
        return "Plimbora? – risposta giusta";
    if (numbered(kWellDone[0]))
        return "Plimbora? – bravo";
    if (numbered(kMistake[0]))
        return "Plimbora? – errore";
    return "Plimbora? – suono";
}

} // namespace CueFiles
