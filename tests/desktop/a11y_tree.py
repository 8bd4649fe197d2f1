#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks cardtrainer as a screen reader sees it, through AT-SPI (python3-pyatspi).

Starts the program, chooses English and German in the language window, presses OK and NEXT WORD
through the controls' accessible actions, prints the accessible trees of both windows, and checks
that NEXT WORD, the word label named with its word and the speed slider are there and that the
word label's name changes with the next NEXT WORD. What a screen reader says for a new card comes
from a notification, which announce_qttest and orca_speaks_the_card check. Run it by hand to
read the trees:

    bash tests/desktop/with_accessibility_bus.sh /usr/bin/python3 tests/desktop/a11y_tree.py build/cardtrainer

Its walks over the tree (application, first, press) also serve wayland_run.py, which the test
program_on_wayland runs.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def wait_for(what, find, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit(f"not found within {timeout:.0f} s: {what}")


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def descendants(acc):
    for child in acc:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def first(acc, role, name=None, prefix=None):
    for a in descendants(acc):
        if role is not None and a.getRoleName() != role:
            continue
        if name is not None and a.name != name:
            continue
        if prefix is not None and not a.name.startswith(prefix):
            continue
        return a
    return None


def press(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    action.doAction(0)


def describe(acc, depth=0):
    states = acc.getState()
    flags = [s for s, f in (("showing", pyatspi.STATE_SHOWING), ("focusable", pyatspi.STATE_FOCUSABLE)) if states.contains(f)]
    line = f"{'  ' * depth}{acc.getRoleName()} '{acc.name}'"
    if acc.description:
        line += f" ({acc.description})"
    try:
        value = acc.queryValue()
        line += f" value={value.currentValue:g} [{value.minimumValue:g}..{value.maximumValue:g}]"
    except NotImplementedError:
        pass
    if flags:
        line += " [" + ", ".join(flags) + "]"
    print(line)
    for child in acc:
        if child is not None:
            describe(child, depth + 1)


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/cardtrainer"
    proc = subprocess.Popen([program])
    try:
        app = wait_for("the application 'cardtrainer'", lambda: application("cardtrainer"))
        select = wait_for("the window 'Select'", lambda: first(app, None, name="Select"))
        print("--- accessible tree of the language window ---")
        describe(select)
        for combo_name, language in (("Language You Speak", "English"), ("Language To Learn", "German")):
            entry = wait_for(combo_name, lambda n=combo_name: first(select, "text", name=n))
            entry.queryEditableText().setTextContents(language)
        press(first(select, "push button", name="OK"))

        card = wait_for("the window 'Vocarta Demo!'", lambda: first(app, None, name="Vocarta Demo!"))
        next_word = wait_for("NEXT WORD", lambda: first(card, "push button", name="NEXT WORD"))
        press(next_word)
        word = wait_for("the word label with its word", lambda: first(card, "label", prefix="Word: "))
        word_name = word.name
        slider = first(card, "slider", name="Speed")

        print("--- accessible tree of the card window after one NEXT WORD ---")
        describe(card)

        # The next word reaches a listening screen reader as a name change of the word label.
        heard = []

        def listener(event):
            if event.source is not None and event.source.name.startswith("Word"):
                heard.append(str(event.any_data))

        pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
        press(next_word)
        context = GLib.MainContext.default()
        deadline = time.monotonic() + 5
        while not heard and time.monotonic() < deadline:
            context.iteration(False)
            time.sleep(0.05)
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")

        print("--- found ---")
        print(f"NEXT WORD: {next_word.getRoleName()} '{next_word.name}'")
        print(f"word label: {word.getRoleName()} '{word_name}'")
        print(f"slider: {slider.getRoleName() if slider else None} '{slider.name if slider else ''}'")
        print(f"name change heard after the next NEXT WORD: {heard}")
        ok = slider is not None and word_name == "Word: WER" and bool(heard)
        exit_button = first(card, "push button", name="EXIT")
        if exit_button is not None:
            press(exit_button)
        return 0 if ok else 1
    finally:
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.terminate()
            proc.wait()


if __name__ == "__main__":
    sys.exit(main())
