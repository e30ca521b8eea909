#include "textfit.h"

#include <QFontMetrics>
#include <QRect>

namespace textfit {

bool fits(const QFont &font, const QPaintDevice *device, QSize box, int flags, QStringView text)
{
    const QFontMetrics metrics(font, device);
    const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), box), flags, text.toString());
    return needed.width() <= box.width() && needed.height() <= box.height();
}

QFont largestFitting(QFont font, const QPaintDevice *device, QSize box, int flags,
                     const QList<QStringView> &texts, qreal smallest)
{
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
