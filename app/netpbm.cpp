// SPDX-License-Identifier: GPL-3.0-or-later
#include "netpbm.h"

#include <QList>

#include <charconv>

namespace {

// Returns 0 unless the whole token is a decimal number that fits: "12x", an empty token and an
// overflow all give 0, which the caller refuses as a size. A minus sign does parse, so the caller
// tests for negatives too.
qsizetype toNumber(QByteArrayView token)
{
    qsizetype value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    return error == std::errc() && end == token.data() + token.size() ? value : 0;
}

// Reads the header's whitespace-separated tokens up to count of them, or for P7 up to
// ENDHDR; returns where the pixels begin, or -1.
qsizetype readHeader(QByteArrayView data, QList<QByteArrayView> &tokens, bool untilEndHeader,
                     qsizetype count)
{
    qsizetype at = 0;
    auto isSpace = [](char c) {
        return c == ' ' || c == '\n' || c == '\r' || c == '\t';
    };
    while (at < data.size()) {
        while (at < data.size() && isSpace(data[at]))
            ++at;
        const qsizetype start = at;
        while (at < data.size() && !isSpace(data[at]))
            ++at;
        if (start == at)
            break;
        tokens.append(data.sliced(start, at - start));
        const bool done = untilEndHeader ? tokens.last() == "ENDHDR" : tokens.size() == count;
        if (done)
            return at < data.size() ? at + 1 : -1; // one whitespace byte ends the header
    }
    return -1;
}

qsizetype valueAfter(const QList<QByteArrayView> &tokens, QByteArrayView key)
{
    // Stops one token short of the end, so a key with nothing after it counts as missing and gives
    // 0.
    for (qsizetype i = 0; i + 1 < tokens.size(); ++i)
        if (tokens[i] == key)
            return toNumber(tokens[i + 1]);
    return 0;
}

} // namespace

QImage imageFromNetpbm(QByteArrayView data)
{
    QList<QByteArrayView> tokens;
    qsizetype width = 0, height = 0, depth = 0, maxValue = 0, pixels = -1;
    if (data.startsWith("P6")) {
        // The magic number is itself a token: "P6 20 10 255" fills four, with the width at index
        // 1.
        pixels = readHeader(data, tokens, false, 4);
        if (tokens.size() == 4) {
            width = toNumber(tokens[1]);
            height = toNumber(tokens[2]);
            maxValue = toNumber(tokens[3]);
            depth = 3;
        }
    } else if (data.startsWith("P7")) {
        pixels = readHeader(data, tokens, true, 0);
        width = valueAfter(tokens, "WIDTH");
        height = valueAfter(tokens, "HEIGHT");
        depth = valueAfter(tokens, "DEPTH");
        maxValue = valueAfter(tokens, "MAXVAL");
    }
    if (pixels < 0 || width <= 0 || height <= 0 || maxValue != 255 || (depth != 3 && depth != 4))
        return {};
    const qsizetype bytesPerLine = width * depth;
    if (data.size() - pixels < bytesPerLine * height)
        return {};
    // The image borrows these bytes instead of copying them, so the data must outlive it and any
    // copy that still shares its pixels.
    const auto *bits = reinterpret_cast<const uchar *>(data.data() + pixels);
    // Netpbm rows are unpadded, while QImage assumes rows aligned to 4 bytes unless told their
    // length: an RGB row 5 pixels wide takes 15 bytes, not 16, and the picture would shear.
    return QImage(bits, int(width), int(height), bytesPerLine,
                  depth == 3 ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
}
