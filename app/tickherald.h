// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPropertyNotifier>
#include <QTimer>

// A single-shot timer that wakes the event loop shortly before each timeout of a repeating
// timer, so that the system's last wait before the timeout is a short one. Firefox runs a
// timeout up to about an eighth of its delay late to batch its wake-ups (62 ms for a half
// second); after a wake-up 100 ms ahead, at most about 13 ms. Nothing is connected to it: its
// wake-up is all it does. It follows the timer it heralds, whose child it is.
class TickHerald : public QTimer
{
public:
    static constexpr int kLeadMilliseconds = 100;

    explicit TickHerald(QTimer &tick);

private:
    void arm();

    QTimer &m_tick;
    QPropertyNotifier m_tickActiveChanged;
};
