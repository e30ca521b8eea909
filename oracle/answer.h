// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace oracle {

// The caption, a blank line (two CR LF pairs) and the reading of the figure; for a key that no
// figure has, the not-found message with the raw key.
std::string ComposeAnswer(std::string_view figureKey, std::string_view rawKey);

inline constexpr std::string_view kNotFoundMessage = "A seguinte figura não foi encontrada:";
inline constexpr std::string_view kParagraphBreak = "\r\n\r\n";

} // namespace oracle
