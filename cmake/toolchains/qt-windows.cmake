# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows presets' toolchain: the toolchain of the Qt for Windows in VADELUME_QT_WINDOWS
# (scripts/build-windows.sh builds it once and names it), which chains to mingw-w64's. Stops at
# once, naming the variable, when that Qt is not given or not there.
if(NOT VADELUME_QT_WINDOWS)
    set(VADELUME_QT_WINDOWS "$ENV{VADELUME_QT_WINDOWS}")
endif()
set(qt_toolchain "${VADELUME_QT_WINDOWS}/lib/cmake/Qt6/qt.toolchain.cmake")
if(VADELUME_QT_WINDOWS STREQUAL "")
    message(FATAL_ERROR "VADELUME_QT_WINDOWS is not set: it must name the folder of Qt for "
        "Windows. scripts/build-windows.sh builds that Qt once, sets the variable and runs this "
        "preset.")
elseif(NOT EXISTS "${qt_toolchain}")
    message(FATAL_ERROR "VADELUME_QT_WINDOWS names ${VADELUME_QT_WINDOWS}, which holds no Qt for "
        "Windows (no ${qt_toolchain}).")
endif()
set(VADELUME_QT_WINDOWS "${VADELUME_QT_WINDOWS}" CACHE PATH "The folder of Qt for Windows")
# The compiler checks read this file again in projects of their own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VADELUME_QT_WINDOWS)
include("${qt_toolchain}")
