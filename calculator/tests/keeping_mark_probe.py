#!/usr/bin/python3
"""Reads the calculator's lasting mark through the accessibility bus, as a
screen reader finds it: the button named "Not kept" beside the keys, whose
description says why Memory and the tape are not kept. With two calculators
running, the mark of either counts.

    keeping_mark_probe.py shown TEXT   waits until the mark shows and its
                                       description holds TEXT
    keeping_mark_probe.py gone         waits until no mark shows

Exit codes: 0 as expected, 1 not within the time, 2 the calculator never
showed up on the bus.
"""

import sys
import time

import pyatspi

from atspi_driver import APP_NAME, WINDOW_TITLE, children, describe, find_window, say

MARK_NAME = "Not kept"
WAIT_SECONDS = 30


def windows():
    """Every calculator window on the bus."""
    found = []
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app.name == APP_NAME:
            found.extend(w for w in children(app) if w.name == WINDOW_TITLE)
    return found


def showing_mark():
    try:
        for window in windows():
            for child in children(window):
                if (child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name == MARK_NAME
                        and child.getState().contains(pyatspi.STATE_SHOWING)):
                    return child
    except Exception as error:  # a calculator left the bus meanwhile
        say(f"(retrying after {error})")
    return None


def main():
    mode = sys.argv[1]
    text = sys.argv[2] if len(sys.argv) > 2 else ""
    window = find_window()
    if window is None:
        return 2
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        mark = showing_mark()
        if mode == "shown" and mark is not None and text in mark.description:
            say(f"the mark shows: {mark.description!r}")
            return 0
        if mode == "gone" and mark is None:
            say("no mark shows")
            return 0
        time.sleep(0.1)
    say(f"FAIL: the mark is not {mode}\n" + "\n".join(describe(window)))
    return 1


if __name__ == "__main__":
    sys.exit(main())
