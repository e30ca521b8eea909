#include "textfit.h"

#include <QFontMetrics>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace textfit {

bool fits(const QFont &font, const QPaintDevice *device, QSize box, int flags, QStringView text)
{
    const QFontMetrics metrics(font, device);
    const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), box), flags, text.toString());
    return needed.width() <= box.width() && needed.height() <= box.height();
}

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
    // Trying the likeliest to overflow first rejects a size too large after one layout.
    texts = byLikelyLines(font, device, box.width(), std::move(texts));
    constexpr qreal kStep = 0.5;
    for (qreal size = font.pointSizeF(); size > smallest; size -= kStep) {
        font.setPointSizeF(size);
        const bool allFit = std::all_of(texts.begin(), texts.end(), [&](QStringView text) {
            return fits(font, device, box, flags, text);
        });
        if (allFit)
            return font;
    }
    font.setPointSizeF(smallest);
    return font;
}

} // namespace textfit
