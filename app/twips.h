// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout.h"

#include <QRect>

// A place of the layout in pixels. Converted at the window's logical DPI, the window and its
// controls grow with the fonts, whatever mix of scale factor and font DPI the desktop sets. Each
// edge is rounded on its own, so that edges which line up in twips line up in pixels.
constexpr QRect toPixels(const game::layout::Place &place, int dpiX, int dpiY)
{
    constexpr int perInch = game::layout::kTwipsPerInch;
    const auto pixels = [](int twips, int dpi) {
        return (twips * dpi + perInch / 2) / perInch;
    };
    const int x = pixels(place.left, dpiX), y = pixels(place.top, dpiY);
    return {x, y, pixels(place.left + place.width, dpiX) - x,
            pixels(place.top + place.height, dpiY) - y};
}
