// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window with its fonts fixed at the sizes the fitting picks on the benchmark machine
// (DejaVu Sans at 96 dpi) and no fitting at all: a lower bound for the start-up, not an option.
// Linked before the window's library, these stand in for its font fitting.
#include "textfit.h"

namespace textfit {

QFont largestFitting(QFont font, const QPaintDevice *, QSize, int flags, QList<QStringView>, qreal,
                     qreal, const QList<QStringView> &)
{
    font.setPointSizeF((flags & Qt::TextWordWrap) ? 7.5 : 11.5);
    return font;
}

} // namespace textfit
