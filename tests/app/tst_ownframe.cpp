// SPDX-License-Identifier: GPL-3.0-or-later
// The frame the window draws itself where the compositor draws none.

#include "layout.h"
#include "ownframe.h"
#include "twips.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

class tst_OwnFrame : public QObject
{
    Q_OBJECT

private slots:
    void liesAroundTheClientArea();
    void offersTheCloseBoxOnly();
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
    QVERIFY(close->isVisible() && !close->size().isEmpty());
    // At the caption's right end.
    QVERIFY(close->geometry().bottom() < w.frame->margins().top());
    QVERIFY(close->geometry().left() > w.window.width() / 2);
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
