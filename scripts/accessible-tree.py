#!/usr/bin/python3
"""What a screen reader finds of the running program over AT-SPI, as any outside client sees it.

    accessible-tree.py check         prints the tree of each window on screen and fails unless
                                     every window is a frame and every control in it has a
                                     name, is shown and is more than a drawing (a filler); any
                                     parts that Qt builds inside a control are listed, not
                                     judged
    accessible-tree.py centre NAME   prints the screen position (x y) of the middle of the
                                     showing object called NAME, for a click
    accessible-tree.py text NAME     prints the text in the showing object called NAME
    accessible-tree.py press NAME    presses the showing object called NAME through its AT-SPI
                                     action (DoAction), as a screen reader does without the mouse
    accessible-tree.py press-when NAME FILE
                                     keeps the showing object called NAME, as a screen reader
                                     keeps what it has found, prints "kept", and once FILE
                                     exists presses it, whatever has become of its window
    accessible-tree.py edit NAME TEXT
                                     puts TEXT in the showing object called NAME through AT-SPI's
                                     EditableText (SetTextContents), as a screen reader may

Each waits up to 20 s for the program to show up on the accessibility bus.
"""
import os
import sys
import time

import pyatspi

APPLICATION = "afairesi"


def application():
    deadline = time.monotonic() + 20
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == APPLICATION:
                return app
        if time.monotonic() > deadline:
            sys.exit(f"accessible-tree: no application '{APPLICATION}' on the accessibility bus")
        time.sleep(0.2)


def showing_windows(app):
    return [w for w in app if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)]


def walk(obj, depth=0):
    yield obj, depth
    for child in obj:
        if child is not None:
            yield from walk(child, depth + 1)


def check(app):
    windows = showing_windows(app)
    faults = []
    if not windows:
        faults.append("no window is showing")
    for window in windows:
        for obj, depth in walk(window):
            role = obj.getRoleName()
            name = obj.name
            states = obj.getState()
            print(f"{'  ' * depth}{role} «{name}»" + (f" ({obj.description})" if obj.description else ""))
            if depth > 1:
                continue
            where = f"{role} «{name}» in «{window.name}»"
            if depth == 0 and obj.getRole() != pyatspi.ROLE_FRAME:
                faults.append(f"window {where} is not a frame")
            if depth == 1 and obj.getRole() == pyatspi.ROLE_FILLER:
                faults.append(f"{where} is a filler, a drawing or a holder")
            if not name.strip():
                faults.append(f"{where} has no name")
            if not states.contains(pyatspi.STATE_VISIBLE):
                faults.append(f"{where} is hidden but in the tree")
    for fault in faults:
        print(f"FAULT: {fault}")
    return 1 if faults else 0


def showing(app, name):
    deadline = time.monotonic() + 20
    while True:
        for window in showing_windows(app):
            for obj, _ in walk(window):
                if obj.name == name and obj.getState().contains(pyatspi.STATE_SHOWING):
                    return obj
        if time.monotonic() > deadline:
            sys.exit(f"accessible-tree: no showing object called «{name}»")
        time.sleep(0.2)


def centre(obj):
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(box.x + box.width // 2, box.y + box.height // 2)
    return 0


def text(obj):
    print(obj.queryText().getText(0, -1))
    return 0


def press(obj):
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        sys.exit(f"accessible-tree: «{obj.name}» has no press action, only {names}")
    action.doAction(names.index("Press"))
    return 0


def press_when(obj, file):
    print("kept", flush=True)
    deadline = time.monotonic() + 60
    while not os.path.exists(file):
        if time.monotonic() > deadline:
            sys.exit(f"accessible-tree: no {file} to press «{obj.name}» upon")
        time.sleep(0.05)
    return press(obj)


def edit(obj, text):
    obj.queryEditableText().setTextContents(text)
    return 0


def main(argv):
    if len(argv) == 2 and argv[1] == "check":
        return check(application())
    if len(argv) == 3 and argv[1] == "centre":
        return centre(showing(application(), argv[2]))
    if len(argv) == 3 and argv[1] == "text":
        return text(showing(application(), argv[2]))
    if len(argv) == 3 and argv[1] == "press":
        return press(showing(application(), argv[2]))
    if len(argv) == 4 and argv[1] == "press-when":
        return press_when(showing(application(), argv[2]), argv[3])
    if len(argv) == 4 and argv[1] == "edit":
        return edit(showing(application(), argv[2]), argv[3])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
