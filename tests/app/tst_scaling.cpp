// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a desktop scales it. ctest runs this program once for each mix of Qt's scale
// factor, font DPI and Qt's high-DPI scaling on or off (see CMakeLists.txt), read back here from
// the environment the program runs in.

#include "window.h"

#include <QApplication>
#include <QScreen>

#include <cmath>

namespace {

// Device pixels per 96-dpi pixel that the desktop asked for.
qreal requestedScale()
{
    const qreal factor =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
    const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI");
    return factor * (dpi > 0 ? dpi : 96) / 96.0;
}

QSize inDevicePixels(const QWidget *widget)
{
    return widget->size() * widget->devicePixelRatioF();
}

} // namespace

class tst_Scaling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowGrowsWithTheScale();
    void controlsKeepTheirPlaces();
    void picturesAreAsSharpAsTheText();
    void picturesFollowTheWindowToAnotherScreen();
};

void tst_Scaling::initTestCase()
{
    Window w;
    qInfo("scale %.4g: window %dx%d at device pixel ratio %.4g, %d dpi, text font %.1f pt",
          requestedScale(), w.form->width(), w.form->height(), w.form->devicePixelRatioF(),
          w.form->logicalDpiY(), w.text()->font().pointSizeF());
}

// 5895 x 3960 twips are 393 x 264 pixels at 96 dpi, and grow in step with the scale.
void tst_Scaling::windowGrowsWithTheScale()
{
    Window w;
    const QSize device = inDevicePixels(w.form.get());
    const qreal scale = requestedScale();
    // Rounded once to whole pixels, and again to whole device pixels.
    const qreal slack = 0.5 * w.form->devicePixelRatioF() + 0.5;
    QVERIFY2(
        std::abs(device.width() - 393 * scale) <= slack &&
            std::abs(device.height() - 264 * scale) <= slack,
        qPrintable(QStringLiteral("%1x%2 device pixels").arg(device.width()).arg(device.height())));
    QCOMPARE(w.form->minimumSize(), w.form->maximumSize());
}

void tst_Scaling::controlsKeepTheirPlaces()
{
    Window w;
    const QRect client = w.form->rect();
    const QRect text = w.text()->geometry(), title = w.title()->geometry();
    const QRect registrar = w.registrar()->geometry(), sys = w.sys()->geometry();
    const QRect logo = w.logo()->geometry();
    for (const QRect &control : {text, title, registrar, sys, logo})
        QVERIFY(client.contains(control));
    for (const auto &[a, b] : {std::pair{logo, text},
                               {logo, title},
                               {title, text},
                               {text, registrar},
                               {text, sys},
                               {registrar, sys},
                               {logo, registrar}})
        QVERIFY(!a.intersects(b));
    // The right edges of the text and of the exit button line up, as do the buttons' tops.
    QCOMPARE(text.right(), sys.right());
    QCOMPARE(registrar.top(), sys.top());
    QCOMPARE(registrar.size(), sys.size());
}

// At the scales desktops use, through either their scale factor or their font DPI, the pictures
// have one pixel for each device pixel they cover. Mixing both gives other scales: the picture
// is then drawn smaller than rendered, never blown up.
void tst_Scaling::picturesAreAsSharpAsTheText()
{
    Window w;
    const qreal scale = requestedScale();
    const bool usual = QList<qreal>{1, 1.25, 1.5, 2, 3}.contains(scale) &&
                       (qgetenv("QT_SCALE_FACTOR").toDouble() == 1.0 ||
                        qEnvironmentVariableIntValue("QT_FONT_DPI") == 96);
    const QPixmap logo = w.logo()->pixmap();
    const QSize shown = inDevicePixels(w.logo());
    QCOMPARE(logo.devicePixelRatio(), w.form->devicePixelRatioF());
    QVERIFY(w.logo()->hasScaledContents());
    if (usual)
        QCOMPARE(logo.size(), shown);
    else if (scale < 3)
        QVERIFY(logo.width() >= shown.width() && logo.height() >= shown.height());

    // The window manager picks among the sizes given: 16 and 32 pixels, times the scale.
    if (usual) {
        QList<QSize> expected;
        for (const int size : {16, 32}) {
            const int pixels = qRound(size * scale);
            expected.append({pixels, pixels});
        }
        QCOMPARE(w.form->windowIcon().availableSizes(), expected);
    }
}

// Dragged to a screen of another density, the window shows the pictures made for that density.
// Run on two screens of 96 and 192 dpi (see CMakeLists.txt).
void tst_Scaling::picturesFollowTheWindowToAnotherScreen()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        QSKIP("one screen only");
    Window w;
    w.showActive();
    for (QScreen *screen : {screens[1], screens[0]}) {
        QVERIFY(screen->devicePixelRatio() != w.form->devicePixelRatioF());
        w.form->windowHandle()->setScreen(screen);
        QCOMPARE(w.form->screen(), screen);
        QCOMPARE(w.logo()->pixmap().devicePixelRatio(), w.form->devicePixelRatioF());
        QCOMPARE(w.logo()->pixmap().size(), inDevicePixels(w.logo()));
    }
}

QTEST_MAIN(tst_Scaling)
#include "tst_scaling.moc"
