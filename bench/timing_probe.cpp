// SPDX-License-Identifier: GPL-3.0-or-later
// timing_probe ticks|idle: measures the game's window from inside its own event loop.
//   ticks: starts a draw and prints each of 120 ticks' deviation from its 500 ms grid point (ms).
//   idle:  prints how often the event loop woke up over 10 s with no draw, then over 10 s of a
//          draw.
#include "frmMain.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

void startDraw(frmMain &form)
{
    form.cmdRegistrar_Click();
}

// A tick shows in the game's model as its count; the count is read each time the event loop has
// done its work and is about to wait again, right after the tick's timeout ran.
int measureTicks(QApplication &app, frmMain &form)
{
    constexpr int kTicks = 120;
    Clock::time_point started;
    std::int64_t counted = 0;
    int seen = 0;
    QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &app, [&] {
            const std::int64_t count = form.model().tickCount();
            if (!form.model().ticking() || count == counted)
                return;
            counted = count;
            ++seen;
            const double due = 500.0 * seen;
            const double at =
                std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            std::printf("%.3f\n", at - due);
            if (seen == kTicks)
                app.quit();
        });
    QTimer::singleShot(200, &form, [&] {
        started = Clock::now();
        startDraw(form);
        counted = form.model().tickCount();
    });
    return app.exec();
}

int measureIdle(QApplication &app, frmMain &form)
{
    int wakeUps = 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &app,
                     [&] { ++wakeUps; });
    // Settle first: showing the window takes a few rounds of the loop.
    QTimer::singleShot(2000, &app, [&] {
        wakeUps = 0;
        QTimer::singleShot(10000, &app, [&] {
            std::printf("idle %d\n", wakeUps - 1);
            startDraw(form);
            wakeUps = 0;
            QTimer::singleShot(10000, &app, [&] {
                std::printf("draw %d\n", wakeUps - 1);
                app.quit();
            });
        });
    });
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    const bool ticks = argc > 1 && std::strcmp(argv[1], "ticks") == 0;
    QApplication app(argc, argv);
    frmMain form([] {});
    form.show();
    return ticks ? measureTicks(app, form) : measureIdle(app, form);
}
