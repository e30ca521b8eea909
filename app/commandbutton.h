// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A push button that every press clicks, as the desktops the game comes from press a button:
// Space, Enter or keypad Enter while it has the focus, and its accelerator. QPushButton animates
// a click on its shortcut and drops the presses that come while the animation runs, and outside
// a dialog it ignores Enter.
class CommandButton : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(CommandButton)

public:
    explicit CommandButton(const QString &caption, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
