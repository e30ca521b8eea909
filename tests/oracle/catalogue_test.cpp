// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "expected_figures.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using oracle::kFigureCatalogue;

namespace {

// The parameter is an index used for both the catalogue and kExpectedFigures, so the test pins the
// order of the entries as well as their contents.
class CatalogueEntry : public testing::TestWithParam<std::size_t>
{};

TEST_P(CatalogueEntry, MatchesWhatTheGamePromises)
{
    const auto &entry = kFigureCatalogue.at(GetParam());
    const auto &expected = kExpectedFigures.at(GetParam());

    EXPECT_EQ(entry.key, expected.key);
    EXPECT_EQ(entry.caption, expected.caption);
    // Counts code points, so "ã", two bytes in UTF-8, counts once.
    EXPECT_EQ(codePoints(entry.reading), expected.readingLength) << entry.key;
    EXPECT_TRUE(entry.reading.starts_with(expected.opening)) << entry.key;
    // The reading has to be a single paragraph; the only line breaks in an answer are those after
    // the caption.
    EXPECT_EQ(entry.reading.find_first_of("\r\n"), std::string_view::npos) << entry.key;
    // A paragraph ends on its last sentence, not on stray blanks.
    EXPECT_NE(entry.reading.front(), ' ');
    EXPECT_NE(entry.reading.back(), ' ');
}

// The end of the range is exclusive, so the indices run from 0 to 15.
INSTANTIATE_TEST_SUITE_P(Figures, CatalogueEntry, testing::Range<std::size_t>(0, 16),
                         [](const testing::TestParamInfo<std::size_t> &row) {
                             return "figure" + std::string(kExpectedFigures[row.param].key);
                         });

TEST(Catalogue, HoldsEachOfTheSixteenFiguresOnce)
{
    // A set drops duplicates, so a repeated key would leave it with fewer than 16 members.
    std::set<std::string_view> keys;
    for (const auto &entry : kFigureCatalogue) {
        ASSERT_EQ(entry.key.size(), 4U);
        // Together with the length check this limits keys to 2^4 = 16 possible values, which is
        // what lets the final count prove that none is missing.
        ASSERT_EQ(entry.key.find_first_not_of("12"), std::string_view::npos) << entry.key;
        keys.insert(entry.key);
    }
    EXPECT_EQ(keys.size(), 16U); // four lines of two kinds: every combination present
}

TEST(Catalogue, EncontroQuotesPrincipeInItsThirdSentence)
{
    const auto &reading = kFigureCatalogue.at(11).reading;
    // Guards the fixed index: if the catalogue were reordered, the test would stop here instead of
    // examining another figure's text.
    ASSERT_EQ(kFigureCatalogue.at(11).key, "2112");

    const std::string_view quoted = "\"príncipe\"";
    const auto at = reading.find(quoted);
    ASSERT_NE(at, std::string_view::npos);

    std::size_t sentence = 1;
    // Counts a full stop followed by a blank as a sentence boundary, looking only at text before
    // the opening quotation mark. Starting from 1, two boundaries put the word in sentence 3.
    for (std::size_t i = 0; i + 1 < at; ++i)
        sentence += reading[i] == '.' && reading[i + 1] == ' ';
    EXPECT_EQ(sentence, 3U);
    // The quotation marks are plain double quotes, and only these two stand in the reading.
    EXPECT_EQ(std::count(reading.begin(), reading.end(), '"'), 2);
}

TEST(Catalogue, TristezaOpensWithAPlainNo)
{
    const auto &reading = kFigureCatalogue.at(13).reading;
    // Confirms that index 13 still holds this figure before its wording is checked.
    ASSERT_EQ(kFigureCatalogue.at(13).key, "2221");
    EXPECT_TRUE(reading.starts_with("Não. Você anda melancólica"));
}

} // namespace
