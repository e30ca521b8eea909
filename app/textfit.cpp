// SPDX-License-Identifier: GPL-3.0-or-later
#include "textfit.h"

#include <QFontMetrics>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <optional>

namespace textfit {
namespace {

// The room a text takes when laid out as the labels lay it out, in a box of this width.
QRect needed(const QFont &font, const QPaintDevice *device, QSize box, int flags, QStringView text)
{
    const QFontMetrics metrics(font, device);
    return metrics.boundingRect(QRect(QPoint(0, 0), box), flags, text.toString());
}

} // namespace

QList<QStringView> byLikelyLines(const QFont &font, const QPaintDevice *device, int width,
                                 QList<QStringView> texts)
{
    const qreal average = QFontMetricsF(font, device).averageCharWidth();
    auto likelyLines = [&](QStringView text) {
        qreal lines = 0;
        for (QStringView paragraph : text.split(u'\n'))
            lines += std::max<qreal>(1, std::ceil(qreal(paragraph.size()) * average / width));
        return lines;
    };
    std::stable_sort(texts.begin(), texts.end(),
                     [&](QStringView a, QStringView b) { return likelyLines(a) > likelyLines(b); });
    return texts;
}

QFont largestFitting(QFont font, const QPaintDevice *device, QSize box, int flags,
                     QList<QStringView> texts, qreal smallest)
{
    constexpr qreal kStep = 0.5;
    // Trying the likeliest to overflow first rejects a size too large after one layout.
    texts = byLikelyLines(font, device, box.width(), std::move(texts));
    auto overflowAt = [&](qreal size) -> std::optional<QRect> {
        font.setPointSizeF(size);
        for (QStringView text : texts) {
            const QRect extent = needed(font, device, box, flags, text);
            if (extent.width() > box.width() || extent.height() > box.height())
                return extent;
        }
        return std::nullopt;
    };

    // Every size tried costs a font of its own, so go down by as much as the overflowing text
    // says: its width grows with the size, and wrapped, so does its number of lines.
    qreal size = font.pointSizeF();
    qreal tooLarge = 0;
    while (size > smallest) {
        const std::optional<QRect> overflow = overflowAt(size);
        if (!overflow)
            break;
        tooLarge = size;
        qreal scale = qreal(box.width()) / overflow->width();
        const qreal heightScale = qreal(box.height()) / overflow->height();
        scale = std::min(scale, (flags & Qt::TextWordWrap) ? std::sqrt(heightScale) : heightScale);
        size = std::max(smallest, std::min(size - kStep, std::floor(size * scale / kStep) * kStep));
    }
    // The jump may have passed sizes that fit: come back up while they do.
    while (tooLarge > 0 && size + kStep < tooLarge && !overflowAt(size + kStep))
        size += kStep;
    font.setPointSizeF(size);
    return font;
}

} // namespace textfit
