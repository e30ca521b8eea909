#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Judges what OCR read off a window (on standard input) against the texts the window should
# show. A word counts as read when its letters appear in the OCR's letters, spaces, line breaks
# and accents aside (OCR drops accents of sharp text too): a glyph that lost a stroke ("C ique")
# breaks the word, and the word is missing.
#   window_text.py texts NAME...      the game's texts by their names in game/texts.h (kWelcome,
#                                     kIntroPages1 for the first page, ...)
#   window_text.py answer             the answer to a draw, whichever figure it was: its caption
#                                     and reading, and the reading on its own, nearly word for word
#   window_text.py words TEXT...      words given on the command line
#   window_text.py only TEXT...       those words and no other, as a message box of that text
#                                     and its buttons shows them (OCR's stray marks aside)
# Prints what was read and what is missing; the exit status is 0 when enough was read. The texts
# come from the texts.json that the build writes from the game's own constants.
import json
import os
import pathlib
import re
import sys
import unicodedata

ROOT = pathlib.Path(__file__).resolve().parents[2]
# OCR misreads a word now and then even in sharp text; a lost stroke loses most of them.
ENOUGH = 0.9
# The reading is the answer itself: all but a word or two in twenty.
READING = 0.95
SHORTEST = 3  # shorter words are found anywhere by chance


def letters(text):
    text = unicodedata.normalize("NFD", text).lower()
    return "".join(c for c in text if c.isalnum() and not unicodedata.combining(c))


def words(text):
    return [w for w in (letters(w) for w in re.split(r"\s+", text)) if len(w) >= SHORTEST]


def texts_file():
    """The texts the build wrote (texts.json): $VADELUME_TEXTS, else the newest build folder's."""
    if os.environ.get("VADELUME_TEXTS"):
        return pathlib.Path(os.environ["VADELUME_TEXTS"])
    built = sorted(ROOT.glob("build*/texts.json"), key=lambda path: path.stat().st_mtime)
    if not built:
        sys.exit("no texts.json in a build folder: build the game first "
                 "(cmake --workflow --preset tests) or name one in VADELUME_TEXTS")
    return built[-1]


def load_texts():
    with open(texts_file(), encoding="utf-8") as file:
        return json.load(file)


def game_text(texts, name):
    page = re.fullmatch(r"kIntroPages(\d+)", name)  # kIntroPages1: the first page
    if page:
        pages = texts["introPages"]
        if not 1 <= int(page.group(1)) <= len(pages):
            sys.exit("no text %s: the game has %d pages" % (name, len(pages)))
        return pages[int(page.group(1)) - 1]
    if name not in texts["texts"]:
        sys.exit("no text %s among the game's texts" % name)
    return texts["texts"][name].replace("&", "")  # a caption's & marks its access key


def figures(texts=None):
    """Each figure's key, caption and reading, as (key, caption, reading)."""
    for figure in (load_texts() if texts is None else texts)["figures"]:
        yield figure["key"], figure["caption"], figure["reading"]


def misread(read, word):
    """Whether OCR's READ is WORD, or WORD with one letter lost, added or changed (a path's
    backslash read as an i)."""
    if abs(len(read) - len(word)) > 1:
        return False
    if len(read) == len(word):
        return sum(a != b for a, b in zip(read, word)) <= 1
    short, long = sorted((read, word), key=len)
    return any(long[:i] + long[i + 1:] == short for i in range(len(long)))


def judge(expected, read, what, enough=ENOUGH):
    wanted = words(expected)
    missing = [w for w in wanted if w not in read]
    share = 1 - len(missing) / max(1, len(wanted))
    good = share >= enough
    print("  %s: %s, %d of %d words read%s" % (
        "ok" if good else "FAIL", what, len(wanted) - len(missing), len(wanted),
        "" if not missing else " (missing: %s)" % " ".join(missing[:12])))
    return good


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    raw = sys.stdin.read()
    read = letters(raw)
    mode, names = sys.argv[1], sys.argv[2:]
    if mode == "texts":
        texts = load_texts()
        return all([judge(game_text(texts, n), read, n) for n in names])
    if mode == "words":
        return judge(" ".join(names), read, " ".join(names))
    if mode == "only":
        wanted = " ".join(names)
        others = [w for w in words(raw) if not any(misread(w, e) for e in words(wanted))]
        print("  %s: no other words%s" % ("FAIL" if others else "ok",
                                          " (read: %s)" % " ".join(others[:12]) if others else ""))
        return judge(wanted, read, wanted) and not others
    if mode == "answer":
        def share_read(figure):
            wanted = words(figure[1] + " " + figure[2])
            return sum(w in read for w in wanted) / len(wanted)
        best = max(figures(load_texts()), key=share_read)
        return all([judge(best[1] + " " + best[2], read, "the answer %s (%s)" % (best[0], best[1])),
                    judge(best[2], read, "its reading, at least %d %%" % (READING * 100), READING)])
    sys.exit("unknown mode " + mode)


if __name__ == "__main__":
    sys.exit(0 if main() else 1)
