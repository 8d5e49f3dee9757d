#!/usr/bin/python3
"""Prints what Orca spoke, as its debug log tells it: each utterance on a
line of its own beginning with "> ", the lines after an utterance's first
with "  ". Only the speech: the log's dumps of objects, which hold their
texts too, are left out.

Usage: orca_speech.py DEBUG_LOG
"""

import re
import sys

# Orca logs "SPEECH OUTPUT: 'TEXT'" and the voice after it, TEXT as it is,
# quotes included, and each line after the first indented by 18 blanks.
UTTERANCE = re.compile(
    r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\{",
    re.MULTILINE | re.DOTALL)

INDENT = 18


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8", errors="replace") as log:
        text = log.read().replace("\r\n", "\n")
    for match in UTTERANCE.finditer(text):
        lines = match.group(1).split("\n")
        print("> " + lines[0])
        for line in lines[1:]:
            print("  " + line[INDENT:])


main()
