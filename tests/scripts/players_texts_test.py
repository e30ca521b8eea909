#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What the players' texts outside the window promise, where a command can check it: the words
# sha256sum prints, the options the man page names, a figure that two texts repeat, where a
# source build puts the Leia-me, and one name for each thing.
#   players_texts_test.py SOURCE_DIR BUILD_DIR GAME_EXECUTABLE
import os
import re
import subprocess
import sys
import tempfile
import unittest

SOURCE = BUILD = GAME = None
PLAYERS_TEXTS = ["README.md", "assets/readme/README.txt.in", "assets/readme/linux.txt",
                 "assets/readme/windows.txt", "assets/readme/web.txt",
                 "assets/linux/Vadelume.6.in", "assets/linux/app.metainfo.xml.in",
                 "assets/linux/package-description.txt", "assets/releases.txt"]


def text_of(path):
    with open(os.path.join(SOURCE, path), encoding="utf-8") as file:
        return file.read()


def joined(text):
    """TEXT with its lines joined, as a sentence reads across them."""
    return re.sub(r"\s+", " ", text)


class PlayersTexts(unittest.TestCase):
    def test_the_readme_gives_the_words_sha256sum_prints(self):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "vadelume.deb"), "w") as file:
                file.write("jogo\n")
            sums = subprocess.run(["sha256sum", "vadelume.deb"], cwd=folder, check=True,
                                  capture_output=True, text=True).stdout
            with open(os.path.join(folder, "SHA256SUMS"), "w") as file:
                file.write(sums)
            # C.UTF-8 is in every Debian; gettext follows LANGUAGE in it, unlike in C.
            words = {}
            for system, environment in [("português", {"LC_ALL": "C.UTF-8", "LANGUAGE": "pt_BR"}),
                                        ("inglês", {"LC_ALL": "C"})]:
                out = subprocess.run(["sha256sum", "-c", "--ignore-missing", "SHA256SUMS"],
                                     cwd=folder, env=dict(os.environ, **environment),
                                     check=True, capture_output=True, text=True).stdout
                words[system] = out.strip().removeprefix("vadelume.deb: ")
        self.assertEqual(words["inglês"], "OK")
        self.assertIn('seguido de "%s" (ou de "%s", num sistema em inglês)'
                      % (words["português"], words["inglês"]), joined(text_of("README.md")))

    def test_every_option_the_man_page_names_reaches_qt(self):
        options = re.findall(r'^\.BI \\-(\w+) "', text_of("assets/linux/Vadelume.6.in"), re.M)
        self.assertIn("platform", options)
        environment = {name: value for name, value in os.environ.items()
                       if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        for option in options:
            with self.subTest(option=option):
                # A value that cannot work: Qt's message names it when Qt took the option.
                game = subprocess.run([GAME, "-" + option, "vadelume-nenhuma"],
                                      env=environment, capture_output=True, text=True,
                                      timeout=60)
                self.assertEqual(game.returncode, 1, game.stderr)
                self.assertIn("vadelume-nenhuma", game.stderr)

    def test_the_readme_gives_the_windows_qt_build_time_the_script_shows(self):
        shown = re.search(r'"(\s*\(cerca de [^"]*núcleos\))"', text_of("scripts/build-windows.sh"))
        self.assertIsNotNone(shown)
        numbers = re.findall(r"\d+", shown.group(1))
        told = re.search(r"leva (cerca de \d+ minutos com \d+ núcleos e de \d+ a \d+ minutos "
                         r"com \d+ núcleos)", joined(text_of("README.md")))
        self.assertIsNotNone(told)
        self.assertEqual(re.findall(r"\d+", told.group(1)), numbers)

    def test_the_readme_says_where_a_source_build_puts_the_leia_me(self):
        self.assertIn("`build/assets/README.txt`", text_of("README.md"))
        self.assertTrue(os.path.isfile(os.path.join(BUILD, "assets", "README.txt")))

    def test_one_name_for_each_thing(self):
        wrong = {
            "the Readme: Leia-me, but as the window names it": r'(?<!"arquivo )\bReadme\b',
            "the close box: the Fechar button": r"caixa de fechar",
            "the space bar": r"(?<!barra de )\b[Ee]spaço\b(?= e (ao |o )?Enter)|\bEspaço\b",
            "the phone's positions: na vertical ou na horizontal": r"em pé|deitad",
            "a touch: vale como um clique": r"vale por um clique",
            "the checksum: soma de verificação SHA-256": r"código de conferência",
        }
        for path in PLAYERS_TEXTS:
            text = joined(text_of(path))
            for thing, pattern in wrong.items():
                with self.subTest(text=path, thing=thing):
                    self.assertEqual(re.findall(pattern, text), [])


if __name__ == "__main__":
    SOURCE, BUILD, GAME = sys.argv[1:4]
    del sys.argv[1:4]
    unittest.main()
