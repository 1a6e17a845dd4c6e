// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/randomsource.h"
#include "sound/soundservice.h"
#include "speech/speechservice.h"

#include <QFileInfo>
#include <QStringList>

#include <functional>

// A sound service that only writes down what it was asked to play.
class RecordingSoundService : public SoundService {
public:
    void play(const QString& path) override { requests << path; }
    void prepare(const QStringList& paths) override
    {
        prepared << paths;
        if (onPrepare)
            onPrepare();
    }
    // The file names asked for, in order ("harpup.wav", ...).
    QStringList fileNames() const { return fileNamesOf(requests); }
    static QStringList fileNamesOf(const QStringList& paths)
    {
        QStringList names;
        for (const QString& path : paths)
            names << QFileInfo(path).fileName();
        return names;
    }
    QStringList requests;
    QStringList prepared;
    std::function<void()> onPrepare;
};

// A speech service that only writes down what it was asked to say.
class RecordingSpeechService : public SpeechService {
public:
    void say(const QString& text) override { said << text; }
    QStringList said;
};

// A generator that always yields the same sequence: reseeding from the clock
// does nothing, so that a test decides every draw.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed = 1) : engine(seed) {}
    void reseedFromClock() override {}
    double next() override
    {
        if (!script.isEmpty())
            return script.takeFirst();
        return engine.next();
    }
    // Values handed out first, before the seeded sequence.
    QList<double> script;

private:
    ClockSeededRandom engine;
};

// Installs the doubles for the lifetime of a test object and removes them after:
// a recording sound service, a recording speech service with no screen reader
// running, a seeded generator, and a pause that only records its argument (and
// runs an optional probe, e.g. to grab the window).
class GameDoubles {
public:
    GameDoubles();
    ~GameDoubles();
    GameDoubles(const GameDoubles&) = delete;
    GameDoubles& operator=(const GameDoubles&) = delete;

    RecordingSoundService sound;
    RecordingSpeechService speech;
    SeededRandom random;
    QList<double> pauses;
    std::function<void()> onPause;
};
