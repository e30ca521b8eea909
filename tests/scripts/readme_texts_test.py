#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The Readmes name the window's buttons and their keys as the window shows them, read from the
# texts.json the build wrote: every caption is named as it reads, and every Alt+key a Readme
# gives is the access key of a caption.
#   readme_texts_test.py TEXTS.json README.md PLAYERS_README
import json
import re
import sys
import unittest

ARGUMENTS = None
CAPTIONS = ["kCaptionStart", "kCaptionRegister", "kCaptionNextPage", "kCaptionExit"]


def access_key(caption):
    """The letter after the caption's &, as Alt+ names it; None without one."""
    found = re.search(r"&(\w)", caption)
    return found.group(1).upper() if found else None


class ReadmeTexts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        texts, front, players = ARGUMENTS
        with open(texts, encoding="utf-8") as file:
            texts = json.load(file)["texts"]
        cls.captions = [texts[name] for name in CAPTIONS]
        cls.readmes = {}
        for path, bold in [(front, "**%s**"), (players, "%s")]:
            with open(path, encoding="utf-8") as file:
                cls.readmes[path] = (file.read(), bold)

    def test_every_button_is_named_as_the_window_shows_it(self):
        for caption in self.captions:
            for path, (text, bold) in self.readmes.items():
                with self.subTest(caption=caption, readme=path):
                    named = bold % caption.replace("&", "")
                    self.assertTrue(named in text, "%s does not name %s" % (path, named))

    def test_every_key_given_is_a_buttons_access_key(self):
        keys = {access_key(caption) for caption in self.captions} - {None}
        for path, (text, _) in self.readmes.items():
            for key in re.findall(r"Alt\+(\w)\b", text):
                with self.subTest(key=key, readme=path):
                    self.assertIn(key, keys)


if __name__ == "__main__":
    ARGUMENTS = sys.argv[1:4]
    del sys.argv[1:4]
    unittest.main()
