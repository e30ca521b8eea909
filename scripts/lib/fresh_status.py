#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes, from `apt-cache dumpavail` on standard input, a dpkg status file in which the packages
# of priority "required" are installed, with what they depend on, as on a fresh minimal Debian,
# and the packages named as arguments too, with theirs. apt simulates installs against it.
#   fresh_status.py [PACKAGE...] <available >status
import re
import sys


def field(stanza, name):
    match = re.search(rf"^{name}: (.*(?:\n .*)*)", stanza, re.M)
    return match.group(1).replace("\n", " ") if match else ""


stanzas = {}
providers = {}
for stanza in sys.stdin.read().split("\n\n"):
    name = field(stanza, "Package")
    if not name:
        continue
    stanzas[name] = stanza.strip()
    for provided in field(stanza, "Provides").split(","):
        if provided.strip():
            providers.setdefault(provided.split()[0], name)

installed = set()
todo = [n for n, s in stanzas.items() if field(s, "Priority") == "required"] + sys.argv[1:]
while todo:
    name = todo.pop().split(":")[0]
    name = name if name in stanzas else providers.get(name, "")
    if not name or name in installed:
        continue
    installed.add(name)
    for relation in ("Pre-Depends", "Depends"):
        for choice in filter(None, field(stanzas[name], relation).split(",")):
            # apt takes the first alternative it can; so does this.
            names = [c.split()[0] for c in choice.split("|")]
            todo.append(next((n for n in names if n in stanzas or n in providers), names[0]))

for name in sorted(installed):
    print(stanzas[name].replace("\n", "\nStatus: install ok installed\n", 1) + "\n")
