// SPDX-License-Identifier: GPL-3.0-or-later
#include "netpbm.h"

#include <QtTest>

// Each row feeds raw bytes to imageFromNetpbm. Rows with a valid size must decode to that size and
// first pixel, while rows with a default QSize must give a null image.
class tst_Netpbm : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
};

void tst_Netpbm::reads_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("firstPixel");

    const QByteArray rgb("\x10\x20\x30\x40\x50\x60", 6);
    // The first pixel's alpha is 0x80, not opaque, so a reader that dropped alpha would fail the
    // row.
    const QByteArray rgba("\x10\x20\x30\x80\x40\x50\x60\xff", 8);
    const QByteArray pam(
        "P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n");
    QTest::newRow("P6") << QByteArray("P6\n2 1\n255\n") + rgb << QSize(2, 1)
                        << qRgb(0x10, 0x20, 0x30);
    QTest::newRow("P6, spaces in the header")
        << QByteArray("P6 2\t1 \n255 ") + rgb << QSize(2, 1) << qRgb(0x10, 0x20, 0x30);
    QTest::newRow("P7 with alpha") << pam + rgba << QSize(2, 1) << qRgba(0x10, 0x20, 0x30, 0x80);
    // Two RGB pixels need 6 bytes and only 5 follow.
    QTest::newRow("pixels cut short")
        << QByteArray("P6\n2 1\n255\n") + rgb.left(5) << QSize() << QRgb(0);
    // At two bytes per sample one RGB pixel takes exactly these 6 bytes, so the data is complete
    // and the sample size alone is the ground for refusal.
    QTest::newRow("sixteen-bit samples")
        << QByteArray("P6\n1 1\n65535\n") + rgb << QSize() << QRgb(0);
    QTest::newRow("no header end") << QByteArray("P7\nWIDTH 2\nHEIGHT 1\n") << QSize() << QRgb(0);
    QTest::newRow("width not a number")
        << QByteArray("P6\n2x 1\n255\n") + rgb << QSize() << QRgb(0);
    QTest::newRow("another format") << QByteArray("\x89PNG\r\n\x1a\n", 8) << QSize() << QRgb(0);
    QTest::newRow("empty") << QByteArray() << QSize() << QRgb(0);
}

void tst_Netpbm::reads()
{
    QFETCH(QByteArray, data);
    QFETCH(QSize, size);
    QFETCH(QRgb, firstPixel);
    const QImage image = imageFromNetpbm(data);
    // A default QSize is -1 by -1, but a null QImage reports 0 by 0, hence the translation.
    QCOMPARE(image.size(), size.isValid() ? size : QSize(0, 0));
    if (!image.isNull())
        QCOMPARE(image.pixel(0, 0), firstPixel);
}

QTEST_GUILESS_MAIN(tst_Netpbm)
#include "tst_netpbm.moc"
