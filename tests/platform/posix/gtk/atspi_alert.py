#!/usr/bin/python3
"""What a screen reader sees of the program's next box, then closes it.

Waits up to TIMEOUT seconds (30) for a window of the application named APP
on the accessibility bus, prints its role, its title, its buttons, the
name of the focused widget and its text (the labels outside its buttons,
in order), leaves it on screen HOLD seconds more (0), then clicks OK
through its accessible action and waits until the window is gone.

Usage: atspi_alert.py APP [TIMEOUT [HOLD]]
Exit status 0 when a box was found and closed, 1 otherwise.
"""

import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing_window(app_name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != app_name:
            continue
        for window in app:
            if window is not None and window.getState().contains(
                    pyatspi.STATE_SHOWING):
                return window
    return None


def inside_button(node):
    parent = node.parent
    while parent is not None:
        if parent.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            return True
        parent = parent.parent
    return False


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def main():
    if len(sys.argv) not in (2, 3, 4):
        fail(__doc__)
    app_name = sys.argv[1]
    timeout = float(sys.argv[2]) if len(sys.argv) > 2 else 30
    hold = float(sys.argv[3]) if len(sys.argv) > 3 else 0
    deadline = time.monotonic() + timeout
    window = None
    while window is None:
        if time.monotonic() > deadline:
            fail("no window of " + app_name)
        time.sleep(0.1)
        window = showing_window(app_name)

    # The whole box is built before it is shown; give the bridge a moment
    # to announce its last children.
    time.sleep(0.3)
    nodes = list(descendants(window))
    buttons = [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    texts = [text_of(n) for n in nodes
             if n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_TEXT)
             and not inside_button(n)]
    focused = [n.name for n in nodes
               if n.getState().contains(pyatspi.STATE_FOCUSED)]
    print("role: " + window.getRoleName())
    print("title: " + window.name)
    print("buttons: " + " ".join(b.name for b in buttons))
    print("focused: " + " ".join(focused))
    print("texts: %d" % len(texts))
    for text in texts:
        print(text)
    sys.stdout.flush()

    time.sleep(hold)
    ok = [b for b in buttons if b.name == "OK"]
    if len(ok) != 1:
        fail("no single OK button")
    action = ok[0].queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "click" not in names:
        fail("OK has no click action: %s" % names)
    action.doAction(names.index("click"))
    deadline = time.monotonic() + 10
    while True:
        try:
            if not window.getState().contains(pyatspi.STATE_SHOWING):
                return
        except Exception:  # the window object is gone with the box
            return
        if time.monotonic() > deadline:
            fail("the box did not close")
        time.sleep(0.05)


main()
