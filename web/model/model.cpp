// SPDX-License-Identifier: GPL-3.0-or-later
// The game's model as the page calls it from its script: a handful of C functions over one
// game::Game, with the outputs as NUL-terminated UTF-8 in the module's memory. The page keeps
// no rule of its own: it hands over the player's acts with the time they happened on its
// monotonic clock, and shows what these functions return.
#include "caption.h"
#include "game.h"
#include "layout.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace {

// The outputs by the numbers the page asks for them with.
enum Shown : int { kTitle, kText, kFirstCaption, kSecondCaption, kShownCount };

struct Model {
    game::Game game;
    bool changed = false;
    double drawStarted = 0; // on the page's clock, in milliseconds
    std::array<std::string, kShownCount> shown;

    Model()
    {
        game.listen([this](game::Outputs) { changed = true; });
    }
};

std::unique_ptr<Model> model;

// The page's text nodes break lines at LF; the model's texts break them at CR LF.
std::string withPageBreaks(std::string_view text)
{
    std::string page;
    page.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            page += text[i];
    return page;
}

std::string_view caption(int which)
{
    return which == kFirstCaption ? model->game.firstCaption() : model->game.secondCaption();
}

// Whether the act changed anything the page shows.
template <typename Act> int acted(Act &&act)
{
    model->changed = false;
    act();
    return model->changed ? 1 : 0;
}

} // namespace

extern "C" {

// A game at its welcome, as a new window shows it; the one before it is dropped.
EMSCRIPTEN_KEEPALIVE void vadelume_new_game()
{
    model = std::make_unique<Model>();
}

// The first button, pressed at `now` milliseconds on the page's monotonic clock: the time of
// Começar starts the draw's half-seconds, and each press of Registrar falls in one of them.
EMSCRIPTEN_KEEPALIVE int vadelume_press_first(double now)
{
    return acted([now] {
        game::Game &game = model->game;
        if (game.stage() != game::Stage::Drawing) {
            model->drawStarted = now;
            game.pressFirst();
            return;
        }
        const double since = std::max(0.0, now - model->drawStarted);
        game.pressFirstAt(
            static_cast<std::int64_t>(std::floor(since / game::layout::kTickMilliseconds)) + 1);
    });
}

EMSCRIPTEN_KEEPALIVE int vadelume_press_second()
{
    return acted([] { model->game.pressSecond(); });
}

EMSCRIPTEN_KEEPALIVE int vadelume_close_box()
{
    return acted([] { model->game.closeBox(); });
}

EMSCRIPTEN_KEEPALIVE int vadelume_ended()
{
    return model->game.ended() ? 1 : 0;
}

// Output `which` (0 the title, 1 the text, 2 and 3 the captions without their marks) as the
// page shows it.
EMSCRIPTEN_KEEPALIVE const char *vadelume_output(int which)
{
    if (which < 0 || which >= kShownCount)
        return "";
    std::string &out = model->shown[static_cast<std::size_t>(which)];
    const game::Game &game = model->game;
    if (which == kTitle)
        out = game.title();
    else if (which == kText)
        out = withPageBreaks(game.text());
    else
        out = game::plainCaption(caption(which));
    return out.c_str();
}

// The access key of caption `which` (2 or 3), as a lower-case letter's code; 0 for none.
EMSCRIPTEN_KEEPALIVE int vadelume_access_key(int which)
{
    if (which != kFirstCaption && which != kSecondCaption)
        return 0;
    return game::accessKey(caption(which));
}

// Where the access key stands in the plain caption, in characters; -1 for none.
EMSCRIPTEN_KEEPALIVE int vadelume_access_key_at(int which)
{
    if (vadelume_access_key(which) == 0)
        return -1;
    const std::string_view marked = caption(which);
    std::size_t mark = 0;
    while (marked[mark] != '&' || marked[mark + 1] == '&')
        mark += marked[mark] == '&' ? 2 : 1;
    int characters = 0;
    for (const char byte : game::plainCaption(marked.substr(0, mark)))
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return characters;
}

} // extern "C"
