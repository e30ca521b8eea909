// SPDX-License-Identifier: GPL-3.0-or-later
#include "tickherald.h"

#include <algorithm>

// Keeps a single-shot timer timed to end kLeadMilliseconds before each timeout of the timer it is
// given. Two events lead to arm(): a timeout of that timer, which begins its next round, and its
// active property turning true; when the property turns false, the herald stops. The property's
// notifier reports changes only, so a timer that already runs at construction is picked up by the
// check at the end.
TickHerald::TickHerald(QTimer &tick)
    : QTimer(&tick)
    , m_tick(tick)
{
    setObjectName(tick.objectName() + QStringLiteral("Herald"));
    // One wake-up for each arm(): a repeating timer would go on at its own shorter interval and
    // drift away from the tick.
    setSingleShot(true);
    // A coarse timer may be off by about 5 % of its interval, which is 20 ms of a 400 ms wait and
    // would eat into the lead.
    setTimerType(Qt::PreciseTimer);
    // A repeating timer stays active across its timeouts, so the notifier below says nothing of
    // them; this connection is what arms the herald for the second round and later ones.
    connect(&tick, &QTimer::timeout, this, &TickHerald::arm);
    // The callback lives only as long as the notifier object returned here, hence the member that
    // holds it.
    m_tickActiveChanged = tick.bindableActive().addNotifier([this] {
        if (m_tick.isActive())
            arm();
        else
            stop();
    });
    if (tick.isActive())
        arm();
}

// Safe to call while a wait is still running: start() on an active timer drops the old wait and
// begins a new one.
void TickHerald::arm()
{
    // An interval of 500 ms gives 500 - 100 = 400 ms. An interval of 100 ms or less gives 0, a
    // timeout on the next pass of the event loop, where the bare difference could be negative.
    start(std::max(0, m_tick.interval() - kLeadMilliseconds));
}
