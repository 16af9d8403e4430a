"""Finds the main window and its three unlabelled-by-text controls in the
AT-SPI tree, the way a screen reader reaches them; waits up to 60 s for
the program to show its window."""

import sys
import time

import pyatspi

TITLE = "Marrowvale Download Manager"
# Accessible name and the roles Qt may give the control.
CONTROLS = [
    ("Main menu", {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PUSH_BUTTON_MENU}),
    ("Categories", {pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE}),
    ("Download list", {pyatspi.ROLE_TABLE}),
]


def main_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == TITLE and window.getRole() == pyatspi.ROLE_FRAME:
                return window
    return None


def find(window, name, roles):
    return pyatspi.findDescendant(
        window, lambda each: each is not None and each.name == name and each.getRole() in roles
    )


def main():
    deadline = time.monotonic() + 60
    missing = [name for name, _ in CONTROLS]
    while time.monotonic() < deadline:
        window = main_window()
        if window is not None:
            missing = [name for name, roles in CONTROLS if find(window, name, roles) is None]
            if not missing:
                print("found the window %r and %s" % (TITLE, ", ".join(n for n, _ in CONTROLS)))
                return 0
        time.sleep(0.5)
    window = main_window()
    if window is None:
        print("no window titled %r on the accessibility bus" % TITLE, file=sys.stderr)
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None:
                dump(application, 0)
    else:
        print("in %r, not found: %s" % (TITLE, ", ".join(missing)), file=sys.stderr)
        dump(window, 0)
    return 1


def dump(node, depth):
    if node is None or depth > 12:
        return
    print("%s%s %r" % ("  " * depth, node.getRoleName(), node.name), file=sys.stderr)
    for child in node:
        dump(child, depth + 1)


if __name__ == "__main__":
    sys.exit(main())
