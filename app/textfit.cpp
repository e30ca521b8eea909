// SPDX-License-Identifier: GPL-3.0-or-later
#include "textfit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace textfit {
namespace {

// Whether every text, longest first, fits at this size: the first that does not ends the check.
bool allFit(const QFont &font, const QPaintDevice *device, QSize box, int flags,
            const QStringList &longestFirst)
{
    const QFontMetrics metrics(font, device);
    const QRect area(QPoint(), box);
    return std::all_of(longestFirst.begin(), longestFirst.end(), [&](const QString &text) {
        const QRect extent = metrics.boundingRect(area, flags, text);
        return extent.width() <= box.width() && extent.height() <= box.height();
    });
}

// The largest half point at which the longest text, at the font's average character width,
// would fill the box: an estimate that lays nothing out.
qreal likelySize(const QFont &font, const QPaintDevice *device, QSize box, bool wrapped,
                 const QString &longest, qreal smallest)
{
    const QFontMetricsF metrics(font, device);
    const qreal largest = font.pointSizeF();
    const auto paragraphs = QStringView(longest).split(u'\n');
    qreal size = largest;
    for (; size > smallest; size -= kStep) {
        const qreal scale = size / largest;
        const qreal perLine = box.width() / (metrics.averageCharWidth() * scale);
        qreal lines = 0;
        for (QStringView paragraph : paragraphs)
            lines += wrapped ? std::max<qreal>(1, std::ceil(qreal(paragraph.size()) / perLine)) : 1;
        const bool across = wrapped || qreal(longest.size()) <= perLine;
        if (across && lines * metrics.lineSpacing() * scale <= box.height())
            break;
    }
    return size;
}

} // namespace

QFont largestFitting(QFont font, const QPaintDevice *device, QSize box, int flags,
                     const QStringList &texts, qreal smallest, qreal start)
{
#ifdef VADELUME_FIXED_TEXT_POINTS
    // The benchmarks' lower bound: what the window would cost if the choice were free.
    font.setPointSizeF((flags & Qt::TextWordWrap) ? VADELUME_FIXED_TEXT_POINTS
                                                  : VADELUME_FIXED_TITLE_POINTS);
    return font;
#endif
    // The tests build many windows with the same fonts: the choice is remembered for the
    // process, keyed by everything it depends on.
    static QHash<QString, qreal> chosen;
    const QString key = QStringLiteral("%1|%2|%3|%4|%5x%6|%7|%8|")
                            .arg(font.key())
                            .arg(font.hintingPreference())
                            .arg(device->logicalDpiY())
                            .arg(device->devicePixelRatioF())
                            .arg(box.width())
                            .arg(box.height())
                            .arg(flags)
                            .arg(smallest) +
                        texts.join(QChar::Null);
    if (const auto found = chosen.constFind(key); found != chosen.cend()) {
        font.setPointSizeF(*found);
        return font;
    }

    QStringList longestFirst = texts;
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    const qreal largest = font.pointSizeF();
    auto fitsAt = [&](qreal size) {
        font.setPointSizeF(size);
        return allFit(font, device, box, flags, longestFirst);
    };

    // Without a start given, a half point above the estimate: a size too large is refuted by its
    // first text, while each size that fits must have every text measured.
    if (start <= 0 && !longestFirst.isEmpty())
        start = kStep + likelySize(font, device, box, flags & Qt::TextWordWrap,
                                   longestFirst.first(), smallest);
    qreal size = largest;
    while (size > smallest && size > start)
        size -= kStep;
    if (fitsAt(size)) {
        while (size < largest && fitsAt(size + kStep))
            size += kStep;
    } else {
        do
            size -= kStep;
        while (size > smallest && !fitsAt(size));
        size = std::max(size, smallest);
    }
    chosen.insert(key, size);
    font.setPointSizeF(size);
    return font;
}

} // namespace textfit
