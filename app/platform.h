// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QWidget;

// What the game's window needs from the system it runs on, beyond what Qt says for every system:
// a small, fixed window with its caption and close box only, which the desktop still lists in its
// taskbar and window switcher, since it is the program's only window.
namespace platform {

Qt::WindowFlags mainWindowFlags();

// Finishes the look the flags cannot express. Runs once the native window exists, before it is
// first mapped.
void adjustNativeWindow(QWidget &window);

} // namespace platform
