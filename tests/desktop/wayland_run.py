#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs cardtrainer in the Wayland session that wayland_check.sh made: waits for the language
window "Select" on the accessibility bus, chooses English and German, presses OK and then EXIT in
the card window, and checks that the program ends with status 0."""

import subprocess
import sys
import time

import pyatspi

# The same walks over the accessible tree as the by-hand check beside it.
from a11y_tree import application, first, press


def wait_for(what, find, proc, timeout=30.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if proc.poll() is not None:
            sys.exit(f"FAIL: the program ended with status {proc.returncode} before {what} was seen")
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit(f"FAIL: not seen within {timeout:.0f} s: {what}")


def showing(acc):
    return acc is not None and acc.getState().contains(pyatspi.STATE_SHOWING)


def main():
    proc = subprocess.Popen([sys.argv[1]], stderr=subprocess.PIPE, text=True)
    try:
        app = wait_for("the application 'cardtrainer' on the accessibility bus", lambda: application("cardtrainer"), proc)
        select = wait_for("the window 'Select' shown", lambda: (lambda w: w if showing(w) else None)(first(app, None, "Select")), proc)
        print("ok   the language window 'Select' is shown on Wayland")
        for combo, language in (("Language You Speak", "English"), ("Language To Learn", "German")):
            wait_for(combo, lambda n=combo: first(select, "text", n), proc).queryEditableText().setTextContents(language)
        press(wait_for("OK", lambda: first(select, "push button", "OK"), proc))
        card = wait_for("the card window 'Vocarta Demo!' shown", lambda: (lambda w: w if showing(w) else None)(first(app, None, "Vocarta Demo!")), proc)
        print("ok   OK opens the card window")
        press(wait_for("EXIT", lambda: first(card, "push button", "EXIT"), proc))
        try:
            status = proc.wait(timeout=20)
        except subprocess.TimeoutExpired:
            sys.exit("FAIL: the program still runs 20 s after EXIT")
        errors = proc.stderr.read()
        if status != 0:
            sys.exit(f"FAIL: EXIT ended the program with status {status}; it printed:\n{errors}")
        print("ok   EXIT ends the program with status 0")
        return 0
    finally:
        if proc.poll() is None:
            proc.terminate()
            proc.wait()


if __name__ == "__main__":
    sys.exit(main())
