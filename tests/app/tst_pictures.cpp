// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QSet>
#include <QtTest>

// Checks the logo and icon renderings held in Qt resources, then how the functions in pictures
// choose among them for a box or a scale. Slots ending in _data build a table that Qt Test fills
// before it runs the slot of the same name once per row, so column names and types must agree
// between the two. The slots share no state; the comparison at 1x instead reads its source picture
// from the assets folder on disk.
class tst_Pictures : public QObject
{
    Q_OBJECT

private slots:
    void builtInPicturesAreWhole_data();
    void builtInPicturesAreWhole();
    void logoAtOneIsThePictureAsItWasStretched();
    void logoFillsItsBox_data();
    void logoFillsItsBox();
    void iconFollowsTheScale_data();
    void iconFollowsTheScale();
};

void tst_Pictures::builtInPicturesAreWhole_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("icon");
    // Each size is 148 x 247 times the percentage, rounded to the nearest pixel with halves going
    // up: at 125, 247 gives 308.75, hence 309; at 150 it gives 370.5, hence 371.
    const QList<std::pair<int, QSize>> logos{{100, {148, 247}},
                                             {125, {185, 309}},
                                             {150, {222, 371}},
                                             {200, {296, 494}},
                                             {300, {444, 741}}};
    for (const auto &[percent, size] : logos) {
        QTest::addRow("logo %d%%", percent)
            << QStringLiteral(":/logo-%1.ppm").arg(percent) << size << false;
        for (const int icon : {16, 32}) {
            // Integer division loses nothing for these percentages: 16 * 125 / 100 is exactly 20.
            const int pixels = icon * percent / 100;
            QTest::addRow("icon %d at %d%%", icon, percent)
                << QStringLiteral(":/icon-%1-%2.png").arg(icon).arg(percent)
                << QSize(pixels, pixels) << true;
        }
    }
}

// The logo fills its whole picture; the icon has a transparent ground, and at 100 % it is the
// 16-colour pair the Windows icon carries too.
void tst_Pictures::builtInPicturesAreWhole()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, icon);
    // A path that cannot be loaded yields a null image of size 0 x 0, so the size comparison below
    // also catches a missing picture.
    const QImage image(path);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.hasAlphaChannel(), icon);
    if (icon && path.endsWith(QLatin1String("-100.png"))) {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    }
}

// At 1x the window shows the 144 x 243 picture exactly as stretching it to its box used to.
void tst_Pictures::logoAtOneIsThePictureAsItWasStretched()
{
    const QImage picture(QStringLiteral(VADELUME_ASSETS "/logo.png"));
    QCOMPARE(picture.size(), QSize(144, 243));
    // Image equality also compares formats, so both sides are brought to RGB32.
    const QImage stretched = picture.convertToFormat(QImage::Format_RGB32)
                                 .scaled(148, 247, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(pictures::logo({148, 247}, 1).toImage().convertToFormat(QImage::Format_RGB32),
             stretched);
}

void tst_Pictures::logoFillsItsBox_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("rendering");
    QTest::newRow("1x") << QSize(148, 247) << QSize(148, 247);
    QTest::newRow("1.25x") << QSize(185, 309) << QSize(185, 309);
    QTest::newRow("1.5x") << QSize(222, 371) << QSize(222, 371);
    QTest::newRow("2x") << QSize(296, 494) << QSize(296, 494);
    QTest::newRow("3x") << QSize(444, 741) << QSize(444, 741);
    // 259 x 432 lies between the 222 x 371 and 296 x 494 renderings, so the larger is expected.
    QTest::newRow("1.75x: the next larger one") << QSize(259, 432) << QSize(296, 494);
    QTest::newRow("4x: the largest there is") << QSize(592, 988) << QSize(444, 741);
}

void tst_Pictures::logoFillsItsBox()
{
    QFETCH(QSize, box);
    QFETCH(QSize, rendering);
    // The ratio stays 1.5 in every row, which shows that the box alone selects the rendering and
    // the ratio is only stamped on the result.
    const QPixmap logo = pictures::logo(box, 1.5);
    QCOMPARE(logo.size(), rendering);
    QCOMPARE(logo.devicePixelRatio(), 1.5);
}

void tst_Pictures::iconFollowsTheScale_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::newRow("1x") << 1.0 << QList<QSize>{{16, 16}, {32, 32}};
    QTest::newRow("1.25x") << 1.25 << QList<QSize>{{20, 20}, {40, 40}};
    QTest::newRow("1.5x") << 1.5 << QList<QSize>{{24, 24}, {48, 48}};
    QTest::newRow("2x") << 2.0 << QList<QSize>{{32, 32}, {64, 64}};
    QTest::newRow("3x") << 3.0 << QList<QSize>{{48, 48}, {96, 96}};
    // 16 * 1.1 is 17.6 and 32 * 1.1 is 35.2, so the 125 % pair, 20 and 40, is the first that
    // covers both.
    QTest::newRow("1.1x: the next larger one") << 1.1 << QList<QSize>{{20, 20}, {40, 40}};
}

void tst_Pictures::iconFollowsTheScale()
{
    QFETCH(qreal, scale);
    QFETCH(QList<QSize>, sizes);
    // The lists are compared in order, so the smaller size must come first.
    QCOMPARE(pictures::windowIcon(scale).availableSizes(), sizes);
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
