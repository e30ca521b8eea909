// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The outputs a listener is told have changed, as bits of one set.
enum Output : unsigned {
    kTitle = 1u << 0,
    kText = 1u << 1,
    kFirstCaption = 1u << 2,  // of the button that starts a draw and registers its marks
    kSecondCaption = 1u << 3, // of the button that pages through the introduction, then ends
    kTicking = 1u << 4,
    kEnded = 1u << 5,
};
using Outputs = unsigned;

// Where the game stands: what the text shows, and what the buttons will do.
enum class Stage {
    Welcome,
    IntroPage, // one of the three
    Drawing,   // with the marks registered so far
    Answer,
    Ended,
};

// What the game's window is at every moment, and the rules that change it. The views pass it the
// player's acts and the tick, and show its outputs whenever it tells them they changed; none of
// them keeps a mode of its own. Once ended, it takes no more input.
class Game
{
public:
    using Listener = std::function<void(Outputs changed)>;
    using ListenerId = std::size_t;

    Game();
    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;

    // The first button, at the half-second counted by tick() since the draw started.
    void pressFirst();
    // The first button, at the given half-second since the draw started, the first being 1: for
    // a view that reads a clock of its own instead of ticking.
    void pressFirstAt(std::int64_t halfSecond);
    void pressSecond();
    void closeBox();
    // Half a second of a draw has passed; nothing outside a draw, when no tick is asked for.
    void tick();

    std::string_view title() const { return m_title; }
    std::string_view text() const { return m_text; }
    std::string_view firstCaption() const { return m_firstCaption; }
    std::string_view secondCaption() const { return m_secondCaption; }
    // Whether the view is to tick every half second.
    bool ticking() const { return m_stage == Stage::Drawing; }
    bool ended() const { return m_stage == Stage::Ended; }

    Stage stage() const { return m_stage; }
    std::int64_t tickCount() const { return m_tickCount; }

    // Each listener is told once per act that changed any output, with every output it changed,
    // after the change; an act that changes nothing visible (a tick, the first seven marks) is
    // told to nobody.
    ListenerId listen(Listener listener);
    void forget(ListenerId id);

private:
    void startDraw();
    void registerMark();
    void finishDraw();
    void showNextPage();
    void end();
    struct Shown;
    Shown shown() const;
    template <typename Change> void act(Change &&change);

    Stage m_stage = Stage::Welcome;
    std::int64_t m_tickCount = 0;
    int m_markIndex = 0; // the mark the next press writes, 1 to 8, once a draw has started
    oracle::Marks m_marks{};
    int m_introPage = 0; // introduction pages shown so far, 0 to 3
    bool m_exitArmed = false;

    std::string_view m_title;
    std::string m_text;
    std::string_view m_firstCaption;
    std::string_view m_secondCaption;

    struct Subscription {
        ListenerId id;
        Listener listener;
    };
    std::vector<Subscription> m_listeners;
    ListenerId m_nextId = 1;
};

// Every text that text() can show, and every title: a view sizes its fonts to fit them all.
std::vector<std::string> everyText();
std::vector<std::string_view> everyTitle();

} // namespace game
