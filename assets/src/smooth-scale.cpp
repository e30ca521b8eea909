// SPDX-License-Identifier: GPL-3.0-or-later
// smooth-scale IN OUT WIDTH HEIGHT: scales a picture exactly as the window would when painting it
// stretched (Qt's smooth transformation of the opaque 32-bit pixmap), so that the game can carry
// the picture at the size it is shown and skip that work at start-up. Writes a binary PPM.
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fputs("usage: smooth-scale IN OUT WIDTH HEIGHT\n", stderr);
        return 2;
    }
    const QImage in = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage out = in.scaled(std::atoi(argv[3]), std::atoi(argv[4]), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    return !in.isNull() && out.convertToFormat(QImage::Format_RGB888)
                               .save(QString::fromLocal8Bit(argv[2]), "PPM")
               ? 0
               : 1;
}
