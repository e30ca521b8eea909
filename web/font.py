#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the page's font: a subset of a TrueType font with only the characters of the given
texts, as WOFF2, and the metrics the page's fitting needs, as JSON.

    font.py FONT.ttf TEXTS.txt OUT.woff2 OUT.json

The JSON holds the font's units per em and each character's advance in those units; the page
lays its text out without kerning or ligatures, so that advances alone say how wide a line is.
"""
import json
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def main():
    source, texts_file, woff2, metrics_file = sys.argv[1:]
    with open(texts_file, encoding="utf-8") as texts:
        characters = sorted(set(texts.read()) - {"\r", "\n"} | {" "})
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = []  # no kerning, no ligatures: the fitting counts advances only
    options.name_IDs = [0, 1, 2, 13, 14]  # the copyright and the licence go with every copy
    options.hinting = False
    font = TTFont(source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(characters))
    subsetter.subset(font)
    font.flavor = "woff2"
    font.save(woff2)

    cmap = font.getBestCmap()
    advances = font["hmtx"].metrics
    missing = [c for c in characters if ord(c) not in cmap]
    if missing:
        sys.exit("font.py: the font lacks " + " ".join(missing))
    metrics = {
        "unitsPerEm": font["head"].unitsPerEm,
        "advances": {c: advances[cmap[ord(c)]][0] for c in characters},
    }
    with open(metrics_file, "w", encoding="utf-8") as out:
        json.dump(metrics, out, ensure_ascii=False)


if __name__ == "__main__":
    main()
