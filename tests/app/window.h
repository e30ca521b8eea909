// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frmMain.h"

#include "oracle/catalogue.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

// The answer the window must show for a figure: its caption, a blank line and its reading.
inline QString answerFor(const char *key)
{
    for (const auto &entry : oracle::kFigureCatalogue)
        if (entry.key == key)
            return QString::fromUtf8(entry.caption.data(), qsizetype(entry.caption.size())) +
                   QStringLiteral("\r\n\r\n") +
                   QString::fromUtf8(entry.reading.data(), qsizetype(entry.reading.size()));
    return {};
}

// The game's window as a test sees it: its controls looked up by name, and the exit recorded
// instead of leaving the test's event loop.
struct Window {
    int endCalls = 0;
    std::unique_ptr<frmMain> form = std::make_unique<frmMain>([this] { ++endCalls; });

    template <typename T> T *control(const char *name) const
    {
        auto *found = form->findChild<T *>(QString::fromUtf8(name));
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }
    QLabel *title() const { return control<QLabel>("labTítulo"); }
    QLabel *text() const { return control<QLabel>("labTexto"); }
    QPushButton *registrar() const { return control<QPushButton>("cmdRegistrar"); }
    QPushButton *sys() const { return control<QPushButton>("cmdSys"); }
    QLabel *logo() const { return control<QLabel>("ImageLogo"); }
    QTimer *timer() const { return control<QTimer>("TimerCount"); }

    void showActive() const
    {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void clickRegistrar() const { QTest::mouseClick(registrar(), Qt::LeftButton); }
    void clickSys() const { QTest::mouseClick(sys(), Qt::LeftButton); }
    void tick() const { form->TimerCount_Timer(); }
};
