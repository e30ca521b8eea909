// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QAccessible>
#include <QFont>
#include <QTimer>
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

// Windows draws every window's frame.
QMargins addOwnFrame(QWidget &)
{
    return {};
}

// Windows leaves tool windows out of the taskbar and Alt+Tab unless they ask to be listed. Qt
// shows a tool window without activating it, as for a palette beside a main window; this one is
// the program's only window, so it takes the activation a new program's first window gets, as
// soon as it is shown.
void adjustNativeWindow(QWidget &window)
{
    const auto handle = reinterpret_cast<HWND>(window.winId());
    SetWindowLongPtrW(handle, GWL_EXSTYLE,
                      GetWindowLongPtrW(handle, GWL_EXSTYLE) | WS_EX_APPWINDOW);
    QTimer::singleShot(0, &window, [&window] {
        if (window.isVisible())
            window.activateWindow();
    });
}

// Qt draws a font of the default hinting through GDI at 96 DPI and through DirectWrite once the
// screen is scaled. Its GDI path cuts each glyph out by the metrics GDI reports; where GDI draws a
// glyph from a bitmap the font embeds for small sizes (Wine's Tahoma at 9 and 10 pixels), the
// bitmap may start a pixel left of them, and the stems of i, l and r are lost. Vertical hinting
// asks for DirectWrite at every scale: outlines, at the very size the fitting measured.
void prepareFont(QWidget &window)
{
    QFont font = window.font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    window.setFont(font);
}

// Qt's UI Automation passes on no object being shown, but raises a value change that carries a
// text as a notification event (Windows 10 1709 on), which the screen readers speak.
void announce(QWidget &notice)
{
    QAccessibleValueChangeEvent said(&notice, notice.accessibleName());
    QAccessible::updateAccessibility(&said);
}

// UI Automation passes on name changes of combo boxes only.
void beforeFocusedCaptionChanges(QWidget &) {}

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
