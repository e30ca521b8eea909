// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QSize>
#include <QStringView>

class QPaintDevice;

namespace textfit {

// How the window's labels lay out their text: from the top left, wrapped at word boundaries.
inline constexpr int kWrappedFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
inline constexpr int kSingleLineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

// The texts in order of the lines they are likely to need at this font and width, most first:
// an estimate from the average character width, which lays nothing out.
QList<QStringView> byLikelyLines(const QFont &font, const QPaintDevice *device, int width,
                                 QList<QStringView> texts);

// The largest size, in half points from the font's own size down to smallest, at which every
// text fits in the box; smallest when even that is too large.
QFont largestFitting(QFont font, const QPaintDevice *device, QSize box, int flags,
                     QList<QStringView> texts, qreal smallest);

} // namespace textfit
