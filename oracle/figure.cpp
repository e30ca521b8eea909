// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure.h"

#include <cstdio>

namespace oracle {
namespace {

constexpr std::size_t kLines = 4;

int lineOf(Mark upper, Mark lower)
{
    const int sum = upper + lower;
    return sum == 3 ? 1 : 2;
}

// A number written with its sign position: printf's space flag puts a blank where a minus
// sign would stand.
std::string withSignPosition(int value)
{
    char text[16];
    const int length = std::snprintf(text, sizeof text, "% d", value);
    return std::string(text, static_cast<std::size_t>(length));
}

std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace

ComputedFigure ComputeFigureKey(const Marks &marks)
{
    std::string raw = withSignPosition(lineOf(marks[0], marks[kLines]));
    for (std::size_t i = 1; i < kLines; ++i)
        raw += trimmed(withSignPosition(lineOf(marks[i], marks[i + kLines])));
    return {raw, trimmed(raw)};
}

} // namespace oracle
