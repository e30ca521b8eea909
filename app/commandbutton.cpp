#include "commandbutton.h"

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
