// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

class QPaintDevice;

namespace textfit {

// How the window's labels lay out their text: from the top left, wrapped at word boundaries.
inline constexpr int kWrappedFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
inline constexpr int kSingleLineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
// Font sizes are tried in steps of half a point.
inline constexpr qreal kStep = 0.5;

// The font at the largest size, in half points from its own size down to smallest, at which
// every text fits in the box as a label with these flags draws it; at smallest when nothing
// larger fits. The search starts near start, where the answer likely is, or when it is 0 near
// the size the font's average character width suggests; the answer does not depend on it.
QFont largestFitting(QFont font, const QPaintDevice *device, QSize box, int flags,
                     const QStringList &texts, qreal smallest, qreal start = 0);

} // namespace textfit
