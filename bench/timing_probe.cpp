// SPDX-License-Identifier: GPL-3.0-or-later
// timing_probe ticks|idle: measures the game's window from inside its own event loop.
//   ticks: starts a draw and prints each of 120 ticks' deviation from its 500 ms grid point (ms).
//   idle:  prints how often the event loop woke up over 10 s with no draw, then over 10 s of a
//          draw.
#include "frmMain.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

void startDraw(frmMain &form)
{
    form.findChild<QPushButton *>(QStringLiteral("cmdRegistrar"))->click();
}

int measureTicks(QApplication &app, frmMain &form)
{
    constexpr int kTicks = 120;
    auto *timer = form.findChild<QTimer *>(QStringLiteral("TimerCount"));
    Clock::time_point started;
    int seen = 0;
    QObject::connect(timer, &QTimer::timeout, &app, [&] {
        ++seen;
        const double due = 500.0 * seen;
        const double at = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        std::printf("%.3f\n", at - due);
        if (seen == kTicks)
            app.quit();
    });
    QTimer::singleShot(200, &form, [&] {
        started = Clock::now();
        startDraw(form);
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
