// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QImage>

// The pictures are built into the executable as uncompressed Netpbm images (P6 for RGB, P7 for
// RGB with alpha), so that showing them needs no decoder: the image points into the data.
// Returns a null image for anything else. Measured against the same pictures as PNG through
// QPixmap's own loading: 7.6 M instructions fewer to the first frame and about 9 % of its wall
// time (bench/run.sh, first frame with no session bus).
QImage imageFromNetpbm(QByteArrayView data);
