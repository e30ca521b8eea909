// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QImage>
#include <QResource>

#include <algorithm>
#include <iterator>

namespace pictures {
namespace {

// The scales the pictures were rendered at, in percent, as their resource names give them, and
// the logo's width at 100 %.
constexpr int kRenderedPercent[] = {100, 125, 150, 200, 300};
constexpr int kLogoWidth = 148;

template <typename Fits> int smallestRenderingThat(Fits fits)
{
    const auto found = std::find_if(std::begin(kRenderedPercent), std::end(kRenderedPercent), fits);
    return found != std::end(kRenderedPercent) ? *found : std::end(kRenderedPercent)[-1];
}

// Through Qt's own readers: the logo as PPM, whose pixels need no decoding, and the icons, which
// need the alpha channel that Qt's PPM reader lacks, as PNG.
QPixmap builtIn(const QString &path)
{
    return QPixmap::fromImage(QImage::fromData(QResource(path).uncompressedData()));
}

} // namespace

QPixmap logo(QSize devicePixels, qreal devicePixelRatio)
{
    const int percent = smallestRenderingThat(
        [&](int p) { return (kLogoWidth * p + 50) / 100 >= devicePixels.width(); });
    QPixmap pixmap = builtIn(QStringLiteral(":/logo-%1.ppm").arg(percent));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

// The window manager picks among the sizes given, in device pixels.
QIcon windowIcon(qreal scale)
{
    const int percent = smallestRenderingThat([&](int p) { return p >= scale * 100 - 0.5; });
    QIcon icon;
    for (const int size : {16, 32})
        icon.addPixmap(builtIn(QStringLiteral(":/icon-%1-%2.png").arg(size).arg(percent)));
    return icon;
}

} // namespace pictures
