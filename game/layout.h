// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's layout, drawn in twips: 1440 to the logical inch, 15 to the pixel at 96 dpi. Every
// view places the window's parts from these, and the build exports them for the checks.
namespace game::layout {

struct Place {
    int left, top, width, height;
};

inline constexpr int kTwipsPerInch = 1440;

// The client area, inside whatever frame the window system draws.
inline constexpr Place kClientArea{0, 0, 5895, 3960};
inline constexpr Place kTitlePlace{2520, 120, 2910, 360};
inline constexpr Place kTextPlace{2520, 600, 3255, 2775};
inline constexpr Place kRegistrarPlace{3240, 3480, 1215, 375};
inline constexpr Place kSysPlace{4560, 3480, 1215, 375};
inline constexpr Place kLogoPlace{120, 120, 2220, 3705};

// The draw's tick: a mark is the parity of the half-seconds since Começar.
inline constexpr int kTickMilliseconds = 500;

} // namespace game::layout
