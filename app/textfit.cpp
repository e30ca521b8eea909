// SPDX-License-Identifier: GPL-3.0-or-later
#include "textfit.h"

#include "textsketch.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace textfit {
namespace {

// A font's size in pixels as Qt loads it: its points at the device's DPI, rounded to a whole
// pixel. All the sizes in points that give the same pixels give the same glyphs.
int pixelsOf(qreal points, int dpi)
{
    return qRound(std::floor(points * dpi / 72.0 * 100 + 0.5) / 100);
}

// The text as the labels' drawing prepares it: a carriage return is a blank, a line feed breaks
// the line where the text wraps and is a blank where it does not.
QString prepared(QStringView text, bool wrapped)
{
    QString result = text.toString();
    for (QChar &c : result) {
        if (c == u'\r' || (!wrapped && c == u'\n'))
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    // A line with nothing but its break takes the height of the layout's own font, not of the
    // engine given: a no-break space on it gives it the engine's height, which is the label's.
    for (qsizetype at = 0; (at = result.indexOf(QChar::LineSeparator, at)) >= 0; ++at) {
        const qsizetype next = at + 1;
        if (next < result.size() && result[next] == QChar::LineSeparator)
            result.insert(next, QChar::Nbsp);
        else if (next + 1 < result.size() && result[next] == u' ' &&
                 result[next + 1] == QChar::LineSeparator)
            result[next] = QChar::Nbsp;
    }
    return result;
}

struct Overflow {
    QRect extent;  // of the first text found too large, or of the last one measured
    int lines = 0; // the most lines any measured text took
    bool overflows = false;
};

// The lines a text likely takes at this average character width: an estimate that lays nothing
// out.
qreal likelyLines(QStringView text, qreal averageWidth, int width)
{
    qreal lines = 0;
    for (QStringView paragraph : text.split(u'\n'))
        lines += std::max<qreal>(1, std::ceil(qreal(paragraph.size()) * averageWidth / width));
    return lines;
}

// The texts in order of the lines they are likely to need at this font and width, most first,
// the longer first among those alike: an estimate from the average character width, which lays
// nothing out.
QList<QStringView> byLikelyLines(const QFont &font, const QPaintDevice *device, int width,
                                 QList<QStringView> texts)
{
    const qreal average = QFontMetricsF(font, device).averageCharWidth();
    QList<qreal> lines;
    lines.reserve(texts.size());
    for (QStringView text : texts)
        lines.append(likelyLines(text, average, width));
    QList<qsizetype> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    // Between texts of as many lines, the longer one is likelier to need one more.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return lines[a] != lines[b] ? lines[a] > lines[b] : texts[a].size() > texts[b].size();
    });
    QList<QStringView> sorted;
    sorted.reserve(texts.size());
    for (qsizetype i : order)
        sorted.append(texts[i]);
    return sorted;
}

// Measures the texts at one size until one is too large for the box. With a sketch, its texts
// are judged first and only those it is unsure of laid out.
Overflow measure(const QRawFont &font, QSize box, int flags, const QList<QStringView> &texts,
                 const Sketch *sketch)
{
    Overflow result;
    QList<QStringView> toLayOut = texts;
    if (sketch) {
        const QList<Sketch::Judgement> judged = sketch->judged(font, box);
        for (qsizetype i = 0; i < judged.size(); ++i) {
            result.lines = std::max(result.lines, judged[i].lines);
            if (judged[i].verdict == Sketch::Verdict::Overflows)
                return {QRect(QPoint(), judged[i].extent), result.lines, true};
            if (judged[i].verdict == Sketch::Verdict::Unsure && !toLayOut.contains(sketch->text(i)))
                toLayOut.append(sketch->text(i));
        }
    }
    for (QStringView text : toLayOut) {
        const Layout layout = laidOut(font, box, flags, text);
        result.extent = layout.extent;
        result.lines = std::max(result.lines, layout.lines);
        if (layout.extent.width() > box.width() || layout.extent.height() > box.height()) {
            result.overflows = true;
            break;
        }
    }
    return result;
}

} // namespace

Layout laidOut(const QRawFont &font, QSize box, int flags, QStringView text)
{
    const bool wrapped = flags & Qt::TextWordWrap;
    QTextLayout layout(prepared(text, wrapped));
    layout.setRawFont(font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);

    // Each line starts on a whole pixel, a leading below the one before, as QPainter lays them.
    const qreal leading = font.leading();
    qreal height = -leading;
    qreal width = 0;
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapped ? qMax(0, box.width()) : 0x01000000);
        height = std::ceil(height + leading);
        line.setPosition({0, height});
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        ++lines;
    }
    layout.endLayout();
    return {QRectF(0, 0, width, height).toAlignedRect(), lines};
}

QFont largestFitting(QFont font, const QPaintDevice *device, QSize box, int flags,
                     QList<QStringView> texts, qreal smallest, qreal start,
                     const QList<QStringView> &sketched)
{
    const int dpi = device->logicalDpiY();
    const qreal largest = font.pointSizeF();
    const int top = pixelsOf(largest, dpi);
    const int bottom = pixelsOf(smallest, dpi);
    const bool wrapped = flags & Qt::TextWordWrap;
    // The largest size in half points that gives these pixels.
    auto pointsFor = [&](int pixels) {
        for (qreal points = largest; points > smallest; points -= kStep)
            if (pixelsOf(points, dpi) <= pixels)
                return points;
        return smallest;
    };
    // The engine that draws the font at this size. Loading one is the costliest part of
    // start-up (it is matched to the system's font settings), so only the sizes that may be
    // drawn are loaded; the others are measured on a copy of one of them, scaled, which
    // needs no match. The size chosen is measured with the engine that will draw it.
    auto engineAt = [&](int pixels) {
        QFont sized(font, device);
        sized.setPointSizeF(pointsFor(pixels));
        return QRawFont::fromFont(sized);
    };
    auto scaled = [](QRawFont engine, int pixels) {
        engine.setPixelSize(pixels);
        return engine;
    };

    // The texts are ordered, and without a start given the start estimated, from the metrics
    // of the first size, which need its engine but lay nothing out.
    int pixels = start > 0 ? std::clamp(pixelsOf(start, dpi), bottom, top) : top;
    QFont first(font, device);
    first.setPointSizeF(pointsFor(pixels));
    texts = byLikelyLines(first, device, box.width(), std::move(texts));
    if (start <= 0 && wrapped && !texts.isEmpty()) {
        // Start where the likeliest text's estimated lines fill the box: at worst a size off.
        const QFontMetricsF metrics(first);
        while (pixels > bottom) {
            const qreal ratio = qreal(pixels) / top;
            const qreal lines =
                likelyLines(texts.first(), metrics.averageCharWidth() * ratio, box.width());
            if (lines * metrics.lineSpacing() * ratio <= box.height())
                break;
            --pixels;
        }
    }

    // The sketch models wrapped lines only: a single line is laid out.
    std::optional<Sketch> sketching;
    if (wrapped && !sketched.isEmpty())
        sketching.emplace(sketched);
    else
        texts.append(sketched);
    const Sketch *sketch = sketching ? &*sketching : nullptr;

    QRawFont engine = engineAt(pixels);
    bool drawn = true; // measured with the engine that draws that size
    Overflow overflow = measure(engine, box, flags, texts, sketch);
    int tooLarge = top + 1;
    for (;;) {
        // Down by as much as the overflowing text says: its width grows with the size and,
        // wrapped, so does its number of lines.
        while (overflow.overflows && pixels > bottom) {
            tooLarge = pixels;
            qreal scale = qreal(box.width()) / overflow.extent.width();
            const qreal heightScale = qreal(box.height()) / overflow.extent.height();
            scale = std::min(scale, wrapped ? std::sqrt(heightScale) : heightScale);
            pixels = std::max(bottom, std::min(pixels - 1, int(std::floor(pixels * scale))));
            engine = scaled(engine, pixels);
            drawn = false;
            overflow = measure(engine, box, flags, texts, sketch);
        }
        // Up while the next size fits. A text wrapped at a larger size takes at least as many
        // lines: where those lines alone are taller than the box, the next size cannot fit.
        while (!overflow.overflows && pixels + 1 < tooLarge && pixels < top) {
            const QRawFont next = scaled(engine, pixels + 1);
            if (wrapped && heightOfLines(next, overflow.lines) > box.height())
                break;
            const Overflow atNext = measure(next, box, flags, texts, sketch);
            if (atNext.overflows) {
                tooLarge = pixels + 1;
                break;
            }
            ++pixels;
            engine = next;
            drawn = false;
            overflow = atNext;
        }
        if (drawn || pixels == bottom)
            break;
        // The size found, measured again with its own engine: a copy scaled from another size
        // could differ where the system's font settings change with the size.
        engine = engineAt(pixels);
        drawn = true;
        overflow = measure(engine, box, flags, texts, sketch);
        if (!overflow.overflows)
            break;
    }
    font.setPointSizeF(pointsFor(pixels));
    return font;
}

} // namespace textfit
