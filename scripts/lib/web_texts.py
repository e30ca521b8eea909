#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the texts the browser checks compare the page with, from the build's texts.json: the
# captions as the page reads them (without the & of an access key), each page whole, and each
# figure's caption and reading.
#   web_texts.py OUT.json
import json
import sys

import window_text  # beside this file

NAMES = ["kTitleAtStart", "kWelcome", "kPrompt", "kCaptionStart", "kCaptionRegister",
         "kCaptionNextPage", "kCaptionExit"]


def main():
    built = window_text.load_texts()
    texts = {name: window_text.game_text(built, name) for name in NAMES}
    for number, page in enumerate(built["introPages"], 1):
        texts["kIntroPages%d" % number] = page
    figures = {key: [caption, reading] for key, caption, reading in window_text.figures(built)}
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump({"texts": texts, "figures": figures}, out, ensure_ascii=False)


if __name__ == "__main__":
    main()
