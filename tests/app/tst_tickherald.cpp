// SPDX-License-Identifier: GPL-3.0-or-later
#include "tickherald.h"

#include <QtTest>

class tst_TickHerald : public QObject
{
    Q_OBJECT

private slots:
    void wakesShortlyBeforeEachTimeout();
};

// The herald runs whenever the tick does, due a lead before the tick's next timeout, and is due
// again after each timeout; the timeout is driven here by the tick's own timer event.
void tst_TickHerald::wakesShortlyBeforeEachTimeout()
{
    QTimer tick;
    tick.setInterval(500);
    auto *herald = new TickHerald(tick);
    QVERIFY(!herald->isActive());

    tick.start();
    QVERIFY(herald->isActive());
    QVERIFY(herald->isSingleShot());
    QCOMPARE(herald->interval(), 500 - TickHerald::kLeadMilliseconds);

    herald->stop(); // as once it has woken the loop
    QTimerEvent timeout(tick.timerId());
    QCoreApplication::sendEvent(&tick, &timeout);
    QVERIFY(herald->isActive());

    tick.stop();
    QVERIFY(!herald->isActive());

    // One made for a tick already running is due at once.
    QTimer running;
    running.start(500);
    QVERIFY((new TickHerald(running))->isActive());
}

QTEST_MAIN(tst_TickHerald)
#include "tst_tickherald.moc"
