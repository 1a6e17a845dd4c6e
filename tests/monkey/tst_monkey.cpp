// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkeyaction.h"
#include "monkeyplayer.h"
#include "shrinker.h"

#include "screen/puzzlescreen.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTest>

#include <memory>

namespace {

std::uint64_t stormSeed()
{
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("PLIMBORA_MONKEY_SEED").toULongLong(&ok);
    return ok ? seed : std::uint64_t(QDateTime::currentMSecsSinceEpoch());
}

int stormLength()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("PLIMBORA_MONKEY_EVENTS", &ok);
    return ok && count > 0 ? count : 100000;
}

// The rule's name, before the details: a shrunk sequence must break the same one.
QString ruleOf(const QString& failure)
{
    return failure.section(QLatin1Char(':'), 0, 0);
}

struct StormOutcome {
    QString failure;
    std::vector<MonkeyAction> prefix; // up to the failing action
    std::vector<int> screenAt;
    MonkeyPlayer::Reach reach;
};

StormOutcome runStorm(std::uint64_t seed, const std::vector<MonkeyAction>& actions,
                      const std::function<QString(const PuzzleScreen&)>& extraRule)
{
    StormOutcome outcome;
    MonkeyPlayer player(seed);
    player.setExtraRule(extraRule);
    player.start(0); // the program starts on Form1
    outcome.screenAt.reserve(actions.size());
    for (const MonkeyAction& action : actions) {
        outcome.screenAt.push_back(player.currentScreenIndex());
        outcome.prefix.push_back(action);
        outcome.failure = player.perform(action);
        if (!outcome.failure.isEmpty())
            break;
    }
    outcome.reach = player.reach();
    return outcome;
}

Shrinker::Result shrinkFailure(std::uint64_t seed, const StormOutcome& outcome,
                               const std::function<QString(const PuzzleScreen&)>& extraRule)
{
    const QString rule = ruleOf(outcome.failure);
    const int seconds = qEnvironmentVariableIsSet("PLIMBORA_MONKEY_SHRINK_SECONDS")
                            ? qEnvironmentVariableIntValue("PLIMBORA_MONKEY_SHRINK_SECONDS")
                            : 120;
    Shrinker shrinker(
        [&](int startScreen, const std::vector<MonkeyAction>& actions) {
            MonkeyPlayer replay(seed);
            replay.setExtraRule(extraRule);
            replay.start(startScreen);
            for (const MonkeyAction& action : actions) {
                const QString failure = replay.perform(action);
                if (!failure.isEmpty())
                    return ruleOf(failure) == rule;
            }
            return false;
        },
        QDeadlineTimer(std::chrono::seconds(seconds)));
    return shrinker.shrink(outcome.prefix, outcome.screenAt);
}

QString listing(const Shrinker::Result& result)
{
    QString text = QStringLiteral("start on Form%1 (catalogue row %2), then:\n")
                       .arg(result.startScreen + 1)
                       .arg(result.startScreen);
    for (std::size_t i = 0; i < result.actions.size(); ++i)
        text += QStringLiteral("  %1. %2\n").arg(i + 1).arg(result.actions[i].describe());
    return text;
}

} // namespace

// A random storm of a child's clicks, double-clicks, typing, ticks, peeks,
// moves and closed windows, with every rule of the game checked after each.
class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void stormKeepsEveryRule();
    void shrinkerFindsAShortReproduction();
};

// Catches any sequence of user events that breaks a rule of the dot game, the
// drawing, the answer timer, the panel, the peek or the one-window lifecycle,
// or crashes the game (under AddressSanitizer: touches freed memory).
void TestMonkey::stormKeepsEveryRule()
{
    const std::uint64_t seed = stormSeed();
    const int length = stormLength();
    qInfo("monkey seed %llu, %d actions (repeat with PLIMBORA_MONKEY_SEED=%llu "
          "PLIMBORA_MONKEY_EVENTS=%d)",
          static_cast<unsigned long long>(seed), length, static_cast<unsigned long long>(seed),
          length);

    QElapsedTimer clock;
    clock.start();
    const std::vector<MonkeyAction> actions = MonkeyAction::storm(seed, length);
    const StormOutcome outcome = runStorm(seed, actions, {});
    const MonkeyPlayer::Reach& reach = outcome.reach;
    QString screens;
    for (const auto& [row, openings] : reach.screensOpened)
        screens += QStringLiteral(" Form%1:%2").arg(row + 1).arg(openings);
    qInfo(
        "%zu actions, %d input events in %.1f s: %d figures completed, %d right answers, %d peeks "
        "(%d with a nested peek), %d screens closed inside a peek, %d moves, %d keys on the board, "
        "%d actions ending with the ring on a dot, %d taps; openings%s",
        outcome.prefix.size(), reach.inputEvents, clock.elapsed() / 1000.0, reach.figuresCompleted,
        reach.rightAnswers, reach.peeks, reach.nestedPeeks, reach.closedDuringPeek, reach.moves,
        reach.boardKeys, reach.ringOnDot, reach.taps, qPrintable(screens));

    if (!outcome.failure.isEmpty()) {
        qWarning("action %zu broke a rule: %s", outcome.prefix.size(), qPrintable(outcome.failure));
        const Shrinker::Result shrunk = shrinkFailure(seed, outcome, {});
        if (shrunk.reproduced)
            qWarning("shortest reproduction found (%d replays):\n%s", shrunk.replays,
                     qPrintable(listing(shrunk)));
        else
            qWarning("the failure did not come back on a replay from a fresh screen (%d replays); "
                     "repeat the whole storm with the seed above",
                     shrunk.replays);
        QFAIL(qPrintable(outcome.failure));
    }

    // A storm that never gets past the first dots proves little: make sure a long
    // one reached every part of the game.
    if (length >= 20000) {
        QCOMPARE(int(reach.screensOpened.size()), 11);
        QVERIFY(reach.figuresCompleted > 10);
        QVERIFY(reach.rightAnswers > 10);
        QVERIFY(reach.moves > 10);
        QVERIFY(reach.peeks > 10);
        QVERIFY(reach.nestedPeeks > 0);
        QVERIFY(reach.closedDuringPeek > 0);
        QVERIFY(reach.boardKeys > 100);
        QVERIFY(reach.ringOnDot > 100);
        QVERIFY(reach.taps > 100);
    }
}

// Catches a shrinker that reports the whole storm, or a sequence that does not
// fail again: with a planted rule "no more than one dot joined", the shortest
// reproduction is at most two actions.
void TestMonkey::shrinkerFindsAShortReproduction()
{
    const std::uint64_t seed = 20240611;
    auto planted = [](const PuzzleScreen& screen) {
        return screen.dotGame().nextIndex() >= 4 ? QStringLiteral("planted rule: two dots joined")
                                                 : QString();
    };
    const std::vector<MonkeyAction> actions = MonkeyAction::storm(seed, 5000);
    const StormOutcome outcome = runStorm(seed, actions, planted);
    QCOMPARE(ruleOf(outcome.failure), QStringLiteral("planted rule"));
    QVERIFY2(outcome.prefix.size() > 4, "the storm should take a while to join two dots");

    const Shrinker::Result shrunk = shrinkFailure(seed, outcome, planted);
    qInfo("%zu actions shrunk to %zu in %d replays:\n%s", outcome.prefix.size(),
          shrunk.actions.size(), shrunk.replays, qPrintable(listing(shrunk)));
    QVERIFY(shrunk.reproduced);
    QVERIFY(shrunk.actions.size() <= 2);

    // The listing it prints must itself fail again.
    MonkeyPlayer replay(seed);
    replay.setExtraRule(planted);
    replay.start(shrunk.startScreen);
    QString failure;
    for (const MonkeyAction& action : shrunk.actions)
        if (failure.isEmpty())
            failure = replay.perform(action);
    QCOMPARE(ruleOf(failure), QStringLiteral("planted rule"));
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
