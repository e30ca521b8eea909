// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QAbstractButton;
class QStyleOptionTitleBar;

// The frame a window draws itself where the compositor draws none: the caption, with the
// window's icon and title, a close box and a thin border, drawn by the widget style as it draws
// a title bar. Dragging the caption moves the window; nothing resizes, maximises or minimises it.
// It lies beneath the window's other children and follows the window's size.
class OwnFrame : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(OwnFrame)

public:
    explicit OwnFrame(QWidget &window);

    QMargins margins() const;
    QStyleOptionTitleBar titleBarOption() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int captionHeight() const;
    void followWindow();

    QAbstractButton *m_closeBox = nullptr;
};
