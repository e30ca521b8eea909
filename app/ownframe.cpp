// SPDX-License-Identifier: GPL-3.0-or-later
#include "ownframe.h"

#include "qtext.h"
#include "texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWindow>

namespace {

constexpr int kBorder = 1;

// The close box, drawn as the style draws it on a title bar; a button of its own, so that a
// screen reader finds it and can press it.
class CloseBox : public QAbstractButton
{
public:
    explicit CloseBox(OwnFrame &frame)
        : QAbstractButton(&frame)
        , m_frame(frame)
    {
        setFocusPolicy(Qt::NoFocus); // keeps the window's tab order to its own controls
        setAttribute(Qt::WA_Hover);
        setAccessibleName(qtext(game::texts::kCloseBoxName));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStyleOptionTitleBar option = m_frame.titleBarOption();
        option.subControls = QStyle::SC_TitleBarCloseButton;
        if (isDown() || underMouse())
            option.activeSubControls = QStyle::SC_TitleBarCloseButton;
        if (isDown())
            option.state |= QStyle::State_Sunken;
        if (underMouse())
            option.state |= QStyle::State_MouseOver;
        QPainter painter(this);
        painter.translate(-pos()); // the style places the box within the whole caption
        style()->drawComplexControl(QStyle::CC_TitleBar, &option, &painter, &m_frame);
    }

private:
    OwnFrame &m_frame;
};

} // namespace

OwnFrame::OwnFrame(QWidget &window)
    : QWidget(&window)
{
    setObjectName(QStringLiteral("OwnFrame"));
    // The caption keeps the desktop's font, whatever size the window picks for its texts.
    QFont caption = QApplication::font();
    caption.setFamily(caption.family());
    caption.setPointSizeF(caption.pointSizeF());
    caption.setWeight(caption.weight());
    caption.setStyle(caption.style());
    setFont(caption);

    m_closeBox = new CloseBox(*this);
    connect(m_closeBox, &QAbstractButton::clicked, &window, &QWidget::close);
    window.installEventFilter(this);
    followWindow();
}

int OwnFrame::captionHeight() const
{
    QStyleOptionTitleBar option;
    option.initFrom(this);
    return style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this);
}

QMargins OwnFrame::margins() const
{
    return {kBorder, captionHeight(), kBorder, kBorder};
}

void OwnFrame::followWindow()
{
    setGeometry(window()->rect());
    const QStyleOptionTitleBar option = titleBarOption();
    m_closeBox->setGeometry(style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                    QStyle::SC_TitleBarCloseButton, this));
}

QStyleOptionTitleBar OwnFrame::titleBarOption() const
{
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.rect = QRect(0, 0, width(), captionHeight());
    option.text = window()->windowTitle();
    option.icon = window()->windowIcon();
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    option.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarSysMenu;
    if (window()->isActiveWindow()) {
        option.titleBarState = Qt::WindowActive;
        option.state |= QStyle::State_Active;
    } else {
        option.state &= ~QStyle::State_Active;
    }
    return option;
}

bool OwnFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        followWindow();
    return QWidget::eventFilter(watched, event);
}

void OwnFrame::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        update(); // an inactive window's caption is drawn paler
}

// The compositor moves the window: a Wayland client cannot place itself.
void OwnFrame::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && event->position().y() < captionHeight() &&
        window()->windowHandle()) {
        window()->windowHandle()->startSystemMove();
        return;
    }
    event->ignore();
}

void OwnFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QStyleOptionTitleBar option = titleBarOption();
    style()->drawComplexControl(QStyle::CC_TitleBar, &option, &painter, this);
    // The border fills its own pixels, whatever the pixel ratio: a pen's line would lie across
    // the window's edge, half of it outside.
    const QRect inside = rect().marginsRemoved(QMargins(kBorder, kBorder, kBorder, kBorder));
    painter.setClipRegion(QRegion(rect()).subtracted(inside));
    painter.fillRect(rect(), palette().color(QPalette::Dark));
}
