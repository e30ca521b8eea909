#!/usr/bin/env bash
# Renders the pictures from their sources in src/; run after editing a source, and commit both.
# Needs librsvg2-bin and imagemagick.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT

# The logo has no transparency: 24 bits, flattened on the ground's darkest red.
rsvg-convert -w 144 -h 243 src/logo.svg -o "$tmp/logo.png"
convert "$tmp/logo.png" -background '#2a0407' -alpha remove -alpha off -strip PNG24:logo.png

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

# What the executable carries: the same pictures as uncompressed Netpbm images, shown without
# a decoder.
convert logo.png -depth 8 PPM:logo.ppm
for size in 16 32; do
    convert icon-$size.png -depth 8 -define pam:tupletype=RGB_ALPHA PAM:icon-$size.pam
done
