// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// The layout is drawn in twips, a physical unit of 1440 to the logical inch (15 to the pixel at
// 96 dpi). Converted at the window's logical DPI, the window and its controls grow with the
// fonts, whatever mix of scale factor and font DPI the desktop sets.
struct Twips {
    int left, top, width, height;

    // Each edge is rounded on its own, so that edges which line up in twips line up in pixels.
    constexpr QRect toPixels(int dpiX, int dpiY) const
    {
        const int x = pixels(left, dpiX), y = pixels(top, dpiY);
        return {x, y, pixels(left + width, dpiX) - x, pixels(top + height, dpiY) - y};
    }

private:
    static constexpr int kPerInch = 1440;
    static constexpr int pixels(int twips, int dpi)
    {
        return (twips * dpi + kPerInch / 2) / kPerInch;
    }
};
