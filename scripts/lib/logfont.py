#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A dialog font as Windows keeps it in the registry (WindowMetrics' MessageFont): a LOGFONTW for
# FAMILY at 9 points (12 pixels at 96 DPI), regular, printed in hex for
# `reg add ... /t REG_BINARY /d`.
#   logfont.py FAMILY
import struct
import sys

if len(sys.argv) != 2:
    sys.exit("usage: logfont.py FAMILY")
face = sys.argv[1].encode("utf-16-le")
if len(face) > 62:
    sys.exit("a LOGFONTW holds at most 31 characters of the family's name")
# lfHeight (negative: the em), lfWidth, lfEscapement, lfOrientation, lfWeight; lfItalic,
# lfUnderline, lfStrikeOut, lfCharSet (1: DEFAULT_CHARSET), lfOutPrecision, lfClipPrecision,
# lfQuality, lfPitchAndFamily; lfFaceName, 32 UTF-16 units ending in zeros.
print((struct.pack("<5l8B", -12, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 0, 0)
       + face.ljust(64, b"\0")).hex())
