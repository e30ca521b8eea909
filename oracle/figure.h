// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace oracle {

// One registration: 1 when the tick count was odd, 2 when it was even.
using Mark = std::uint8_t;
inline constexpr Mark kOddMark = 1;
inline constexpr Mark kEvenMark = 2;

inline constexpr std::size_t kMarksPerDraw = 8;
using Marks = std::array<Mark, kMarksPerDraw>;

// Four characters, each '1' or '2', the first line of the figure first.
using FigureKey = std::string;

struct ComputedFigure {
    std::string rawKey; // a blank, then the four line digits
    FigureKey figureKey;
};

// The first four marks and the last four are two figures, added line by line:
// an odd sum gives a line of 1, an even sum a line of 2.
ComputedFigure ComputeFigureKey(const Marks &marks);

} // namespace oracle
