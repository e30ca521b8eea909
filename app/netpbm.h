// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QImage>

// The pictures are built into the executable as uncompressed Netpbm images (P6 for RGB, P7 for
// RGB with alpha), so that showing them needs no decoder: the image points into the data.
// Returns a null image for anything else.
QImage imageFromNetpbm(QByteArrayView data);
