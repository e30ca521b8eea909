# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2034 # the lists are read by the scripts that source this file
# The Debian packages the game needs to be built, and those its tests need besides.
build_packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libxcb1-dev libwayland-dev
    libfontconfig-dev fonts-dejavu-core)
# The text-fitting tests run over the families Linux desktops ship by default, and any other.
test_packages=(libgtest-dev qt6-base-private-dev fonts-dejavu-core fonts-liberation2 fonts-noto-core
    fonts-cantarell fonts-urw-base35)
# The test of the checks' own library (scripts/lib) runs it with Python.
test_packages+=(python3)
# Those the package checks need: the validators, lintian, hardening-check (devscripts), and
# mingw-w64's windres with the Windows headers.
package_packages=(dpkg-dev fakeroot file desktop-file-utils appstream lintian devscripts
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev)
# The window managers of the common desktops and the tools that drive them under Xvfb.
desktop_packages=(dbus xvfb openbox xfwm4 xfconf metacity kwin-x11 libkf5globalaccel-bin fluxbox x11-utils x11-apps xdotool wmctrl)
# The front page's picture of the game: an X server, a session bus and a window manager that
# draws the frame the window asks for, the keys and the capture.
screenshot_packages=(xvfb dbus metacity x11-utils xdotool imagemagick)
# The benchmarks: an X server and its probe (DAMAGE), callgrind, both kinds of session bus
# (dbus-x11 gives libdbus the autolaunch through X11 that a bare X session has), and fc-list for
# the font count.
bench_packages=(xvfb x11-utils libxcb1-dev libxcb-damage0-dev valgrind dbus dbus-x11 fontconfig)
# The Windows build: mingw-w64's posix-thread compilers, the sources of Qt (through apt-get
# source) and of GoogleTest, NSIS for the installer and the tools that render its pictures; Wine
# to run it all.
windows_packages=(g++-mingw-w64-x86-64-posix dpkg-dev xz-utils googletest nsis librsvg2-bin
    imagemagick)
# The checks read the exe with pefile and icoutils, and the window with tesseract; the
# installer's boxes speak Portuguese, its locale built from the locales package where missing.
wine_packages=(wine64 libwine fonts-wine xvfb openbox xdotool x11-utils imagemagick
    python3-pefile icoutils tesseract-ocr tesseract-ocr-por unzip locales)
# The Wayland check: Qt's Wayland plugin (the .deb recommends it), the compositors of GNOME, KDE
# (with its frame) and Weston, the probe of their globals, the accessibility tree's bus and
# Python bindings, and imagemagick and tesseract to read the screen.
wayland_packages=(qt6-wayland weston mutter kwin-wayland kwin-style-breeze wayland-utils dbus
    at-spi2-core python3-gi gir1.2-atspi-2.0 imagemagick tesseract-ocr tesseract-ocr-por)
# The screen reader's check: Orca, speech-dispatcher with espeak-ng speaking through libao's null
# output (no sound card), the accessibility bus, an X session and its keys, and the locales'
# sources for Portuguese where the system has no such locale.
orca_packages=(orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins
    libao4 espeak-ng at-spi2-core dbus xvfb openbox xdotool x11-utils locales python3)
# The browser's build: Debian's emscripten (with its node) for the model, fontTools with brotli
# for the font's WOFF2 subset of DejaVu Sans, rsvg-convert for the icons, and zip for the release.
web_packages=(emscripten nodejs python3 fonttools python3-brotli fonts-dejavu-core librsvg2-bin
    zip)
# The browser's checks: both browsers, an X server for Firefox's WebGL, curl, and OCR.
web_check_packages=("${web_packages[@]}" chromium firefox-esr xvfb x11-utils curl imagemagick
    tesseract-ocr tesseract-ocr-por)
# The check of the project's own shell scripts.
lint_packages=(shellcheck)
