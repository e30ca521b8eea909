#include "oracle/figure.h"

namespace oracle {
namespace {

constexpr std::size_t kLines = 4;

int lineOf(Mark upper, Mark lower)
{
    const int sum = upper + lower;
    return sum == 3 ? 1 : 2;
}

// A number written with its sign position: a blank stands where a minus would.
std::string withSignPosition(int value)
{
    return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value);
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
