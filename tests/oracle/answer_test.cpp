// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer.h"
#include "catalogue.h"
#include "figure.h"

#include "expected_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

using oracle::ComposeAnswer;

namespace {

TEST(Answer, IsCaptionBlankLineAndReading)
{
    // The raw key is the same key with a blank in front. Comparing the whole string also proves
    // that nothing, not even a line break, follows the reading.
    const auto answer = ComposeAnswer("2222", " 2222");
    const auto &povo = oracle::kFigureCatalogue.at(4);
    EXPECT_EQ(answer, "Figura: Povo\r\n\r\n" + std::string(povo.reading));
}

// Each draw reaches an entry, and the answer opens with exactly that figure's caption followed
// by exactly two CR LF pairs.
TEST(Answer, EveryDrawFindsItsFigure)
{
    // Eight marks of two kinds give 2^8 = 256 draws, and bit i of the counter decides mark i, so
    // the loop covers them all.
    for (unsigned bits = 0; bits < 256; ++bits) {
        oracle::Marks marks{};
        std::string key;
        for (unsigned i = 0; i < 8; ++i)
            marks[i] = (bits >> i) & 1U ? oracle::kEvenMark : oracle::kOddMark;
        for (unsigned line = 0; line < 4; ++line)
            key += marks[line] != marks[line + 4] ? '1' : '2';

        const auto figure = oracle::ComputeFigureKey(marks);
        const auto answer = ComposeAnswer(figure.figureKey, figure.rawKey);

        const auto expected = std::find_if(kExpectedFigures.begin(), kExpectedFigures.end(),
                                           [&](const ExpectedFigure &f) { return f.key == key; });
        // Must be fatal, because the caption is read through this iterator next.
        ASSERT_NE(expected, kExpectedFigures.end()) << key;
        const std::string head = std::string(expected->caption) + "\r\n\r\n";
        ASSERT_TRUE(answer.starts_with(head)) << "draw " << bits;
        // The head has matched by now, so this index is at most the answer's size, which
        // std::string allows. A '\r' here would be the start of a third line break.
        ASSERT_NE(answer[head.size()], '\r') << "draw " << bits;
    }
}

// One lookup that must fail: figureKey is what is searched for, while rawKey is what the message
// shows.
struct UnknownKey {
    const char *name;
    const char *figureKey;
    const char *rawKey;
    const char *text;
};

// Test names show the row's name rather than its bytes.
void PrintTo(const UnknownKey &row, std::ostream *out)
{
    *out << row.name;
}

class AnswerNotFound : public testing::TestWithParam<UnknownKey>
{};

TEST_P(AnswerNotFound, NamesTheRawKey)
{
    const auto &c = GetParam();
    EXPECT_EQ(ComposeAnswer(c.figureKey, c.rawKey), c.text);
}

// The blank after the colon comes from the raw key itself, which is why the empty row, with a raw
// key of one blank, ends in ": .". In the second row the figure key would find Povo if the lookup
// trimmed it.
INSTANTIATE_TEST_SUITE_P(
    Keys, AnswerNotFound,
    testing::Values(UnknownKey{"digitOutOfRange", "2232", " 2232",
                               "A seguinte figura não foi encontrada: 2232."},
                    UnknownKey{"keyWithBlankIsNotTrimmedForTheLookup", " 2222", " 2222",
                               "A seguinte figura não foi encontrada: 2222."},
                    UnknownKey{"empty", "", " ", "A seguinte figura não foi encontrada: ."}),
    [](const testing::TestParamInfo<UnknownKey> &row) { return std::string(row.param.name); });

} // namespace
