#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the game by keys alone, as a blind player does, while Orca runs, and judges what Orca
# spoke from its debug log: at each step the words that must be spoken, each once, nothing else
# of the game's, nothing in English, and no bad content sent to speech.
#   orca_speech.py count LOG          how many utterances LOG holds so far
#   orca_speech.py ready LOG          Orca has said, in Portuguese, that it runs
#   orca_speech.py play LOG FROM      the game started after utterance FROM: plays it to Sair
#   orca_speech.py page LOG FROM HTML the page (the built HTML) opened in Chromium after
#                                     utterance FROM: plays it to Sair and its end
# The texts come from the build's texts.json (window_text.py says where it is found).
import html.parser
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


# What Orca says of its own in a browser: the page loading, its summary, the landmark the focus
# enters, and the window's frame (titled Chromium until the page's title arrives).
PAGE_OWN = re.compile(r"^(Carregando\. Por favor aguarde|Carregamento de .* concluído|"
                      r"Página tem .*|conteúdo principal|(Vadelume|Chromium) quadro)$")


def key(name):
    return ["xdotool", "key", "--clearmodifiers", name]


class Game:
    final_key = "space"  # Sair, which ends the game
    own = None  # what Orca may say of its own besides the keys

    @staticmethod
    def settled(path):
        """Ready for the first key once the start is spoken."""
        return True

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


class EndText(html.parser.HTMLParser):
    """The end state's sentence and its button, as the built page writes them."""

    def __init__(self, path):
        super().__init__()
        self.inside, self.depth, self.sentence, self.button = None, 0, "", ""
        with open(path, encoding="utf-8") as page:
            self.feed(page.read())
        self.sentence, self.button = " ".join(self.sentence.split()), self.button.strip()

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if self.inside:
            self.depth += 1
            if tag == "button" and attrs.get("id") == "de-novo":
                self.inside = "button"
        elif attrs.get("id") == "fim":
            self.inside, self.depth = "sentence", 1

    def handle_endtag(self, tag):
        if self.inside:
            self.depth -= 1
            if self.inside == "button" and tag == "button":
                self.inside = "sentence"
            if self.depth == 0:
                self.inside = None

    def handle_data(self, data):
        if self.inside == "button":
            self.button += data
        elif self.inside == "sentence":
            self.sentence += data


class Page(Game):
    """The game's page in Chromium: its text is the live region, its buttons real buttons."""

    final_key = None
    own = PAGE_OWN

    @staticmethod
    def settled(path):
        """Orca has read the page on its load (its Say All) to the end. A key pressed before
        interrupts that reading and puts the caret back where it stopped, which takes the focus
        from the button the key reached."""
        with open(path, encoding="utf-8", errors="replace") as log:
            return "WEB: textLines complete" in log.read()

    def __init__(self, html_path):
        super().__init__()
        self.end = EndText(html_path)
        self.long_texts.append(self.end.sentence)

    def steps(self):
        n = self.named
        c = self.caption
        yield ("the page loaded", None, [plain(n["kWelcome"])])
        yield ("Tab to the close box, in the game's region", "Tab",
               [plain("região %s" % n["kWindowCaption"]), button(n["kCloseBoxName"])])
        yield ("Tab to Começar", "Tab", [button(c("kCaptionStart"))])
        yield ("Tab to Avançar", "Tab", [button(c("kCaptionNextPage"))])
        for number, page in enumerate(self.pages, 1):
            yield ("page %d" % number, "space", [plain(page)])
        yield ("Shift+Tab to Começar", "shift+Tab", [button(c("kCaptionStart"))])
        yield ("Começar: the prompt", "space", [plain(n["kPrompt"])])
        for mark in range(1, MARKS):
            yield ("mark %d, which changes nothing" % mark, "space", ["espaço"])
        yield ("mark %d: the answer" % MARKS, "space", self.answer)
        yield ("Tab to Sair", "Tab", [button(c("kCaptionExit"))])
        yield ("Sair: the end's sentence and its button", "space",
               [button(self.end.button), plain(self.end.sentence)])
        # Its echo closes the end's step: a repetition of the end would come before it.
        yield ("a Shift after the end, which adds nothing", "shift", ["shift da esquerda"])

    def answer(self, spoken):
        for key_, answer in self.answers.items():
            if plain(answer) in spoken:
                return key_, [plain(answer)]
        return None, ["(uma das respostas)"]


def expected_of(game, expected, spoken):
    if callable(expected):
        return expected(spoken)[1]
    return expected


def wait_spoken(path, start, game, expected, seconds):
    deadline = time.monotonic() + seconds
    while True:
        spoken = utterances_of(path)[start:]
        wanted = expected_of(game, expected, spoken)
        if all(w in spoken for w in wanted) and game.settled(path):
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
        if utterance.strip() in KEY_ECHOES or (game.own and game.own.match(utterance)):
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
        return play_and_judge(path, int(sys.argv[3]), Game())
    if command == "page":
        return play_and_judge(path, int(sys.argv[3]), Page(sys.argv[4]))
    sys.exit("unknown command " + command)


def play_and_judge(path, start, game):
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
    # What follows the last key is the game's end, which the caller checks.
    marks.append(len(utterances_of(path)))
    if game.final_key:
        subprocess.run(key(game.final_key), check=True)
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
