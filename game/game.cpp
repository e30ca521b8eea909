// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "texts.h"

#include "answer.h"
#include "catalogue.h"

#include <algorithm>
#include <iterator>

namespace game {
namespace {

// Runs the game as a small state machine whose outputs are the title, text, captions and two flags
// read from the stage. Button presses and the close box pass through act(), which snapshots the
// outputs, applies the change and tells listeners which ones differ. tick() stays outside it,
// because the count it advances is no output. Eight marks complete a draw, and the oracle turns
// them into the answer text.
constexpr int kIntroPageCount = static_cast<int>(std::size(texts::kIntroPages));
constexpr int kFinalMark = static_cast<int>(oracle::kMarksPerDraw);

} // namespace

// The outputs as a listener sees them, to tell what an act changed.
struct Game::Shown {
    // Views are enough for the title and captions, which only ever point at constants in texts;
    // the text is copied because m_text is overwritten in place.
    std::string_view title;
    std::string text;
    std::string_view firstCaption, secondCaption;
    bool ticking, ended;
};

Game::Game()
    : m_title(texts::kTitleAtStart)
    , m_text(texts::kWelcome)
    , m_firstCaption(texts::kCaptionStart)
    , m_secondCaption(texts::kCaptionNextPage)
{}

Game::Shown Game::shown() const
{
    return {m_title, m_text, m_firstCaption, m_secondCaption, ticking(), ended()};
}

template <typename Change> void Game::act(Change &&change)
{
    if (ended())
        return;
    const Shown before = shown();
    change();
    Outputs changed = 0;
    changed |= m_title != before.title ? kTitle : 0u;
    changed |= m_text != before.text ? kText : 0u;
    changed |= m_firstCaption != before.firstCaption ? kFirstCaption : 0u;
    changed |= m_secondCaption != before.secondCaption ? kSecondCaption : 0u;
    changed |= ticking() != before.ticking ? kTicking : 0u;
    changed |= ended() != before.ended ? kEnded : 0u;
    if (changed == 0)
        return;
    // A listener may forget itself, or another, while it is told.
    const std::vector<Subscription> listeners = m_listeners;
    // Walking the copy means a listener forgotten during this round is still called in it, and one
    // added is first told at the next act.
    for (const Subscription &subscription : listeners)
        subscription.listener(changed);
}

void Game::pressFirst()
{
    act([this] {
        if (m_stage == Stage::Drawing)
            registerMark();
        else
            startDraw();
    });
}

void Game::pressFirstAt(std::int64_t halfSecond)
{
    // Must precede pressFirst(), since registerMark() reads the count. Outside a draw the argument
    // is ignored: the press starts one at half-second 1.
    if (m_stage == Stage::Drawing && !ended())
        m_tickCount = halfSecond;
    pressFirst();
}

void Game::pressSecond()
{
    act([this] {
        if (m_exitArmed)
            end();
        else
            showNextPage();
    });
}

void Game::closeBox()
{
    act([this] { end(); });
}

void Game::tick()
{
    if (m_stage == Stage::Drawing)
        ++m_tickCount;
}

void Game::startDraw()
{
    m_stage = Stage::Drawing;
    m_markIndex = 1;
    // Counting from 1 makes a press before the first tick odd. Old marks need no clearing, as all
    // are overwritten before finishDraw() reads them.
    m_tickCount = 1;
    m_firstCaption = texts::kCaptionRegister;
    m_secondCaption = texts::kCaptionExit;
    m_exitArmed = true;
    m_text = texts::kPrompt;
}

// A mark is the parity of the half-second the press fell in: 1 in the first, third, ...
void Game::registerMark()
{
    const bool odd = m_tickCount % 2 != 0;
    // With m_tickCount 4 and m_markIndex 3, marks[2] becomes kEvenMark.
    m_marks.at(static_cast<std::size_t>(m_markIndex - 1)) =
        odd ? oracle::kOddMark : oracle::kEvenMark;
    if (m_markIndex == kFinalMark)
        finishDraw();
    else
        ++m_markIndex;
}

void Game::finishDraw()
{
    // Leaving Drawing also turns ticking() off, so listeners get that bit together with the new
    // title, text and caption.
    m_stage = Stage::Answer;
    m_firstCaption = texts::kCaptionStart;
    m_title = texts::kTitleAnswer;
    const oracle::ComputedFigure figure = oracle::ComputeFigureKey(m_marks);
    m_text = oracle::ComposeAnswer(figure.figureKey, figure.rawKey);
}

// The pages are reached only before the first draw: the last one, or a draw, arms the exit.
void Game::showNextPage()
{
    // The count is also the 1-based page number: the first press shows kIntroPages[0], the third
    // shows kIntroPages[2] and arms the exit, so a fourth ends the game.
    m_introPage = std::min(m_introPage + 1, kIntroPageCount);
    m_stage = Stage::IntroPage;
    m_text = texts::kIntroPages[m_introPage - 1];
    if (m_introPage == kIntroPageCount) {
        m_secondCaption = texts::kCaptionExit;
        m_exitArmed = true;
    }
}

void Game::end()
{
    m_stage = Stage::Ended;
}

Game::ListenerId Game::listen(Listener listener)
{
    // Ids are not reused after forget(), so a stale one removes nobody else's listener.
    const ListenerId id = m_nextId++;
    m_listeners.push_back({id, std::move(listener)});
    return id;
}

void Game::forget(ListenerId id)
{
    std::erase_if(m_listeners, [id](const Subscription &s) { return s.id == id; });
}

std::vector<std::string> everyText()
{
    std::vector<std::string> shown{std::string(texts::kWelcome), std::string(texts::kPrompt)};
    for (std::string_view page : texts::kIntroPages)
        shown.emplace_back(page);
    for (const oracle::FigureEntry &entry : oracle::kFigureCatalogue)
        shown.push_back(oracle::ComposeAnswer(entry.key, entry.key));
    return shown;
}

std::vector<std::string_view> everyTitle()
{
    return {texts::kTitleAtStart, texts::kTitleAnswer};
}

} // namespace game
