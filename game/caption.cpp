// SPDX-License-Identifier: GPL-3.0-or-later
#include "caption.h"

namespace game {

std::string plainCaption(std::string_view caption)
{
    std::string plain;
    plain.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

char accessKey(std::string_view caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        const char letter = caption[i + 1];
        if (letter == '&') {
            ++i;
            continue;
        }
        // Access keys are ASCII letters; anything else (a byte of a UTF-8 letter) marks none.
        if (letter >= 'A' && letter <= 'Z')
            return static_cast<char>(letter - 'A' + 'a');
        if (letter >= 'a' && letter <= 'z')
            return letter;
        return 0;
    }
    return 0;
}

} // namespace game
