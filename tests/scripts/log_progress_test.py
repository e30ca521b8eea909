#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/lib/log.sh's build progress, fed a build's output as Ninja writes it: the screen reaches
# 100 % when the build does, and a silence near the end says what the build is doing.
#   log_progress_test.py SOURCE_DIR
import os
import queue
import subprocess
import sys
import tempfile
import threading
import unittest

SOURCE = None


class Progress:
    """logged_progress running in bash, its input written by the test and its screen read."""

    def __init__(self, log, quiet_seconds):
        environment = dict(os.environ, LOG_QUIET_SECONDS=str(quiet_seconds))
        self.process = subprocess.Popen(
            ["bash", "-c", 'source scripts/lib/log.sh && logged_progress "$0"', log],
            cwd=SOURCE, env=environment, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            text=True)
        self.lines = queue.Queue()
        self.reader = threading.Thread(target=self.read)
        self.reader.start()

    def read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def write(self, text):
        self.process.stdin.write(text)
        self.process.stdin.flush()

    def steps(self, first, last, total):
        self.write("".join("[%d/%d] Building CXX object %d.o\n" % (n, total, n)
                           for n in range(first, last + 1)))

    def next_line(self):
        """The next line on the screen, waiting for it as long as a slow machine may need."""
        return self.lines.get(timeout=60)

    def finish(self):
        """The rest of the screen, once the input has ended."""
        self.process.stdin.close()
        self.reader.join(60)
        self.process.wait(60)
        self.process.stdout.close()
        return list(iter(self.lines.get_nowait, None))


class LoggedProgress(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.log = os.path.join(folder.name, "build.log")

    def test_the_last_step_shows_100_percent(self):
        # 12 of 13 is 92 %, less than a tenth before the end.
        for total in [13, 26, 10, 1, 3517]:
            with self.subTest(total=total):
                progress = Progress(self.log, 10)
                progress.steps(1, total, total)
                screen = progress.finish()
                self.assertEqual(screen[-1], "  [%d/%d] 100%%" % (total, total))
                self.assertEqual(len(screen), len(set(screen)))

    def test_a_silence_near_the_end_says_the_program_is_being_linked(self):
        progress = Progress(self.log, 0.2)
        # A line cut by the silence is whole in the log.
        progress.steps(1, 24, 26)
        progress.write("[25/26] Linking CXX exec")
        told = ("  [24/26] 92%: faltam os últimos passos, como a montagem final do programa, que "
                "podem levar alguns minutos")
        while (line := progress.next_line()) != told:
            self.assertRegex(line, r"^  \[\d+/26\] \d+%$")
        progress.write("utable app/Vadelume.js\n[26/26] Generating site\n")
        self.assertEqual(progress.finish()[-1], "  [26/26] 100%")
        with open(self.log, encoding="utf-8") as file:
            self.assertIn("[25/26] Linking CXX executable app/Vadelume.js\n", file.read())


if __name__ == "__main__":
    SOURCE = sys.argv.pop(1)
    unittest.main()
