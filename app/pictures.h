// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The pictures the window shows, built in at the scales desktops use (1, 1.25, 1.5, 2 and 3
// device pixels to the 96-dpi pixel), so that they are drawn as sharply as the text.
namespace pictures {

// The logo for a box of this many device pixels: the smallest rendering that fills it, to be
// drawn at the given device pixel ratio.
QPixmap logo(QSize devicePixels, qreal devicePixelRatio);

// The window icon at 16 and 32 pixels times scale, the window's device pixels per 96-dpi pixel.
QIcon windowIcon(qreal scale);

} // namespace pictures
