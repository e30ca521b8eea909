// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A caption marks its access key with an ampersand before the letter ("&&" is a real "&").
namespace game {

// The caption as it is read and drawn, without its marks.
std::string plainCaption(std::string_view caption);

// The letter Alt presses the button with, in lower case; 0 where the caption marks none.
char accessKey(std::string_view caption);

} // namespace game
