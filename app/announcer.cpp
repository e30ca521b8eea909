// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include "caption.h"
#include "platform.h"
#include "qtext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

namespace {

// What screen readers speak wherever the focus is; Qt's widgets offer no such role.
class Notice : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// The notification, and the window: Qt makes a window of plain widgets a filler, which Orca
// announces with no role, and tells no screen reader when it becomes active.
QAccessibleInterface *accessibleOf(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String(Notice::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // Asked first with the most derived class: a window that is a plain widget's subclass.
    const QMetaObject *type = object->metaObject();
    if (widget->isWindow() && className == QLatin1String(type->className()) &&
        type->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

// Before any widget exists: Qt keeps the first interface it makes for a widget.
void installAccessibleFactory()
{
    QAccessible::installFactory(accessibleOf);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installAccessibleFactory)

Announcer::Announcer(game::Game &game, QWidget &window, QWidget &first, QWidget &second)
    : m_game(game)
    , m_first(first)
    , m_second(second)
    , m_notice(new Notice(&window))
    , m_listening(m_game.listen([this](game::Outputs changed) { announce(changed); }))
{
    m_notice->setObjectName(QStringLiteral("announcement"));
    // Shown to screen readers only, when it has something to say: Qt would otherwise show it
    // with the window, empty.
    m_notice->hide();
    window.installEventFilter(this);
}

Announcer::~Announcer()
{
    m_game.forget(m_listening);
}

// The welcome waits for the window to be active: Orca speaks nothing of a window before. Shown
// then, it comes after the window's name and before the focused button, which Orca queues.
bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_welcomed && event->type() == QEvent::WindowActivate) {
        m_welcomed = true;
        announce(game::kText);
    }
    return QObject::eventFilter(watched, event);
}

void Announcer::announce(game::Outputs changed)
{
    QStringList said;
    if (changed & game::kTitle)
        said.append(qtext(m_game.title()));
    if (changed & game::kText)
        said.append(qtext(m_game.text()));
    const auto caption = [&](game::Output output, QWidget &button, std::string_view text) {
        if ((changed & output) && button.hasFocus()) {
            platform::beforeFocusedCaptionChanges(button);
            said.append(qtext(game::plainCaption(text)));
        }
    };
    caption(game::kFirstCaption, m_first, m_game.firstCaption());
    caption(game::kSecondCaption, m_second, m_game.secondCaption());
    if (said.isEmpty())
        return;
    m_notice->setAccessibleName(said.join(QStringLiteral("\r\n")));
    platform::announce(*m_notice);
}

#include "announcer.moc"
