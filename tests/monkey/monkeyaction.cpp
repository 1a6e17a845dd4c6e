// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkeyaction.h"

#include <QStringList>

#include <array>
#include <random>

namespace {

using Kind = MonkeyAction::Kind;

// One row of the draw table. storm sums the column of the current mood and walks the rows, so a
// kind is drawn with its weight over that column's total, and a weight of 0 is never drawn in that
// mood.
struct Weighted {
    Kind kind;
    int chaotic;  // weight while the monkey hits everything alike
    int diligent; // weight while it plays a figure through and answers it
};

// Diligent stretches must rarely click a wrong dot or restart, else a figure of
// eighteen dots would almost never be completed.
constexpr std::array<Weighted, 19> kWeights{{
    {Kind::ClickDueDot, 14, 70},
    {Kind::ClickDot, 14, 1},
    {Kind::ClickRestart, 4, 0},
    {Kind::ClickNext, 5, 5},
    {Kind::ClickAnswerButton, 5, 2},
    {Kind::ClickAnswerLabel, 5, 2},
    {Kind::ClickPeek, 6, 3},
    {Kind::TypeAnswer, 6, 6},
    {Kind::TypeText, 8, 1},
    {Kind::CommitText, 3, 0},
    {Kind::PressKey, 8, 1},
    {Kind::Tick, 10, 8},
    {Kind::ToggleWindowState, 1, 0},
    {Kind::CloseAndReopen, 1, 0},
    {Kind::PeekWithEventsDuringWait, 5, 1},
    {Kind::PeekWithEventsWaiting, 5, 1},
    {Kind::BoardKey, 8, 6},
    {Kind::NavigateKey, 6, 1},
    {Kind::Tap, 8, 3},
}};

} // namespace

// True for exactly the seven Click kinds. storm draws a double-click flag only for these, and the
// player counts them as pointer moves.
bool MonkeyAction::isClick(Kind kind)
{
    switch (kind) {
    case Kind::ClickDueDot:
    case Kind::ClickDot:
    case Kind::ClickRestart:
    case Kind::ClickNext:
    case Kind::ClickAnswerButton:
    case Kind::ClickAnswerLabel:
    case Kind::ClickPeek:
        return true;
    default:
        return false;
    }
}

// Deterministic for a given seed, as std::mt19937_64 yields the same sequence everywhere. The
// draws per action vary: a non-click skips the double-click draw, because && stops early, so later
// actions depend on which kinds came before.
std::vector<MonkeyAction> MonkeyAction::storm(std::uint64_t seed, int count)
{
    std::mt19937_64 rng(seed);
    std::vector<MonkeyAction> actions;
    actions.reserve(std::size_t(count));
    bool diligent = false;
    int moodLeft = 0;
    while (int(actions.size()) < count) {
        // moodLeft starts at 0, so the first action draws a mood. A mood set to N holds for N + 1
        // actions, which gives stretches of 21 to 80.
        if (moodLeft-- <= 0) {
            // A fair coin, so the next stretch may keep the same mood.
            diligent = rng() % 2 == 0;
            moodLeft = 20 + int(rng() % 60);
        }
        // Recomputed for each action: 122 for chaotic and 111 for diligent. The column must not
        // sum to 0, as it is the divisor below.
        int total = 0;
        for (const Weighted& w : kWeights)
            total += diligent ? w.diligent : w.chaotic;
        // pick lies in [0, total). Example, diligent with pick 75: 75 - 70 = 5, - 1 = 4, - 0 = 4,
        // - 5 = -1, so ClickNext is drawn.
        int pick = int(rng() % std::uint64_t(total));
        // Only an initial value: the running sum reaches total, which exceeds pick, so the loop
        // always assigns a kind.
        Kind kind = Kind::ClickDueDot;
        for (const Weighted& w : kWeights) {
            pick -= diligent ? w.diligent : w.chaotic;
            if (pick < 0) {
                kind = w.kind;
                break;
            }
        }
        MonkeyAction action;
        action.kind = kind;
        // About one click in four becomes a double-click.
        action.doubleClick = isClick(kind) && rng() % 4 == 0;
        // arg and extra keep all 32 bits; each consumer reduces them modulo its own range, such as
        // the dot count or the corpus size.
        action.arg = std::uint32_t(rng());
        action.extra = std::uint32_t(rng());
        actions.push_back(action);
    }
    return actions;
}

// Built on the first call into a function-local static and returned by reference after that.
// describe and the player both index it by arg modulo its 29 entries, so adding or reordering
// texts changes which text a recorded seed types.
const std::vector<QString>& MonkeyAction::textCorpus()
{
    static const std::vector<QString> corpus = [] {
        std::vector<QString> texts{
            QStringLiteral("cas"),
            QStringLiteral("Casa"),
            QStringLiteral(" casa"),
            QStringLiteral("casa "),
            QStringLiteral("casaa"),
            QStringLiteral("cAsA"),
            QStringLiteral("nave"),
            QStringLiteral("SCARPA"),
            QStringLiteral("bottiglia"),
            QStringLiteral("càsa"),
            QStringLiteral("ÇÀSÀ"),
            QStringLiteral("каса"),
            QStringLiteral("カサ"),
            QStringLiteral("家"),
            QStringLiteral("مرحبا"),
            QStringLiteral("שלום"),
            QStringLiteral("🏠🚢👟"),
            QStringLiteral("a\u0301\u0302\u0303"),
            QStringLiteral("\u200b\u200d\u2028"),
            QStringLiteral("\ufffd\ufeff"),
            QStringLiteral("%s%n%x"),
            QStringLiteral("<b>casa</b>"),
            QStringLiteral("&H80000005&"),
            QStringLiteral("1"),
            QString(QChar(0xD800)), // a lone surrogate
        };
        // Each of these four is longer than 40 UTF-16 units, so describe abbreviates it and the
        // player sends it as a single key event. The house string is 40000 units long, because
        // each emoji is a surrogate pair.
        texts.push_back(QString(100000, QLatin1Char('a')));
        texts.push_back(QStringLiteral("casa").repeated(5000));
        texts.push_back(QStringLiteral("🏠").repeated(20000));
        texts.push_back(QStringLiteral("Il nome dell'oggetto è ... ").repeated(2000));
        return texts;
    }();
    return corpus;
}

QString MonkeyAction::describe() const
{
    const QString how = doubleClick ? QStringLiteral("double-click") : QStringLiteral("click");
    auto textName = [this] {
        // The same modulo the player uses, so the line names the text that is actually sent.
        const QString& text = textCorpus()[arg % textCorpus().size()];
        // size counts UTF-16 units; left(8) of the house string gives four houses.
        if (text.size() > 40)
            return QStringLiteral("a text of %1 characters starting \"%2\"")
                .arg(text.size())
                .arg(text.left(8));
        return QStringLiteral("\"%1\"").arg(text);
    };
    switch (kind) {
    case Kind::ClickDueDot:
        // arg is printed raw; the player reduces it modulo the dot count, so arg 40 on eighteen
        // dots clicks dot 4.
        return how + QStringLiteral(" the dot due (dot %1 if the figure is complete)").arg(arg);
    case Kind::ClickDot:
        return how + QStringLiteral(" dot %1 (modulo the dot count)").arg(arg);
    case Kind::ClickRestart:
        return how + QStringLiteral(" Command1 (restart)");
    case Kind::ClickNext:
        return how + QStringLiteral(" Command2 (next puzzle)");
    case Kind::ClickAnswerButton:
        return how + QStringLiteral(" Command3 (answer button)");
    case Kind::ClickAnswerLabel:
        return how + QStringLiteral(" Label3(%1)").arg(arg % 2);
    case Kind::ClickPeek:
        return how + QStringLiteral(" Picture1 (peek)");
    case Kind::TypeAnswer:
        return QStringLiteral("click into Text1, select all, type the answer %1")
            .arg(arg % 2 ? QStringLiteral("in capitals") : QStringLiteral("in small letters"));
    case Kind::TypeText:
        return QStringLiteral("type ") + textName();
    case Kind::CommitText:
        return QStringLiteral("input method commits ") + textName();
    case Kind::PressKey:
        return QStringLiteral("press key number %1 of the key list").arg(arg);
    case Kind::Tick:
        return QStringLiteral("tick of Timer1 (if it is running)");
    case Kind::ToggleWindowState:
        return arg % 2 ? QStringLiteral("restore the window")
                       : QStringLiteral("maximise the window");
    case Kind::CloseAndReopen:
        // arg % 11 matches the catalogue size the player reopens with.
        return QStringLiteral("close the window, start again on catalogue row %1").arg(arg % 11);
    case Kind::PeekWithEventsDuringWait:
        return QStringLiteral("click Picture1; events (mix %1) arrive during the wait").arg(extra);
    case Kind::PeekWithEventsWaiting:
        return QStringLiteral("queue events (mix %1), then click Picture1").arg(extra);
    case Kind::BoardKey:
        return QStringLiteral("Tab to the board, then board key number %1").arg(arg);
    case Kind::NavigateKey:
        return QStringLiteral("navigation key number %1 to the focus").arg(arg);
    case Kind::Tap:
        return QStringLiteral("touch tap on target number %1").arg(arg);
    }
    // Reached only for a kind value outside the enumerators.
    return {};
}
