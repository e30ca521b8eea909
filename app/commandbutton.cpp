// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbutton.h"

#include <QKeyEvent>
#include <QShortcutEvent>

CommandButton::CommandButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{}

bool CommandButton::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        if (!isEnabled())
            return true;
        setFocus(Qt::ShortcutFocusReason);
        if (!static_cast<QShortcutEvent *>(event)->isAmbiguous())
            click();
        return true;
    }
    return QPushButton::event(event);
}

// Enter with a modifier is left to whatever it is a shortcut of. A key held down repeats, but it
// is one press, as with Space.
void CommandButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
