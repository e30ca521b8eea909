#include "netpbm.h"

#include <QtTest>

class tst_Netpbm : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void builtInPicturesAreWhole_data();
    void builtInPicturesAreWhole();
};

void tst_Netpbm::reads_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("firstPixel");

    const QByteArray rgb("\x10\x20\x30\x40\x50\x60", 6);
    const QByteArray rgba("\x10\x20\x30\x80\x40\x50\x60\xff", 8);
    const QByteArray pam(
        "P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n");
    QTest::newRow("P6") << QByteArray("P6\n2 1\n255\n") + rgb << QSize(2, 1)
                        << qRgb(0x10, 0x20, 0x30);
    QTest::newRow("P6, spaces in the header")
        << QByteArray("P6 2\t1 \n255 ") + rgb << QSize(2, 1) << qRgb(0x10, 0x20, 0x30);
    QTest::newRow("P7 with alpha") << pam + rgba << QSize(2, 1) << qRgba(0x10, 0x20, 0x30, 0x80);
    QTest::newRow("pixels cut short")
        << QByteArray("P6\n2 1\n255\n") + rgb.left(5) << QSize() << QRgb(0);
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
    QCOMPARE(image.size(), size.isValid() ? size : QSize(0, 0));
    if (!image.isNull())
        QCOMPARE(image.pixel(0, 0), firstPixel);
}

void tst_Netpbm::builtInPicturesAreWhole_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("logo") << QStringLiteral(":/logo.ppm") << QSize(144, 243) << true;
    QTest::newRow("icon 32") << QStringLiteral(":/icon-32.pam") << QSize(32, 32) << false;
    QTest::newRow("icon 16") << QStringLiteral(":/icon-16.pam") << QSize(16, 16) << false;
}

// The icon is drawn in sixteen colours; the logo fills its whole picture.
void tst_Netpbm::builtInPicturesAreWhole()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, opaque);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    const QImage image = imageFromNetpbm(data);
    QCOMPARE(image.size(), size);
    QCOMPARE(!image.hasAlphaChannel(), opaque);
    if (!opaque) {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    }
}

QTEST_GUILESS_MAIN(tst_Netpbm)
#include "tst_netpbm.moc"
