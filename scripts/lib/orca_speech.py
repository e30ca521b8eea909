#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the game by keys alone, as a blind player does, while Orca runs, and judges what Orca
# spoke from its debug log: at each step the words that must be spoken, each once, nothing else
# of the game's, nothing in English, and no bad content sent to speech.
#   orca_speech.py count LOG          how many utterances LOG holds so far
#   orca_speech.py ready LOG          Orca has said, in Portuguese, that it runs
#   orca_speech.py play LOG FROM      the game started after utterance FROM: plays it to Sair
# The texts come from the build's texts.json (window_text.py says where it is found).
import re
import subprocess
import sys
import time

import window_text  # noqa: E402  (beside this file)

SECONDS = 20     # for each step to be spoken
START_SECONDS = 40  # for the game to start and Orca to present its window
MARKS = 8

# Orca's own words, in Portuguese: the roles it names and the keys it echoes.
FRAME, BUTTON, NOTICE = "quadro", "botão de apertar", "notificação"
KEY_ECHOES = {"tab", "espaço", "shift da esquerda"}
ORCA_STARTED = "Leitor de tela ativado"
# What Orca 43 says in English, for the roles and keys above, when its translation is missing.
ENGLISH = ("push button", "frame", "notification", "space", "left shift", "filler",
           "screen reader on")

ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ")
SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*)' ?\[?\{[^{}]*\}\]?\s*$", re.S)  # the voice, or a list of voices
LANGUAGE = re.compile(r"ORCA rate [^\n]*, language (\S+),")

failures = 0


def ok(what):
    print("  ok: " + what)


def fail(what):
    global failures
    failures += 1
    print("  FAIL: " + what)


def plain(text):
    """Spaces and line breaks as one space, without the full stop Orca ends a phrase with."""
    return " ".join(text.split()).removesuffix(".")


def read_log(path):
    """Orca's log as (utterances, languages, bad content lines)."""
    with open(path, encoding="utf-8", errors="replace") as log:
        lines = log.read().split("\n")
    utterances, languages, bad = [], [], []
    i = 0
    while i < len(lines):
        line = ENTRY.sub("", lines[i], count=1)
        i += 1
        if "bad content sent to speak()" in line:
            bad.append(line.strip())
        if line.startswith("SPEECH DISPATCHER: Speaking"):
            # The voice settings follow on the entry's next lines.
            while i < len(lines) and not ENTRY.match(lines[i]):
                found = LANGUAGE.search(lines[i])
                if found:
                    languages.append(found.group(1))
                i += 1
            continue
        if not line.startswith("SPEECH OUTPUT: '"):
            continue
        # A text of several lines goes on until the voice's settings close it.
        entry = line
        while not SPOKEN.match(entry) and i < len(lines) and not ENTRY.match(lines[i]):
            entry += "\n" + lines[i]
            i += 1
        spoken = SPOKEN.match(entry)
        if spoken:
            text = plain(spoken.group(1))
        else:  # logged without a voice
            text = plain(entry[len("SPEECH OUTPUT: '"):].rstrip().removesuffix("'"))
        if text:
            utterances.append(text)
    return utterances, languages, bad


def utterances_of(path):
    return read_log(path)[0]


def said(*parts):
    """A notification as Orca speaks it: its role, then what the game announced at once."""
    return plain(" ".join((NOTICE,) + parts))


def button(caption):
    return plain("%s %s" % (caption.replace("&", ""), BUTTON))


def key(name):
    return ["xdotool", "key", "--clearmodifiers", name]


class Game:
    def __init__(self):
        self.texts = window_text.load_texts()
        named = self.texts["texts"]
        self.caption = lambda name: named[name].replace("&", "")
        self.named = named
        self.pages = self.texts["introPages"]
        self.answers = {f["key"]: f["answer"] for f in self.texts["figures"]}
        # Every long text the game can say: none may be spoken but where a step expects it.
        self.long_texts = [named["kWelcome"], named["kPrompt"]] + self.pages + \
            list(self.answers.values())

    def steps(self):
        """(name, key, expected utterances, or a function of the step's utterances)."""
        n = self.named
        c = self.caption
        yield ("the start", None, [plain("%s %s" % (n["kWindowCaption"], FRAME)),
                                  plain(n["kWindowDescription"]), said(n["kWelcome"]),
                                  button(c("kCaptionStart"))])
        yield ("Tab to Avançar", "Tab", [button(c("kCaptionNextPage"))])
        yield ("page 1", "space", [said(self.pages[0])])
        yield ("page 2", "space", [said(self.pages[1])])
        yield ("page 3, Avançar now Sair", "space", [said(self.pages[2], c("kCaptionExit"))])
        yield ("Shift+Tab to Começar", "shift+Tab", [button(c("kCaptionStart"))])
        yield ("Começar: the prompt, Começar now Registrar", "space",
               [said(n["kPrompt"], c("kCaptionRegister"))])
        for mark in range(1, MARKS):
            yield ("mark %d, which changes nothing" % mark, "space", ["espaço"])
        yield ("mark %d: the answer, Registrar now Começar" % MARKS, "space", self.answer)
        yield ("review, the current line", "KP_Up", [plain(n["kTitleAnswer"])])
        yield ("review, the next line", "KP_Prior", self.reviewed)
        yield ("Tab to Sair", "Tab", [button(c("kCaptionExit"))])

    def answer(self, spoken):
        """The answer's announcement, whichever figure the draw gave."""
        for key_, answer in self.answers.items():
            expected = said(self.named["kTitleAnswer"], answer, self.caption("kCaptionStart"))
            if expected in spoken:
                return key_, [expected]
        return None, [said(self.named["kTitleAnswer"], "(uma das respostas)",
                           self.caption("kCaptionStart"))]


    def reviewed(self, spoken):
        for key_, answer in self.answers.items():
            expected = plain("%s %s" % (self.named["kLogoName"], answer))
            if expected in spoken:
                return key_, [expected]
        return None, [plain("%s (uma das respostas)" % self.named["kLogoName"])]


def expected_of(game, expected, spoken):
    if callable(expected):
        return expected(spoken)[1]
    return expected


def wait_spoken(path, start, game, expected, seconds):
    deadline = time.monotonic() + seconds
    while True:
        spoken = utterances_of(path)[start:]
        wanted = expected_of(game, expected, spoken)
        if all(w in spoken for w in wanted):
            return True
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)


def judge_step(name, spoken, wanted, game):
    """Each wanted utterance once, no other text of the game's, nothing unknown or English."""
    good = True
    for utterance in wanted:
        count = spoken.count(utterance)
        if count != 1:
            fail("%s: %r spoken %d times" % (name, utterance[:70], count))
            good = False
    for utterance in spoken:
        if utterance in wanted:
            continue
        if utterance.strip() in KEY_ECHOES:
            continue
        lowered = utterance.lower()
        english = [word for word in ENGLISH if re.search(r"\b%s\b" % word, lowered)]
        if english:
            fail("%s: spoken in English (%s): %r" % (name, ", ".join(english), utterance[:70]))
        elif any(plain(text) in utterance for text in game.long_texts):
            fail("%s: a text of the game spoken out of turn: %r" % (name, utterance[:70]))
        else:
            fail("%s: spoken, but not expected: %r" % (name, utterance[:70]))
        good = False
    if good:
        ok("%s: %s" % (name, " | ".join(w[:60] for w in wanted)))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    command, path = sys.argv[1], sys.argv[2]
    if command == "count":
        print(len(utterances_of(path)))
        return True
    if command == "ready":
        return ORCA_STARTED in utterances_of(path)
    if command == "play":
        return play_and_judge(path, int(sys.argv[3]))
    sys.exit("unknown command " + command)


def play_and_judge(path, start):
    game = Game()
    steps = list(game.steps())
    marks = []
    for name, keys, expected in steps:
        mark = len(utterances_of(path)) if keys else start
        if keys:
            subprocess.run(key(keys), check=True)
        marks.append(mark)
        seconds = SECONDS if keys else START_SECONDS
        if not wait_spoken(path, mark, game, expected, seconds):
            spoken = utterances_of(path)[mark:]
            fail("%s: not all spoken within %d s: %s" % (
                name, seconds, " | ".join(w[:60] for w in expected_of(game, expected, spoken)
                                          if w not in spoken)))
            print("    spoken: %s" % (" | ".join(s[:60] for s in spoken) or "nothing"))
            return False
    # Sair: what follows is the game's end, which the caller checks.
    marks.append(len(utterances_of(path)))
    subprocess.run(key("space"), check=True)
    utterances, languages, bad = read_log(path)
    for (name, _, expected), begin, end in zip(steps, marks, marks[1:]):
        spoken = utterances[begin:end]
        wanted = expected_of(game, expected, spoken)
        if callable(expected):
            figure = expected(spoken)[0]
            name += " (figure %s)" % figure
        judge_step(name, spoken, wanted, game)
    other = sorted(set(languages) - {"pt"})
    if languages and not other:
        ok("every utterance in a Portuguese voice (%d)" % len(languages))
    else:
        fail("voices other than Portuguese: %s" % (other or "no voice at all"))
    if bad:
        fail("Orca was sent bad content %d times: %s" % (len(bad), bad[0][:100]))
    else:
        ok("no bad content sent to speech")
    return failures == 0


if __name__ == "__main__":
    sys.exit(0 if main() else 1)
