#pragma once

#include <QPushButton>

// A push button whose accelerator clicks it on every press. QPushButton animates a click on its
// shortcut and drops the presses that come while the animation runs.
class CommandButton : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(CommandButton)

public:
    explicit CommandButton(const QString &caption, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};
