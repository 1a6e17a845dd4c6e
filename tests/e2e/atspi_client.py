#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running game through AT-SPI as a screen reader does and plays its
first puzzle through AT-SPI alone: press actions on the dots, the answer written
through the text interface, press on the next-puzzle button.

usage: atspi_client.py WORK_DIR QT_VERSION

Checks the names, roles, actions and states of the controls at the start, after
the figure is complete and after the right answer, and that nothing readable
gives the answer away before it is revealed. Writes each tree it read to
WORK_DIR/tree-*.txt. Exits 1 with a message at the first check that fails."""

import sys
import warnings
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)
WORK, QT_VERSION = sys.argv[1], tuple(int(x) for x in sys.argv[2].split(".")[:2])
ANSWER = "casa"
# Before Qt 6.8 the moments are told by a notification that comes to show.
NOTIFIES = QT_VERSION < (6, 8)
S = Atspi.StateType
R = Atspi.Role


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, seconds=10):
    end = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"waited {seconds} s for {what}")
        time.sleep(0.1)


def children(acc):
    try:
        return [acc.get_child_at_index(i) for i in range(acc.get_child_count())]
    except gi.repository.GLib.Error:
        return []


def walk(acc):
    yield acc
    for child in children(acc):
        if child is not None:
            yield from walk(child)


def states(acc):
    return acc.get_state_set()


def has(acc, state):
    return states(acc).contains(state)


def actions(acc):
    iface = acc.get_action_iface()
    if iface is None:
        return []
    return [Atspi.Action.get_action_name(iface, i) for i in range(Atspi.Action.get_n_actions(iface))]


def press(acc):
    names = actions(acc)
    check("Press" in names, f"{describe(acc)} has no Press action (actions {names})")
    Atspi.Action.do_action(acc.get_action_iface(), names.index("Press"))


# The interfaces' methods are called through their own classes: newer
# bindings (Debian 13) give Accessible methods of the same names.
def text_of(acc):
    iface = acc.get_text_iface()
    return Atspi.Text.get_text(iface, 0, -1) if iface is not None else ""


def describe(acc):
    flags = [n for n, s in (("showing", S.SHOWING), ("enabled", S.ENABLED), ("focused", S.FOCUSED),
                            ("focusable", S.FOCUSABLE), ("checked", S.CHECKED)) if has(acc, s)]
    return (f"[{acc.get_role_name()} | {acc.get_name()!r}] desc={acc.get_description()!r} "
            f"text={text_of(acc)[:30]!r} actions={actions(acc)} {','.join(flags)}")


def dump(app, name):
    with open(f"{WORK}/tree-{name}.txt", "w", encoding="utf-8") as out:
        def rec(acc, depth):
            out.write("  " * depth + describe(acc) + "\n")
            for child in children(acc):
                rec(child, depth + 1)
        rec(app, 0)


def find_app():
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app is not None and app.get_name() == "plimbora":
            return app
    return None


def frames(app):
    return [c for c in children(app) if c.get_role() == R.FRAME]


def window(app):
    found = [f for f in frames(app) if has(f, S.SHOWING)]
    return found[0] if len(found) == 1 else None


def controls(win):
    """The named controls and the dots of a window."""
    found = {"dots": {}, "all": list(walk(win))}
    for acc in found["all"]:
        role, name = acc.get_role(), acc.get_name()
        if role == R.PUSH_BUTTON and name.isdigit():
            found["dots"][int(name)] = acc
        elif role == R.PUSH_BUTTON:
            found[name] = acc
        elif role in (R.TEXT, R.ENTRY):
            found["answer box"] = acc
        elif role == R.IMAGE:
            found["picture"] = acc
    return found


def notified(win):
    """The name of the notification showing, if one is."""
    for acc in walk(win):
        if acc.get_role() == R.NOTIFICATION and has(acc, S.SHOWING):
            return acc.get_name()
    return None


def nothing_gives_away(win, moment):
    for acc in walk(win):
        for what, value in (("name", acc.get_name()), ("description", acc.get_description()),
                            ("text", text_of(acc))):
            check(ANSWER not in (value or "").lower(),
                  f"{moment}: the answer can be read in the {what} of {describe(acc)}")


def check_common(win, found, moment, joined):
    check(win.get_name() == "crescendo", f"{moment}: the window is named {win.get_name()!r}")
    # Only the window is a frame: the side panel and the answer panel are panels.
    inner_frames = [a for a in found["all"][1:] if a.get_role() == R.FRAME]
    check(not inner_frames, f"{moment}: frames inside the window: {[describe(a) for a in inner_frames]}")
    panels = [a for a in found["all"] if a.get_role() == R.PANEL]
    check(len(panels) >= 2, f"{moment}: the side panel and the answer panel are not panels")
    for name in ("Do la soluzione", "Cancella", "Un'altra figura", "Sbircia il disegno"):
        check(name in found, f"{moment}: no push button named {name!r}")
        check("Press" in actions(found[name]), f"{moment}: {name!r} cannot be pressed")
    box = found.get("answer box")
    check(box is not None, f"{moment}: no answer box")
    check(box.get_name() == "Il nome dell'oggetto è ...", f"{moment}: the answer box is named {box.get_name()!r}")
    labels = [r for r in box.get_relation_set() if r.get_relation_type() == Atspi.RelationType.LABELLED_BY]
    check(labels and labels[0].get_target(0).get_name() == "Il nome dell'oggetto è ...",
          f"{moment}: the answer box is not labelled by its prompt")
    dots = found["dots"]
    check(sorted(dots) == list(range(13)), f"{moment}: dot buttons {sorted(dots)}, not 0 to 12")
    for number, dot in dots.items():
        check(actions(dot) == ["Press"], f"{moment}: dot {number} has actions {actions(dot)}")
        check(has(dot, S.CHECKED) == (number in joined),
              f"{moment}: dot {number} {'is' if has(dot, S.CHECKED) else 'is not'} checked (joined: {sorted(joined)})")
        check(has(dot, S.ENABLED) == (number >= 2), f"{moment}: dot {number} enabled is {has(dot, S.ENABLED)}")
        check(has(dot, S.SHOWING), f"{moment}: dot {number} is not showing")
    check("picture" in found, f"{moment}: no image for the reveal picture")


def main():
    app = wait_for("the game on the accessibility bus", find_app, 20)
    app.set_cache_mask(Atspi.Cache.NONE)
    win = wait_for("one frame showing, named crescendo",
                   lambda: (w := window(app)) and w.get_name() == "crescendo" and w, 20)

    # --- at the start
    found = controls(win)
    dump(app, "1-start")
    check_common(win, found, "at the start", {0, 1})
    check(has(found["Do la soluzione"], S.FOCUSED), "at the start: the answer button has not the focus")
    for hidden in ("Un'altra figura", "Sbircia il disegno"):
        check(not has(found[hidden], S.SHOWING), f"at the start: {hidden!r} is showing")
    picture = found["picture"]
    check(not has(picture, S.SHOWING) and not has(picture, S.VISIBLE),
          f"at the start: the hidden picture reports it shows: {describe(picture)}")
    check(picture.get_name() == "", f"at the start: the hidden picture is named {picture.get_name()!r}")
    nothing_gives_away(win, "at the start")
    check(notified(win) is None, f"at the start: a notification says {notified(win)!r}")

    # --- the dots through their press actions: two steps, a wrong dot, then all
    dots = found["dots"]
    for number in (2, 3):
        press(dots[number])
        wait_for(f"dot {number} checked", lambda n=number: has(dots[n], S.CHECKED), 5)
    press(dots[8])
    wait_for("the wrong dot 8 to restart the board",
             lambda: not has(dots[2], S.CHECKED) and not has(dots[3], S.CHECKED), 5)
    check(not has(dots[8], S.CHECKED), "the wrong dot 8 is checked")
    for number in range(2, 13):
        press(dots[number])
        wait_for(f"dot {number} checked", lambda n=number: has(dots[n], S.CHECKED), 5)

    # --- the figure complete
    box = found["answer box"]
    wait_for("the focus in the answer box", lambda: has(box, S.FOCUSED), 5)
    check(has(box, S.SHOWING), "after completion: the answer box is not showing")
    check(has(found["Sbircia il disegno"], S.SHOWING), "after completion: the peek button is not showing")
    if NOTIFIES:
        check(notified(win) == "Figura completa", f"after completion: the notification says {notified(win)!r}")
    found = controls(win)
    dump(app, "2-complete")
    check_common(win, found, "after completion", set(range(13)))
    check(not has(found["picture"], S.SHOWING), "after completion: the picture is showing")
    nothing_gives_away(win, "after completion")

    # --- the answer, written through the text interface
    Atspi.EditableText.set_text_contents(box.get_editable_text_iface(), ANSWER)
    picture = found["picture"]
    wait_for("the picture to show", lambda: has(picture, S.SHOWING), 5)
    check(picture.get_name() == ANSWER, f"after the answer: the picture is named {picture.get_name()!r}")
    wait_for("the next-puzzle button to show", lambda: has(found["Un'altra figura"], S.SHOWING), 5)
    if NOTIFIES:
        wait_for("the notification of the right answer", lambda: notified(win) == f"Risposta giusta: {ANSWER}", 5)
    dump(app, "3-revealed")
    check_common(win, controls(win), "after the answer", set(range(13)))

    # --- on to another puzzle by the next-puzzle button's press action (one
    # press in eleven draws nothing and leaves the window as it is)
    for _ in range(8):
        press(found["Un'altra figura"])
        try:
            wait_for("the first window to go", lambda: not has(win, S.SHOWING), 3)
            break
        except Failure:
            continue
    other = wait_for("another puzzle's window", lambda: window(app), 5)
    check(other.get_name() in ("crescendo", "decrescendo"), f"the next window is named {other.get_name()!r}")
    check(not has(win, S.SHOWING), "the first window is still showing after the next-puzzle button")
    print("atspi: all checks passed")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"atspi: FAILED: {failure}")
        sys.exit(1)
