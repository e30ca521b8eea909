# SPDX-License-Identifier: GPL-3.0-or-later
# The one source file that differs from system to system: what the game's window asks of the
# window system beyond Qt's own flags, and what is loaded early while Qt starts; on Linux, with
# the frame the window draws itself where a Wayland compositor draws none.
function(vadelume_add_platform_seam target)
    if(WIN32)
        target_sources(${target} PRIVATE platform_windows.cpp)
    else()
        # X11's Motif hints, set through libxcb, and fontconfig's early start: both libraries
        # Qt already loads. libwayland-client tells whether a Wayland compositor draws frames;
        # Qt's Wayland plugin loads it too.
        find_path(XCB_INCLUDE_DIR xcb/xcb.h REQUIRED)
        find_library(XCB_LIBRARY xcb REQUIRED)
        find_path(WAYLAND_CLIENT_INCLUDE_DIR wayland-client.h REQUIRED)
        find_library(WAYLAND_CLIENT_LIBRARY wayland-client REQUIRED)
        find_package(Fontconfig REQUIRED)
        find_package(Threads REQUIRED)
        target_sources(${target} PRIVATE platform_x11.cpp ownframe.h ownframe.cpp)
        target_include_directories(${target} SYSTEM PRIVATE ${XCB_INCLUDE_DIR}
            ${WAYLAND_CLIENT_INCLUDE_DIR})
        target_link_libraries(${target} PRIVATE ${XCB_LIBRARY} ${WAYLAND_CLIENT_LIBRARY}
            Fontconfig::Fontconfig Threads::Threads)
    endif()
endfunction()
