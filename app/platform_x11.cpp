// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include "ownframe.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <fontconfig/fontconfig.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// Wayland compositors that draw their clients' frames say so by offering the decoration
// protocol (KWin does); GNOME's and Weston's offer none. Qt draws its own frame for them, which
// always offers maximising and minimising, so the game draws its own instead.
bool compositorDrawsFrames()
{
    wl_display *display = wl_display_connect(nullptr); // the compositor Qt has connected to
    if (!display)
        return false;
    bool offered = false;
    static const wl_registry_listener listener{
        [](void *data, wl_registry *, std::uint32_t, const char *interface, std::uint32_t) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
                *static_cast<bool *>(data) = true;
        },
        [](void *, wl_registry *, std::uint32_t) {},
    };
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}

bool drawsOwnFrame()
{
    static const bool own = QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
                            !compositorDrawsFrames();
    return own;
}

} // namespace

// A normal window: window managers keep utility windows out of the taskbar and Alt+Tab.
Qt::WindowFlags mainWindowFlags()
{
    if (drawsOwnFrame())
        return Qt::Window | Qt::FramelessWindowHint;
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

QMargins addOwnFrame(QWidget &window)
{
    if (!drawsOwnFrame())
        return {};
    return (new OwnFrame(window))->margins();
}

namespace {

// The Motif hints, as window managers read them: flags, functions, decorations, input mode and
// status, each 32 bits.
constexpr std::uint32_t kHintsFunctions = 1U << 0;
constexpr std::uint32_t kHintsDecorations = 1U << 1;
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kFunctionClose = 1U << 5;
constexpr std::uint32_t kDecorationBorder = 1U << 1;
constexpr std::uint32_t kDecorationTitle = 1U << 3;

} // namespace

// Qt always offers the resize function and a resize handle, which some managers act on even for
// a window of fixed size (fluxbox maximises it): offer moving and closing only. The manager
// itself gives a new normal window the focus.
void adjustNativeWindow(QWidget &window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || QGuiApplication::platformName() != QLatin1String("xcb"))
        return; // Wayland, or no window system at all
    constexpr char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    if (!atom)
        return;
    const std::array<std::uint32_t, 5> hints{kHintsFunctions | kHintsDecorations,
                                             kFunctionMove | kFunctionClose,
                                             kDecorationBorder | kDecorationTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), atom->atom,
                        atom->atom, 32, std::uint32_t(hints.size()), hints.data());
    std::free(atom);
    xcb_flush(connection);
}

// Orca presents a notification whenever it is shown.
void announce(QWidget &notice)
{
    QAccessibleEvent shown(&notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void beforeFocusedCaptionChanges(QWidget &button)
{
    if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&button))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
}

QByteArrayList defaultDisplayPlatforms()
{
    return {"xcb", "wayland"};
}

bool displayServerAnswers(const QByteArray &platformName)
{
    if (platformName == "xcb") {
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr); // the one DISPLAY names
        const bool answers = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        return answers;
    }
    // A Wayland compositor listens on a socket that WAYLAND_DISPLAY names, by default
    // "wayland-0", in XDG_RUNTIME_DIR unless the name is a whole path.
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty())
        path = "wayland-0";
    if (!path.startsWith('/')) {
        const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
        if (runtimeDir.isEmpty())
            return false;
        path = runtimeDir + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers =
        ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

// Fontconfig's settings, which Qt follows, already say how to draw the desktop's fonts.
void prepareFont(QWidget &) {}

// Reading fontconfig's configuration is most of filling Qt's font database, which the window's
// first step needs; fontconfig may be initialised from any thread, and Qt's own call then finds
// the work done. bench/run.sh times the game without it, round by round beside the game: on a
// busy machine the first frame came about 6 % later without it, in each of the three ways of
// meeting the session bus (docs/benchmarks.md).
EarlyLoad::EarlyLoad()
    : m_loading([] { FcInit(); })
{}

EarlyLoad::~EarlyLoad()
{
    wait();
}

void EarlyLoad::wait()
{
    if (m_loading.joinable())
        m_loading.join();
}

} // namespace platform
