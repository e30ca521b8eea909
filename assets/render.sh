#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the pictures from their sources in src/; run after editing a source, and commit both.
# Needs librsvg2-bin, imagemagick, g++ and qt6-base-dev. Rendering again gives the same bytes.
# The window's pictures are kept rendered, as binary files (.gitattributes), rather than made by
# every build: the 1x logo is Qt's own smooth scaling, which a build for Windows could only run
# with a Qt for the build machine besides, every build would need librsvg2-bin and ImageMagick
# (today only the Windows installer's pictures do), and each clean build would take this
# script's time again, about 4 seconds.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT

# The logo has no transparency: 24 bits, flattened on the ground's darkest red.
flatten=(-background '#2a0407' -alpha remove -alpha off)
rsvg-convert -w 144 -h 243 src/logo.svg -o "$tmp/logo.png"
convert "$tmp/logo.png" "${flatten[@]}" -strip PNG24:logo.png

# The window icon: 16 colours at 32 and 16 pixels, and the same pair as a Windows icon.
rsvg-convert -w 32 -h 32 src/icon.svg -o "$tmp/icon-32.png"
rsvg-convert -w 16 -h 16 src/icon-16.svg -o "$tmp/icon-16.png"
for size in 16 32; do
    convert "$tmp/icon-$size.png" -strip -colors 16 PNG8:icon-$size.png
done
convert icon-16.png icon-32.png -colors 16 Vadelume.ico

# The desktop theme's larger sizes come from the same drawing.
mkdir -p hicolor
for size in 48 64 128; do
    rsvg-convert -w $size -h $size src/icon.svg -o "$tmp/icon-$size.png"
    convert "$tmp/icon-$size.png" -strip hicolor/icon-$size.png
done

# What the executable carries: the logo at the size it is shown (148 x 247 at 1x) as PPM, which
# Qt reads without decoding, and the window icon at 16 and 32 pixels as PNG, for its alpha
# channel, each for the device pixel ratios desktops use, named by the ratio in percent. At 1x
# the logo is the picture above as the window used to stretch it, and the icon is the 16-colour
# pair. The PNG files carry no time stamp, so that rendering again gives the same bytes.
stamp_free=(-strip -define 'png:exclude-chunks=date,time')
mkdir -p scaled
read -ra qt_flags < <(pkg-config --cflags --libs Qt6Gui)
g++ -std=c++17 -fPIC src/smooth-scale.cpp -o "$tmp/smooth-scale" "${qt_flags[@]}"
"$tmp/smooth-scale" logo.png scaled/logo-100.ppm 148 247
for size in 16 32; do convert icon-$size.png "${stamp_free[@]}" PNG32:scaled/icon-$size-100.png; done
for percent in 125 150 200 300; do
    across=$(( (148 * percent + 50) / 100 )) down=$(( (247 * percent + 50) / 100 ))
    rsvg-convert -w $across -h $down src/logo.svg -o "$tmp/logo.png"
    convert "$tmp/logo.png" "${flatten[@]}" -depth 8 PPM:scaled/logo-$percent.ppm
    for size in 16 32; do
        pixels=$(( size * percent / 100 )) source=src/icon.svg
        [ "$pixels" -gt 24 ] || source=src/icon-16.svg # the simpler drawing reads better small
        rsvg-convert -w $pixels -h $pixels $source -o "$tmp/icon.png"
        convert "$tmp/icon.png" "${stamp_free[@]}" PNG32:scaled/icon-$size-$percent.png
    done
done
