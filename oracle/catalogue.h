// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace oracle {

struct FigureEntry {
    std::string_view key;     // four line digits, the first line first
    std::string_view caption; // "Figura: " and the figure's name in the game
    std::string_view reading; // one paragraph, no line break
};

inline constexpr std::size_t kFigureCount = 16;

// In the order the lookup searches it.
extern const std::array<FigureEntry, kFigureCount> kFigureCatalogue;

} // namespace oracle
