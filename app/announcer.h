// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game.h"

#include <QObject>

class QWidget;

// Tells a screen reader what the game says as it changes, whatever has the focus: the welcome
// once the window is first active, then each new title and text, and the new caption of the
// button with the focus. Each is the name of a notification that the window raises.
class Announcer : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Announcer)

public:
    // first and second are the buttons of the model's first and second captions, and the
    // notification is made a child of window. To ready the focused button before its caption
    // changes, the announcer must listen before the window does.
    Announcer(game::Game &game, QWidget &window, QWidget &first, QWidget &second);
    ~Announcer() override;

    // The notification, whose name is what was announced last.
    QWidget *notice() const { return m_notice; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void announce(game::Outputs changed);

    game::Game &m_game;
    QWidget &m_first;
    QWidget &m_second;
    QWidget *m_notice;
    game::Game::ListenerId m_listening;
    bool m_welcomed = false;
};
