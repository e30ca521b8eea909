// SPDX-License-Identifier: GPL-3.0-or-later
// The draws of tests/draws.txt through the game's model, each press carrying its half-second as
// the page hands it over: the same table runs against the page in the browsers.
#include "game.h"

#include "answer.h"
#include "catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads the table into one Draw a line, checks that it covers the catalogue, then plays each draw
// on a fresh game and compares the answer with the one composed from the key.
struct Draw {
    std::string key, name;
    std::vector<std::int64_t> halfSeconds;
};

std::vector<Draw> draws()
{
    // A table that can't be opened reads as empty and fails the size check in the test.
    std::ifstream table(VADELUME_DRAWS);
    std::vector<Draw> read;
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        Draw draw;
        fields >> draw.key >> draw.name;
        // Extraction fails at the end of the line, which ends the loop; so would a field that is
        // no number.
        for (std::int64_t half = 0; fields >> half;)
            draw.halfSeconds.push_back(half);
        read.push_back(draw);
    }
    return read;
}

TEST(Draws, EveryFigureOfTheTableComesOfItsPresses)
{
    const std::vector<Draw> table = draws();
    ASSERT_EQ(table.size(), oracle::kFigureCount) << "one draw for each figure";
    // The size alone would let one figure stand twice while another is absent.
    for (const oracle::FigureEntry &entry : oracle::kFigureCatalogue)
        EXPECT_EQ(std::count_if(table.begin(), table.end(),
                                [&](const Draw &d) { return d.key == entry.key; }),
                  1)
            << entry.key;
    for (const Draw &draw : table) {
        SCOPED_TRACE(draw.key + " " + draw.name);
        ASSERT_EQ(draw.halfSeconds.size(), oracle::kMarksPerDraw);
        // Half-seconds count up through a draw, so a row that goes back is a mistake in the table.
        ASSERT_TRUE(std::is_sorted(draw.halfSeconds.begin(), draw.halfSeconds.end()));
        const auto entry =
            std::find_if(oracle::kFigureCatalogue.begin(), oracle::kFigureCatalogue.end(),
                         [&](const auto &e) { return e.key == draw.key; });
        ASSERT_NE(entry, oracle::kFigureCatalogue.end());
        EXPECT_EQ(entry->caption, "Figura: " + draw.name);

        game::Game game;
        // This press only starts the draw; the eight that follow are its marks.
        game.pressFirst();
        for (const std::int64_t half : draw.halfSeconds)
            game.pressFirstAt(half);
        EXPECT_EQ(game.stage(), game::Stage::Answer);
        EXPECT_EQ(game.text(), oracle::ComposeAnswer(draw.key, draw.key));
    }
}

} // namespace
