// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frmMain.h"

#include "catalogue.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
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

// The ways a user presses a button: a click, a key on the focused button, or Alt and the letter
// its caption underlines.
enum class Input { Mouse, Space, Enter, KeypadEnter, Accelerator };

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
    // Every input reaches the window as a user's would: keys go to the widget with the focus,
    // accelerators to the window.
    void press(QPushButton *button, Input input) const
    {
        switch (input) {
        case Input::Mouse:
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        case Input::Space:
            keyOnFocused(button, Qt::Key_Space);
            break;
        case Input::Enter:
            keyOnFocused(button, Qt::Key_Return);
            break;
        case Input::KeypadEnter:
            keyOnFocused(button, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case Input::Accelerator:
            typeAccelerator(acceleratorOf(button));
            break;
        }
    }
    // Alt and a letter, whether or not a caption offers it.
    void typeAccelerator(char letter) const
    {
        QTest::keyClick(form.get(), letter, Qt::AltModifier);
    }
    // The letter after the ampersand, as the user reads it underlined.
    static char acceleratorOf(const QPushButton *button)
    {
        const QString caption = button->text();
        const qsizetype ampersand = caption.indexOf(QLatin1Char('&'));
        if (ampersand < 0 || ampersand + 1 >= caption.size())
            qFatal("%s has no accelerator", qPrintable(caption));
        return caption.at(ampersand + 1).toLower().toLatin1();
    }
    void clickRegistrar() const { press(registrar(), Input::Mouse); }
    void clickSys() const { press(sys(), Input::Mouse); }
    void tick() const { form->TimerCount_Timer(); }

private:
    static void keyOnFocused(QPushButton *button, Qt::Key key,
                             Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        button->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};
