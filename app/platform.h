// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>
#include <QMargins>
#include <Qt>

#include <thread>

class QWidget;

// What the game's window needs from the system it runs on, beyond what Qt says for every system:
// a small, fixed window with its caption and close box only, which the desktop still lists in its
// taskbar and window switcher, since it is the program's only window.
namespace platform {

Qt::WindowFlags mainWindowFlags();

// Finishes the look the flags cannot express, and makes the window the active one once it shows,
// with the keyboard focus where the window put it, wherever the system would show a window of
// these flags inactive. Runs once the native window exists, before it is first mapped.
void adjustNativeWindow(QWidget &window);

// Where the window system draws no frame around the window, the window draws its own, with its
// caption and close box only. Called once, on the titled window before its controls are made;
// returns the room the frame takes around the client area (none where the system draws it).
QMargins addOwnFrame(QWidget &window);

// Sets on the window's font how the system is to draw it, before any text is fitted to it: the
// fitting then measures the glyphs that are drawn.
void prepareFont(QWidget &window);

// Has screen readers speak the notification's accessible name now, wherever the focus is.
void announce(QWidget &notice);

// Called on the button with the focus just before its caption changes, which the announcement
// then says. Qt 6.4's AT-SPI bridge sends a name change without the new name, which Orca cannot
// speak and logs as bad content; there the button is given a new accessible object, of which
// Orca, following the old one, takes no notice. Elsewhere nothing is needed.
void beforeFocusedCaptionChanges(QWidget &button);

// Asked once Qt has given up starting, to tell a missing display from a broken Qt: the platforms
// of display servers Qt picks from when QT_QPA_PLATFORM names none (none on Windows, whose windows
// need no server), and whether the server the environment names for one of them answers.
QByteArrayList defaultDisplayPlatforms();
bool displayServerAnswers(const QByteArray &platformName);

// Loads, on a thread of its own while Qt starts, what the window needs first and Qt loads only
// when the window asks for it (on Linux, the system's font configuration), so that it is ready
// by then. wait() (or the end of the object) waits for it.
class EarlyLoad
{
public:
    EarlyLoad();
    ~EarlyLoad();
    EarlyLoad(const EarlyLoad &) = delete;
    EarlyLoad &operator=(const EarlyLoad &) = delete;

    void wait();

private:
    std::thread m_loading;
};

} // namespace platform
