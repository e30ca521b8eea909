// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using oracle::ComputeFigureKey;
using oracle::Marks;

namespace {

struct WorkedCase {
    const char *name;
    Marks marks;
    const char *figureKey;
};

// Test names show the row's name rather than its bytes.
void PrintTo(const WorkedCase &row, std::ostream *out)
{
    *out << row.name;
}

class FigureKeyWorkedCases : public testing::TestWithParam<WorkedCase>
{};

TEST_P(FigureKeyWorkedCases, GivesKeyAndRawKey)
{
    const WorkedCase &c = GetParam();
    const auto figure = ComputeFigureKey(c.marks);
    EXPECT_EQ(figure.figureKey, c.figureKey);
    EXPECT_EQ(figure.rawKey, std::string(" ") + c.figureKey);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, FigureKeyWorkedCases,
    testing::Values(WorkedCase{"allOdd_sumsOfTwo", {1, 1, 1, 1, 1, 1, 1, 1}, "2222"},
                    WorkedCase{"allEven_sumsOfFour", {2, 2, 2, 2, 2, 2, 2, 2}, "2222"},
                    WorkedCase{"oddThenEven_sumsOfThree", {1, 1, 1, 1, 2, 2, 2, 2}, "1111"},
                    WorkedCase{"firstLineEven", {2, 1, 1, 1, 2, 2, 2, 2}, "2111"},
                    WorkedCase{"fourthLineSumOfFour", {1, 1, 1, 2, 1, 1, 1, 2}, "2222"},
                    WorkedCase{"onlyLastMarkEven", {1, 1, 1, 1, 1, 1, 1, 2}, "2221"},
                    WorkedCase{"pairsCrossed", {1, 2, 1, 2, 2, 2, 1, 1}, "1221"}),
    [](const testing::TestParamInfo<WorkedCase> &row) { return std::string(row.param.name); });

// Every one of the 256 draws, against the line rule worked out here from scratch: line i pairs
// mark i with mark i + 4, and only a mixed pair (one odd, one even) makes a single dot.
TEST(FigureKey, EveryDrawFollowsTheLineRule)
{
    for (unsigned bits = 0; bits < 256; ++bits) {
        Marks marks{};
        for (unsigned i = 0; i < 8; ++i)
            marks[i] = (bits >> i) & 1U ? oracle::kEvenMark : oracle::kOddMark;

        std::string expected;
        for (unsigned line = 0; line < 4; ++line)
            expected += marks[line] != marks[line + 4] ? '1' : '2';

        const auto figure = ComputeFigureKey(marks);
        ASSERT_EQ(figure.figureKey, expected) << "draw " << bits;
        ASSERT_EQ(figure.rawKey.size(), 5U);
        ASSERT_EQ(figure.rawKey.front(), ' ');
        ASSERT_EQ(figure.rawKey.substr(1), expected);
        ASSERT_EQ(figure.figureKey.find(' '), std::string::npos);
    }
}

} // namespace
