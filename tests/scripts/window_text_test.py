#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The OCR judge of the Windows checks, run as they run it, on the texts.json this build wrote:
# what the window shows counts as read, a reading that lost strokes does not, and a name the
# game has no text for fails loudly.
#   window_text_test.py TEXTS.json
import json
import os
import pathlib
import subprocess
import sys
import unittest

JUDGE = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "lib" / "window_text.py"
TEXTS = None


def judge(read, *arguments):
    return subprocess.run([sys.executable, str(JUDGE), *arguments], input=read, text=True,
                          capture_output=True, env=dict(os.environ, VADELUME_TEXTS=TEXTS))


def lose_strokes(text, every):
    """Every `every`th word of four or more letters broken, as by a glyph that lost a stroke."""
    words = text.split(" ")
    long_ones = [i for i, word in enumerate(words) if len(word) >= 4]
    for i in long_ones[::every]:
        words[i] = words[i][:1] + " " + words[i][2:]
    return " ".join(words)


class WindowText(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(TEXTS, encoding="utf-8") as file:
            cls.texts = json.load(file)

    def test_every_text_and_page_as_shown_is_read(self):
        names = sorted(self.texts["texts"])
        names += ["kIntroPages%d" % (i + 1) for i in range(len(self.texts["introPages"]))]
        shown = "\n".join(list(self.texts["texts"].values()) + self.texts["introPages"])
        result = judge(shown.replace("&", ""), "texts", *names)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout.count("  ok: "), len(names), result.stdout)

    def test_half_a_page_fails(self):
        last = self.texts["introPages"][-1]
        cut = last[:len(last) // 2]
        result = judge(cut, "texts", "kIntroPages%d" % len(self.texts["introPages"]))
        self.assertEqual(result.returncode, 1, result.stdout)

    def test_lost_strokes_fail(self):
        for every, passes in [(20, True), (5, False), (1, False)]:
            with self.subTest(every=every):
                read = lose_strokes(self.texts["texts"]["kWelcome"], every)
                result = judge(read, "texts", "kWelcome")
                self.assertEqual(result.returncode == 0, passes, result.stdout)

    def test_the_answer_shown_is_the_figure_named(self):
        for figure in self.texts["figures"]:
            with self.subTest(figure=figure["key"]):
                result = judge(figure["answer"], "answer")
                self.assertEqual(result.returncode, 0, result.stdout)
                self.assertIn("the answer %s (%s)" % (figure["key"], figure["caption"]),
                              result.stdout)

    def test_a_name_without_a_text_fails_loudly(self):
        for name in ["kNoSuchText", "kIntroPages0", "kIntroPages99"]:
            with self.subTest(name=name):
                result = judge("Vadelume", "texts", name)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(name, result.stderr)


if __name__ == "__main__":
    TEXTS = sys.argv.pop(1)
    unittest.main()
