#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The judge of the screen reader's check, on a log written as Orca 43 writes its debug log: an
# utterance of several lines, the blocks Orca logs between entries, the voice of each utterance
# and bad content; and the judging of a step on the texts.json this build wrote, for the game
# and for the page in a browser (its end read from the page's HTML).
#   orca_speech_test.py TEXTS.json
import contextlib
import io
import os
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts" / "lib"))
import orca_speech  # noqa: E402

LOG = """\
01:35:02.127834 - SPEECH OUTPUT: 'Leitor de tela ativado.'{'established': False}
01:35:02.129000 - SPEECH DISPATCHER: Speaking '<speak>Leitor de tela ativado.</speak>' 
                  ORCA rate 5.0, pitch 5.0, volume 5.0, language pt, punctuation: NONE 
                  SD rate 2, pitch 10, volume 100, language pt-br
01:35:02.477016 - SPEECH OUTPUT: 'notificação A palavra Geomancia
Sair'{'established': False}
KEYBOARD_EVENT:  type=ATSPI_KEY_PRESSED_EVENT
                 event_string=(space)
01:35:02.480000 - SPEECH OUTPUT: 'espaço ' {'established': False}
01:35:02.480500 - SPEECH OUTPUT: 'Começar Avançar >'[{'established': False}]
01:35:02.481000 - SPEECH OUTPUT: ''
01:35:02.482000 - SPEECH DISPATCHER: Speaking '<speak>space</speak>' 
                  ORCA rate 5.0, pitch 5.0, volume 5.0, language en, punctuation: MOST 
01:35:02.490000 - SPEECH: bad content sent to speak(): '[push button | Sair]'
"""


class ReadLog(unittest.TestCase):
    def setUp(self):
        handle, self.path = tempfile.mkstemp()
        with os.fdopen(handle, "w", encoding="utf-8") as log:
            log.write(LOG)

    def tearDown(self):
        os.unlink(self.path)

    def test_utterances_voices_and_bad_content(self):
        utterances, languages, bad = orca_speech.read_log(self.path)
        self.assertEqual(utterances, ["Leitor de tela ativado",
                                      "notificação A palavra Geomancia Sair", "espaço",
                                      "Começar Avançar >"])
        self.assertEqual(languages, ["pt", "en"])
        self.assertEqual(len(bad), 1)


class JudgeStep(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.game = orca_speech.Game()
        cls.page = orca_speech.said(cls.game.pages[0])

    def judged(self, spoken, wanted):
        orca_speech.failures = 0
        with contextlib.redirect_stdout(io.StringIO()):
            orca_speech.judge_step("step", spoken, wanted, self.game)
        return orca_speech.failures

    def test_cases(self):
        cases = [
            ("once, with key echoes", ["espaço", self.page, "tab"], 0),
            ("missing", ["espaço"], 1),
            ("repeated", [self.page, self.page], 1),
            ("in English", [self.page, "Avançar > push button"], 1),
            ("a text of the game out of turn", [self.page, orca_speech.said(self.game.pages[1])], 1),
        ]
        for name, spoken, failures in cases:
            with self.subTest(name):
                self.assertEqual(self.judged(spoken, [self.page]), failures)


class JudgePageStep(JudgeStep):
    """The page's steps: Orca's own words of a page in a browser pass, nothing else does."""

    @classmethod
    def setUpClass(cls):
        html = pathlib.Path(__file__).resolve().parents[2] / "web" / "index.html"
        cls.game = orca_speech.Page(str(html))
        cls.page = orca_speech.plain(cls.game.pages[0])

    def test_end_from_the_html(self):
        self.assertEqual(self.game.end.button, "Jogar de novo")
        self.assertTrue(self.game.end.sentence.startswith("O jogo terminou."))

    def test_cases(self):
        end = orca_speech.plain(self.game.end.sentence)
        cases = [
            ("Orca's own words on a load", ["Chromium quadro", "Carregando. Por favor aguarde",
                                            "Página tem 4 marcos, 1 título", self.page], 0),
            ("the browser in English", [self.page, "alerta Translate this page?"], 1),
            ("the end's sentence out of turn", [self.page, end], 1),
        ]
        for name, spoken, failures in cases:
            with self.subTest(name):
                self.assertEqual(self.judged(spoken, [self.page]), failures)


if __name__ == "__main__":
    os.environ["VADELUME_TEXTS"] = sys.argv.pop(1)
    unittest.main()
