// SPDX-License-Identifier: GPL-3.0-or-later
// The frame the window draws itself where the compositor draws none.

#include "layout.h"
#include "ownframe.h"
#include "twips.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QtTest>

class tst_OwnFrame : public QObject
{
    Q_OBJECT

private slots:
    void liesAroundTheClientArea();
    void offersTheCloseBoxOnly();
    void paintsNoOtherControl_data();
    void paintsNoOtherControl();
    void drawsItsBorderWhole_data();
    void drawsItsBorderWhole();
    void closeBoxClosesTheWindow();
};

namespace {

// A window framed as the game's is: the frame first, its controls above it.
struct Framed {
    QWidget window;
    OwnFrame *frame = nullptr;
    QLabel *control = nullptr;

    Framed()
    {
        window.setWindowTitle(QStringLiteral("Vadelume"));
        frame = new OwnFrame(window);
        const QMargins margins = frame->margins();
        const QSize client = toPixels(game::layout::kClientArea, 96, 96).size();
        window.setFixedSize(client.grownBy(margins));
        control = new QLabel(QStringLiteral("texto"), &window);
        control->setGeometry(QRect(QPoint(margins.left(), margins.top()), client));
    }
    QAbstractButton *closeBox() const
    {
        const auto buttons = frame->findChildren<QAbstractButton *>();
        return buttons.size() == 1 ? buttons.front() : nullptr;
    }
};

// Desktops scaled by whole and fractional factors.
void pixelRatios()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// The frame and its close box at a device pixel ratio, as a screen of that ratio shows them.
QImage rendered(OwnFrame &frame, qreal ratio)
{
    QImage image(frame.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    frame.render(&image);
    return image;
}

// The caption as the style draws it with the close box as its only control.
QImage captionWithCloseBoxOnly(const OwnFrame &frame, qreal ratio)
{
    QStyleOptionTitleBar option = frame.titleBarOption();
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    option.subControls =
        QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarSysMenu | QStyle::SC_TitleBarCloseButton;
    option.activeSubControls = QStyle::SC_None;
    QImage image(frame.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    frame.style()->drawComplexControl(QStyle::CC_TitleBar, &option, &painter, &frame);
    return image;
}

QRect devicePixels(const QRectF &rect, qreal ratio)
{
    return QRectF(rect.topLeft() * ratio, rect.size() * ratio).toAlignedRect();
}

// The pixels of `area` but not of `aside` (in device pixels) where two pictures differ, as the
// rectangle that holds them all.
QRect differences(const QImage &a, const QImage &b, const QRect &area, const QRect &aside)
{
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!aside.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                found |= QRect(x, y, 1, 1);
    return found;
}

} // namespace

void tst_OwnFrame::liesAroundTheClientArea()
{
    Framed w;
    const QMargins margins = w.frame->margins();
    QVERIFY(margins.left() > 0 && margins.left() == margins.right() &&
            margins.right() == margins.bottom());
    QVERIFY2(margins.top() >= w.frame->fontMetrics().height(), "the caption's text fits");
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    // The frame spans the whole window, client area included, so the control is only reachable if
    // it is stacked above; the next check asks for that.
    QCOMPARE(w.frame->geometry(), w.window.rect());
    QCOMPARE(w.window.childAt(w.control->geometry().center()), w.control); // beneath the controls
}

void tst_OwnFrame::offersTheCloseBoxOnly()
{
    Framed w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QAbstractButton *close = w.closeBox();
    QVERIFY2(close, "one button, the close box");
    QCOMPARE(close->accessibleName(), QStringLiteral("Fechar"));
    QCOMPARE(close->focusPolicy(), Qt::NoFocus); // Tab stays among the window's controls
    // isVisible() is true only once the window itself is shown, so this has to follow show().
    QVERIFY(close->isVisible() && !close->size().isEmpty());
    // At the caption's right end.
    QVERIFY(close->geometry().bottom() < w.frame->margins().top());
    QVERIFY(close->geometry().left() > w.window.width() / 2);
}

void tst_OwnFrame::paintsNoOtherControl_data()
{
    pixelRatios();
}

// What the caption shows, not only its widgets: a maximise or minimise box painted by the style
// would offer what the window cannot do. The caption, the border aside, must be the caption the
// style draws with the close box alone. The close box's own pixels are its widget's (it shows
// its hover and press), which the tests above check.
void tst_OwnFrame::paintsNoOtherControl()
{
    QFETCH(qreal, ratio);
    Framed w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const QImage shown = rendered(*w.frame, ratio);
    const QImage expected = captionWithCloseBoxOnly(*w.frame, ratio);
    // Within the border, less a device pixel where a fractional ratio rounds its edge either way.
    const QMargins margins = w.frame->margins();
    const QRect caption =
        devicePixels(QRectF(margins.left(), margins.left(), w.frame->width() - 2 * margins.left(),
                            margins.top() - margins.left()),
                     ratio)
            .adjusted(1, 1, -1, -1);
    // The style draws the box's outline a pixel beyond the rectangle it gives the box.
    QVERIFY(w.closeBox());
    const QRect aside =
        devicePixels(QRectF(w.closeBox()->geometry()).marginsAdded(QMarginsF(1, 1, 1, 1)), ratio);
    const QRect differing = differences(shown, expected, caption, aside);
    if (!differing.isEmpty()) {
        const QString saved = QDir::temp().filePath(QStringLiteral("tst_ownframe-caption"));
        shown.save(saved + QStringLiteral("-shown.png"));
        expected.save(saved + QStringLiteral("-expected.png"));
        QFAIL(qPrintable(QStringLiteral("the caption differs from one with the close box alone "
                                        "in device pixels %1,%2 to %3,%4 (pictures: %5-*.png)")
                             .arg(differing.left())
                             .arg(differing.top())
                             .arg(differing.right())
                             .arg(differing.bottom())
                             .arg(saved)));
    }
}

void tst_OwnFrame::drawsItsBorderWhole_data()
{
    pixelRatios();
}

// The border is whole on all four sides, to the window's edge, at every ratio: a line drawn with
// a pen lies across the edge, half of it outside the window.
void tst_OwnFrame::drawsItsBorderWhole()
{
    QFETCH(qreal, ratio);
    Framed w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const QImage shown = rendered(*w.frame, ratio);
    const QRgb line = w.frame->palette().color(QPalette::Dark).rgba();
    const int last = shown.width() - 1, bottom = shown.height() - 1;
    for (int x = 0; x <= last; ++x) {
        QCOMPARE(QColor(shown.pixel(x, 0)), QColor(line));
        QCOMPARE(QColor(shown.pixel(x, bottom)), QColor(line));
    }
    for (int y = 0; y <= bottom; ++y) {
        QCOMPARE(QColor(shown.pixel(0, y)), QColor(line));
        QCOMPARE(QColor(shown.pixel(last, y)), QColor(line));
    }
}

void tst_OwnFrame::closeBoxClosesTheWindow()
{
    Framed w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QVERIFY(w.closeBox());
    QTest::mouseClick(w.closeBox(), Qt::LeftButton);
    QVERIFY(!w.window.isVisible());
}

QTEST_MAIN(tst_OwnFrame)
#include "tst_ownframe.moc"
