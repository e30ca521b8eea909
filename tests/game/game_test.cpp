// SPDX-License-Identifier: GPL-3.0-or-later
// The game's model against the rules written out again from the player's side, under long random
// sequences of acts, and what it tells its listeners. Set VADELUME_MODEL_SEED to replay one seed.
#include "game.h"
#include "texts.h"

#include "catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace texts = game::texts;

// Random steps go both to the model and to Rules, and after each step a snapshot of the model must
// equal what Rules shows. The difference between the snapshots before and after the step is what
// the listener must have been told, in a single call. The tests at the end fix by hand what random
// play would not explain: the order of changes, the marks behind an answer, the silence after the
// end and listeners that leave while being told.
enum class Act { PressFirst, PressFirstAt, PressSecond, CloseBox, Tick };

struct Step {
    Act act;
    std::int64_t halfSecond = 0; // for PressFirstAt
};

std::string describe(const Step &step)
{
    switch (step.act) {
    case Act::PressFirst:
        return "press first";
    case Act::PressFirstAt:
        return "press first at half-second " + std::to_string(step.halfSecond);
    case Act::PressSecond:
        return "press second";
    case Act::CloseBox:
        return "close box";
    case Act::Tick:
        return "tick";
    }
    return "?";
}

// All that is compared between model and rules. An output added to the model needs a member here,
// a value in observe and a flag in differences, or its changes go unchecked.
struct Observed {
    std::string title, text, first, second;
    bool ticking = false, ended = false;
    bool operator==(const Observed &) const = default;
};

// Only the message cuts the text to 30 bytes; comparisons use all of it.
std::string describe(const Observed &o)
{
    return o.title + " | " + o.first + " | " + o.second + " | " + (o.ticking ? "ticking" : "idle") +
           " | " + (o.ended ? "ended" : "running") + " | " + o.text.substr(0, 30);
}

Observed observe(const game::Game &g)
{
    // The strings are copied, so the snapshot from before a step stays as it was when the model
    // moves on.
    return {std::string(g.title()),         std::string(g.text()), std::string(g.firstCaption()),
            std::string(g.secondCaption()), g.ticking(),           g.ended()};
}

// Several outputs changed by one step make one combined value, as the listener should get them.
game::Outputs differences(const Observed &a, const Observed &b)
{
    game::Outputs changed = 0;
    changed |= a.title != b.title ? game::kTitle : 0u;
    changed |= a.text != b.text ? game::kText : 0u;
    changed |= a.first != b.first ? game::kFirstCaption : 0u;
    changed |= a.second != b.second ? game::kSecondCaption : 0u;
    changed |= a.ticking != b.ticking ? game::kTicking : 0u;
    changed |= a.ended != b.ended ? game::kEnded : 0u;
    return changed;
}

std::string answerFor(const std::string &key)
{
    for (const auto &entry : oracle::kFigureCatalogue)
        if (entry.key == key)
            return std::string(entry.caption) + "\r\n\r\n" + std::string(entry.reading);
    // No figure reads like this, so an unknown key shows up as a mismatch.
    return "?";
}

// The rules as a player meets them, kept apart from the model's own code.
class Rules
{
public:
    Observed shown{"Vadelume", std::string(texts::kWelcome), "&Começar", "Avançar >"};

    void apply(const Step &step)
    {
        if (shown.ended)
            return;
        switch (step.act) {
        case Act::Tick:
            // Ticks count only while a draw runs.
            halfSecond += shown.ticking ? 1 : 0;
            break;
        case Act::CloseBox:
            end();
            break;
        case Act::PressFirstAt:
            // Outside a draw the given half-second is dropped: the press starts a draw, and that
            // sets the count to 1.
            if (shown.ticking)
                halfSecond = step.halfSecond;
            pressFirst();
            break;
        case Act::PressFirst:
            pressFirst();
            break;
        case Act::PressSecond:
            pressSecond();
            break;
        }
    }

private:
    std::int64_t halfSecond = 0;
    std::vector<int> marks;
    // Both the count of pages shown and the index of the next. It can't pass 3, because the third
    // page arms Sair and the next press then ends the game.
    int pagesShown = 0;

    void end()
    {
        shown.ended = true;
        shown.ticking = false;
    }

    void pressFirst()
    {
        // Ticking doubles as the sign that a draw is running. The title is left alone, so a second
        // draw keeps the title of the answer before it.
        if (!shown.ticking) {
            halfSecond = 1;
            marks.clear();
            shown.ticking = true;
            shown.first = "&Registrar";
            shown.second = "&Sair";
            shown.text = texts::kPrompt;
            return;
        }
        // An odd half-second makes a mark of 1, an even one a mark of 2.
        marks.push_back(halfSecond % 2 != 0 ? 1 : 2);
        if (marks.size() < 8)
            return;
        std::string key;
        // Line i adds marks i and i + 4: 1 + 2 = 3 is odd and gives '1', while 1 + 1 or 2 + 2
        // gives '2'. Marks 1 1 1 1 2 2 2 2 make the key 1111.
        for (std::size_t line = 0; line < 4; ++line)
            key += (marks[line] + marks[line + 4]) % 2 == 1 ? '1' : '2';
        // The second caption stays Sair, so after an answer that button ends the game.
        shown.ticking = false;
        shown.first = "&Começar";
        shown.title = "Resposta a sua pergunta";
        shown.text = answerFor(key);
    }

    void pressSecond()
    {
        // The caption itself is the state: what the button says decides what it does.
        if (shown.second == "&Sair") {
            end();
            return;
        }
        shown.text = texts::kIntroPages[pagesShown++];
        if (pagesShown == 3)
            shown.second = "&Sair";
    }
};

void perform(game::Game &g, const Step &step)
{
    switch (step.act) {
    case Act::PressFirst:
        g.pressFirst();
        break;
    case Act::PressFirstAt:
        g.pressFirstAt(step.halfSecond);
        break;
    case Act::PressSecond:
        g.pressSecond();
        break;
    case Act::CloseBox:
        g.closeBox();
        break;
    case Act::Tick:
        g.tick();
        break;
    }
}

// Plays the steps on a fresh model beside the rules; the first step after which the model shows
// something else than the rules, or tells its listener anything but what changed, once.
std::optional<std::string> firstFault(const std::vector<Step> &steps)
{
    game::Game g;
    std::vector<game::Outputs> told;
    g.listen([&told](game::Outputs changed) { told.push_back(changed); });
    Rules rules;
    // Static, so the list is built once and not for each of the many games played.
    static const std::vector<std::string> shownTexts = game::everyText();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Observed before = observe(g);
        // Cleared before the step, so that told holds this step's calls alone.
        told.clear();
        perform(g, steps[i]);
        rules.apply(steps[i]);
        const Observed now = observe(g);
        const game::Outputs changed = differences(before, now);
        std::ostringstream fault;
        if (!(now == rules.shown))
            fault << "shows " << describe(now) << " instead of " << describe(rules.shown);
        else if (std::find(shownTexts.begin(), shownTexts.end(), now.text) == shownTexts.end())
            fault << "shows a text that everyText() leaves out, which no font is fitted to";
        else if (changed == 0 && !told.empty())
            fault << "told its listener of a change that changed nothing";
        else if (changed != 0 && (told.size() != 1 || told.front() != changed))
            fault << "told its listener " << told.size() << " times of "
                  << (told.empty() ? 0 : told.front()) << " for the change " << changed;
        if (!fault.str().empty())
            return "step " + std::to_string(i + 1) + " (" + describe(steps[i]) +
                   "): " + fault.str();
    }
    return std::nullopt;
}

// A mix whose density changes from game to game, from bursts of presses to long stretches of
// ticks; the second button less often, so that draws get played through.
std::vector<Step> randomGame(std::mt19937_64 &random, std::size_t length)
{
    std::uniform_real_distribution<double> share(0.0, 1.0);
    // Ticks take 0.05 to 0.90 of the steps and the second button 0.005 to 0.10; first presses get
    // the rest. With shares of 0.5 and 0.05, r = 0.3 is a tick, 0.52 the second button and 0.7 a
    // first press.
    const double tickShare = 0.05 + 0.85 * share(random);
    const double secondShare = 0.005 + 0.095 * share(random);
    const double atShare = share(random);
    // Drawn independently, so they may go back within a draw; only their parity matters to the
    // rules.
    std::uniform_int_distribution<std::int64_t> halfSecond(1, 1'000'000);
    std::vector<Step> steps;
    while (steps.size() < length) {
        const double r = share(random);
        // Taken out of the ticks' share, which is never below 0.05. Being rare, it lets most games
        // run on.
        if (r < 0.002)
            steps.push_back({Act::CloseBox});
        else if (r < tickShare)
            steps.push_back({Act::Tick});
        else if (r < tickShare + secondShare)
            steps.push_back({Act::PressSecond});
        else if (share(random) < atShare)
            steps.push_back({Act::PressFirstAt, halfSecond(random)});
        else
            steps.push_back({Act::PressFirst});
    }
    return steps;
}

TEST(Game, FollowsTheRulesUnderRandomPlay)
{
    std::vector<std::uint64_t> seeds{20261218, 1, 42, 777, 31337};
    // One seed replays its whole run of games, as lengths and steps come from the same generator.
    // The standard leaves the distributions' algorithms open, so another standard library may play
    // other games from it.
    if (const char *replay = std::getenv("VADELUME_MODEL_SEED"))
        seeds = {std::strtoull(replay, nullptr, 10)};
    for (const std::uint64_t seed : seeds) {
        std::mt19937_64 random(seed);
        std::uniform_int_distribution<std::size_t> length(1, 400);
        // Counts steps, not games. Each game has at least one step, so the loop ends, and the last
        // game may run past the limit.
        for (int played = 0; played < 100'000;) {
            const std::vector<Step> steps = randomGame(random, length(random));
            if (const auto fault = firstFault(steps))
                FAIL() << "seed " << seed << ": " << *fault;
            played += static_cast<int>(steps.size());
        }
    }
}

struct Told {
    std::vector<game::Outputs> changes;
    // The listener holds this object's address, so a Told must not be copied or moved, and must
    // live as long as its game is acted on.
    explicit Told(game::Game &g)
    {
        g.listen([this](game::Outputs changed) { changes.push_back(changed); });
    }
};

TEST(Game, TellsEachChangeOnceWithWhatChanged)
{
    game::Game g;
    Told told(g);
    g.pressSecond();
    g.pressSecond();
    g.pressSecond(); // the last page arms the exit
    g.pressFirst();
    // Seven marks; the eighth comes after the tick and brings the answer.
    for (int mark = 1; mark < 8; ++mark)
        g.pressFirst();
    g.tick();
    g.pressFirst();
    g.pressSecond();
    using namespace game;
    // Fourteen acts, six changes: the first seven marks and the tick alter nothing shown, so they
    // must not be told.
    const std::vector<Outputs> expected{
        kText,
        kText,
        kText | kSecondCaption,
        kText | kFirstCaption | kTicking, // the exit was armed already
        kTitle | kText | kFirstCaption | kTicking,
        kEnded, // the answer had stopped the tick
    };
    EXPECT_EQ(told.changes, expected);
}

TEST(Game, MarksComeFromTheHalfSecondOfEachPress)
{
    // Eight presses in the first half second are eight odd marks: every line even.
    game::Game first;
    first.pressFirst();
    for (int mark = 0; mark < 8; ++mark)
        first.pressFirst();
    EXPECT_EQ(first.text(), answerFor("2222"));

    // Marks odd, odd, odd, odd, then even: every line odd. The clock of the view replaces the
    // ticks, and a late tick between presses changes nothing.
    game::Game clocked;
    clocked.pressFirst();
    // Paired as 1 and 8, 3 and 10, 5 and 12, 7 and 14: one odd and one even in each line.
    for (const std::int64_t halfSecond : {1, 3, 5, 7, 8, 10, 12, 14}) {
        clocked.tick();
        clocked.pressFirstAt(halfSecond);
    }
    EXPECT_EQ(clocked.stage(), game::Stage::Answer);
    EXPECT_EQ(clocked.text(), answerFor("1111"));
    EXPECT_EQ(clocked.title(), texts::kTitleAnswer);
}

TEST(Game, TakesNoInputOnceEnded)
{
    game::Game g;
    Told told(g);
    g.pressFirst();
    g.closeBox();
    const Observed ended = observe(g);
    g.pressFirst();
    g.pressSecond();
    g.tick();
    g.closeBox();
    EXPECT_EQ(observe(g), ended);
    EXPECT_TRUE(g.ended());
    EXPECT_FALSE(g.ticking());
    // The start of the draw and its end; the four acts after that must tell nothing.
    EXPECT_EQ(told.changes.size(), 2u);
}

TEST(Game, ListenersMayForgetThemselvesWhileTold)
{
    game::Game g;
    int first = 0, second = 0;
    game::Game::ListenerId id = 0;
    // The id is known only once listen returns, so the listener captures the variable by reference
    // and reads it when told.
    id = g.listen([&](game::Outputs) {
        ++first;
        g.forget(id);
    });
    g.listen([&](game::Outputs) { ++second; });
    g.pressSecond();
    g.pressSecond();
    EXPECT_EQ(first, 1);
    // The second listener must be told in the very round in which the first one leaves, and again
    // in the next.
    EXPECT_EQ(second, 2);
}

} // namespace
