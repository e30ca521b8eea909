#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Judges what OCR read off a window (on standard input) against the texts the window should
# show. A word counts as read when its letters appear in the OCR's letters, spaces, line breaks
# and accents aside (OCR drops accents of sharp text too): a glyph that lost a stroke ("C ique")
# breaks the word, and the word is missing.
#   window_text.py texts NAME...      the game's texts named in app/texts.h (kWelcome, ...)
#   window_text.py answer             the answer to a draw, whichever figure it was: its caption
#                                     and reading, and the reading on its own, nearly word for word
#   window_text.py words TEXT...      words given on the command line
# Prints what was read and what is missing; the exit status is 0 when enough was read.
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


def cpp_strings(source, pattern):
    """Concatenated string literals after each match of pattern, in order."""
    found = []
    for match in re.finditer(pattern, source):
        rest = source[match.end():]
        end = rest.find(";")
        literals = re.findall(r'u?8?"((?:[^"\\]|\\.)*)"', rest[:end])
        found.append("".join(literals).replace("\\r", "\r").replace("\\n", "\n"))
    return found


def game_text(name):
    source = (ROOT / "app" / "texts.h").read_text(encoding="utf-8")
    match = re.match(r"(\w+?)(\d*)$", name)
    base, index = match.group(1), match.group(2)
    if index:  # kIntroPages1: the first page
        block = source[source.index(base):]
        block = block[block.index("{") + 1:block.index("};")]
        pages = re.split(r'"\s*,\s*\n', block)
        page = "".join(re.findall(r'u"((?:[^"\\]|\\.)*)"', pages[int(index) - 1]))
        return page.replace("\\r", "\r").replace("\\n", "\n")
    strings = cpp_strings(source, r"\b%s\s*=" % re.escape(base))
    if not strings:
        sys.exit("no text %s in app/texts.h" % name)
    return strings[0].replace("&", "")


def figures():
    source = (ROOT / "oracle" / "catalogue.cpp").read_text(encoding="utf-8")
    for entry in re.finditer(r'\{"([12]{4})",\s*((?:"(?:[^"\\]|\\.)*"\s*,?\s*)+)\}', source):
        parts = re.findall(r'"((?:[^"\\]|\\.)*)"', entry.group(2))
        yield entry.group(1), parts[0], "".join(parts[1:])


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
    read = letters(sys.stdin.read())
    mode, names = sys.argv[1], sys.argv[2:]
    if mode == "texts":
        return all([judge(game_text(n), read, n) for n in names])
    if mode == "words":
        return judge(" ".join(names), read, " ".join(names))
    if mode == "answer":
        best = max(figures(), key=lambda f: sum(w in read for w in words(f[1] + " " + f[2]))
                   / len(words(f[1] + " " + f[2])))
        return all([judge(best[1] + " " + best[2], read, "the answer %s (%s)" % (best[0], best[1])),
                    judge(best[2], read, "its reading, at least %d %%" % (READING * 100), READING)])
    sys.exit("unknown mode " + mode)


if __name__ == "__main__":
    sys.exit(0 if main() else 1)
