// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QWidget>

#include <windows.h>

namespace platform {

// A fixed tool window: the narrow caption with its close box, and a frame that does not offer
// resizing.
Qt::WindowFlags mainWindowFlags()
{
    return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

// Windows leaves tool windows out of the taskbar and Alt+Tab unless they ask to be listed.
void adjustNativeWindow(QWidget &window)
{
    const auto handle = reinterpret_cast<HWND>(window.winId());
    SetWindowLongPtrW(handle, GWL_EXSTYLE,
                      GetWindowLongPtrW(handle, GWL_EXSTYLE) | WS_EX_APPWINDOW);
}

// Windows draws its windows itself: no display server to miss.
QByteArrayList defaultDisplayPlatforms()
{
    return {};
}

bool displayServerAnswers(const QByteArray &)
{
    return false;
}

// Windows' font database is the system's own and ready at once: nothing to load early.
EarlyLoad::EarlyLoad() = default;
EarlyLoad::~EarlyLoad() = default;
void EarlyLoad::wait() {}

} // namespace platform
