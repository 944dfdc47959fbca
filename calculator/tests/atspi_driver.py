#!/usr/bin/python3
"""Drives the running calculator through the accessibility bus (AT-SPI), as a
screen reader or a switch-access tool would: finds its window, presses keys
by their accessible "Press" action, reads a register's accessible name, and
ends the calculator with "Exit".

    atspi_driver.py KEYS ACCUM_NAME_END [START_ALERT [ALERT_KEYS ALERT]]

KEYS are accessible names of buttons, comma-separated ("1,0,0,Add,7,Subtract");
after them the display labelled "Accum" must be named ending in ACCUM_NAME_END
(", plus 93"); then "Exit" is pressed. With START_ALERT, an alert of that
name (the note below Entry) must show before the first key; with ALERT_KEYS,
those keys are pressed after the Accum check and an alert named ALERT must
show then, as a screen reader finds the note.

Exit codes: 0 passed, 1 failed, 2 the calculator never showed up on the bus
(the environment, not the calculator: the caller may try once more).
"""

import sys
import time

import pyatspi

APP_NAME = "pennaru"
WINDOW_TITLE = "Pennaru - BCD Class Demo"
FIND_SECONDS = 30
UPDATE_SECONDS = 10


def say(text):
    print(f"atspi_driver: {text}", flush=True)


def children(node):
    found = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            found.append(child)
    return found


def describe(node, depth=0):
    """The tree below node, one accessible a line, for failure output."""
    lines = [f"{'  ' * depth}{node.getRoleName()} {node.name!r}"]
    for child in children(node):
        lines.extend(describe(child, depth + 1))
    return lines


def find_window():
    """The calculator's dialog, once the calculator has registered with the
    bus and shows its window; None after FIND_SECONDS."""
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + FIND_SECONDS
    while time.monotonic() < deadline:
        try:
            for app in children(desktop):
                if app.name != APP_NAME:
                    continue
                for window in children(app):
                    if window.name == WINDOW_TITLE:
                        return window
        except Exception as error:  # an application left the bus meanwhile
            say(f"(retrying after {error})")
        time.sleep(0.2)
    say("applications on the bus: "
        + ", ".join(repr(app.name) for app in children(desktop)))
    return None


def button(window, name):
    for child in children(window):
        if child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name == name:
            return child
    raise LookupError(f"no button named {name!r}")


def press(node):
    """Presses the button and waits until it is up again. The button shows as
    pressed for a moment and sends its command when it comes up; a second
    press of the same button while it is still down would be lost."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = names.index("Press") if "Press" in names else 0
    if not action.doAction(index):
        raise RuntimeError(f"the action {names[index]!r} of {node.name!r} failed")
    deadline = time.monotonic() + UPDATE_SECONDS
    while node.getState().contains(pyatspi.STATE_PRESSED):
        if time.monotonic() > deadline:
            raise RuntimeError(f"{node.name!r} stayed pressed")
        time.sleep(0.02)


def showing_alert(node, name, depth=0):
    """An alert named `name` that shows, in the tree below node, or None."""
    if (node.getRole() == pyatspi.ROLE_ALERT and node.name == name
            and node.getState().contains(pyatspi.STATE_SHOWING)):
        return node
    if depth >= 3:
        return None
    for child in children(node):
        found = showing_alert(child, name, depth + 1)
        if found is not None:
            return found
    return None


def expect_alert(app, name):
    """Waits until the application shows an alert named `name`."""
    deadline = time.monotonic() + UPDATE_SECONDS
    while showing_alert(app, name) is None:
        if time.monotonic() > deadline:
            raise LookupError(f"no alert named {name!r} shows\n"
                              + "\n".join(describe(app)))
        time.sleep(0.1)
    say(f"the alert {name!r} shows")


def labelled_by(window, label_text):
    """The control the label with this text (blanks aside) names."""
    for child in children(window):
        if child.getRole() != pyatspi.ROLE_LABEL or child.name.strip() != label_text:
            continue
        for relation in child.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
                return relation.getTarget(0)
    raise LookupError(f"no label {label_text!r} naming a control")


def main():
    keys = sys.argv[1].split(",")
    want_end = sys.argv[2]
    start_alert = sys.argv[3] if len(sys.argv) > 3 else ""
    alert_keys = sys.argv[4].split(",") if len(sys.argv) > 5 else []
    alert = sys.argv[5] if len(sys.argv) > 5 else ""

    window = find_window()
    if window is None:
        say(f"the window {WINDOW_TITLE!r} of {APP_NAME!r} did not appear on the bus")
        return 2
    say(f"found {WINDOW_TITLE!r}")
    try:
        app = window.getApplication()
        if start_alert:
            expect_alert(app, start_alert)
        accum = labelled_by(window, "Accum")
        for key in keys:
            press(button(window, key))
            say(f"pressed {key!r}")
        deadline = time.monotonic() + UPDATE_SECONDS
        while not accum.name.endswith(want_end) and time.monotonic() < deadline:
            time.sleep(0.1)
        say(f"Accum is named {accum.name!r}")
        if not accum.name.endswith(want_end):
            say(f"FAIL: expected a name ending in {want_end!r}")
            return 1
        for key in alert_keys:
            press(button(window, key))
        if alert:
            say(f"pressed {','.join(alert_keys)!r}")
            expect_alert(app, alert)
        press(button(window, "Exit"))
        say("pressed 'Exit'")
    except Exception as error:
        say(f"FAIL: {error}")
        say("the window as the bus shows it:\n" + "\n".join(describe(window)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
