// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QStringView>

class QPaintDevice;
class QRawFont;

namespace textfit {

// How the window's labels lay out their text: from the top left, wrapped at word boundaries.
inline constexpr int kWrappedFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
inline constexpr int kSingleLineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
// Font sizes are tried in steps of half a point.
inline constexpr qreal kStep = 0.5;

// A text laid out as a label lays it out with these flags, in a box of this width, with this
// font: its extent is what QFontMetrics::boundingRect() gives with the QFont of that engine.
struct Layout {
    QRect extent;
    int lines = 0;
};
Layout laidOut(const QRawFont &font, QSize box, int flags, QStringView text);

// The largest size, in half points from the font's own size down to smallest, at which every
// text fits in the box; smallest when even that is too large. The search begins at start, or
// when it is 0 at a size estimated from the average character width (the font's own size for
// a single line): where the answer likely is, to try as few sizes as possible.
// The sketched texts are judged by their sketch and laid out only where it is unsure: a choice
// quick enough for a first frame, which laying every text out then confirms.
QFont largestFitting(QFont font, const QPaintDevice *device, QSize box, int flags,
                     QList<QStringView> texts, qreal smallest, qreal start = 0,
                     const QList<QStringView> &sketched = {});

} // namespace textfit
