// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMain.h"
#include "graphicalsession.h"
#include "identity.h"
#include "platform.h"

#include <QApplication>

// Starts Qt with its messages held back, releases them once the application exists, then shows the
// window and returns the event loop's status.
int main(int argc, char *argv[])
{
#ifndef VADELUME_BENCH_WITHOUT_EARLY_LOAD // the benchmarks' variant without it
    platform::EarlyLoad earlyLoad;
#endif
    GraphicalSessionCheck session(argc, argv);
    QApplication app(argc, argv);
    session.passed();
#ifndef VADELUME_BENCH_WITHOUT_EARLY_LOAD
    // The form's constructor measures fonts, so the early load must have finished first.
    earlyLoad.wait();
#endif
    QCoreApplication::setApplicationName(QString::fromUtf8(identity::kName));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(identity::kVersionText));
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(identity::kName));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(identity::kAppId));

    // Declared after app, so it is destroyed first: no widget may outlive the QApplication.
    frmMain form;
    form.show();
    return app.exec();
}
