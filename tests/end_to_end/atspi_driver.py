#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
"""Uses the running program only through its accessibility interface (AT-SPI), as a screen reader
or a voice control does: finds the controls by their names, presses and toggles them through their
actions, and reads the text box, the checked states and what the pictures show.

    atspi_driver.py check PID   the window's role, the eight cleaning runs and "start"
    atspi_driver.py exit PID    presses "exit"
    atspi_driver.py extents PID FACTS SCALE X Y WIDTH HEIGHT
                                the window's and every control's extents, on the screen and in
                                the window, against the client area X Y WIDTH HEIGHT on the screen
                                and the designed places of the build's facts of the window
                                (window/window_facts.tsv) drawn at SCALE

Prints one line, ok or FAILED, for each check; exits with 1 if any failed.
"""

import pathlib
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# libatspi marks its action-name getter deprecated, yet introspection offers no other.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# How long the program has to show the effect of one action, and to appear at start-up.
DEADLINE = 5.0
START_DEADLINE = 20.0


class Failure(Exception):
    pass


def until(what, condition, deadline=DEADLINE):
    """Asks again until condition gives a true value, and returns it; the program answers actions
    in its own time."""
    end = time.monotonic() + deadline
    while True:
        try:
            value = condition()
        except GLib.Error as error:
            value, seen = None, f" ({error.message})"
        else:
            seen = ""
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(what + seen)
        time.sleep(0.01)


def has(node, state):
    return node.get_state_set().contains(state)


def role(node):
    return node.get_role_name()


class Program:
    # The controls by name, with the role each must have.
    ROLES = {
        "clean": Atspi.Role.PUSH_BUTTON,
        "start": Atspi.Role.PUSH_BUTTON,
        "exit": Atspi.Role.PUSH_BUTTON,
        "Leftroom": Atspi.Role.RADIO_BUTTON,
        "Rightroom": Atspi.Role.RADIO_BUTTON,
        "LAshghal": Atspi.Role.CHECK_BOX,
        "RAshghal": Atspi.Role.CHECK_BOX,
        "What the vacuum did": Atspi.Role.TEXT,
        "Vacuum": Atspi.Role.IMAGE,
        "Rubbish in the left room": Atspi.Role.IMAGE,
        "Rubbish in the right room": Atspi.Role.IMAGE,
    }

    def __init__(self, pid):
        desktop = Atspi.get_desktop(0)
        # Every question goes to the program itself, never to a copy kept from an earlier answer.
        desktop.set_cache_mask(Atspi.Cache.NONE)

        def application():
            for i in range(desktop.get_child_count()):
                node = desktop.get_child_at_index(i)
                if node is not None and node.get_process_id() == pid and node.get_child_count():
                    return node
            return None

        app = until(f"the program (process {pid}) is on the accessibility bus", application,
                    START_DEADLINE)
        self.window = app.get_child_at_index(0)
        self.controls = until("the window holds every control", self._find_controls)

    def _find_controls(self):
        found = {}
        pending = [self.window]
        while pending:
            node = pending.pop()
            for i in range(node.get_child_count()):
                child = node.get_child_at_index(i)
                if self.ROLES.get(child.get_name()) == child.get_role():
                    found[child.get_name()] = child
                pending.append(child)
        return found if len(found) == len(self.ROLES) else None

    def __getitem__(self, name):
        return self.controls[name]

    def act(self, name, action):
        control = self[name]
        names = [Atspi.Action.get_action_name(control, i)
                 for i in range(Atspi.Action.get_n_actions(control))]
        if action not in names:
            raise Failure(f'"{name}" offers the actions {names}, not {action}')
        Atspi.Action.do_action(control, names.index(action))

    def press(self, name):
        # Press is an animated click: the button shows pressed at once and clicks a moment later,
        # as it comes up again.
        self.act(name, "Press")
        until(f'"{name}" comes up again after its press',
              lambda: not has(self[name], Atspi.StateType.PRESSED))

    def checked(self, name):
        return has(self[name], Atspi.StateType.CHECKED)

    def shown(self, name):
        return has(self[name], Atspi.StateType.SHOWING)

    def vacuum_room(self):
        return {"In the left room": "left", "In the right room": "right"}.get(
            self["Vacuum"].get_description())

    def text(self):
        box = self["What the vacuum did"]
        return Atspi.Text.get_text(box, 0, Atspi.Text.get_character_count(box))

    CHOICES = ("Leftroom", "Rightroom", "LAshghal", "RAshghal")

    def clear(self):
        return [name for name in self.CHOICES if self.checked(name)] == []

    def start(self):
        self.press("start")
        if not self.clear():
            raise Failure('"start" left checked: ' + ", ".join(
                name for name in self.CHOICES if self.checked(name)))

    def choose_room(self, room):
        # Toggle selects a room choice that is clear, as a click on it does.
        name = {"left": "Leftroom", "right": "Rightroom"}[room]
        self.act(name, "Toggle")
        until(f'choosing "{name}" puts the vacuum in the {room} room',
              lambda: self.checked(name) and self.vacuum_room() == room)

    def mark(self, room):
        name = {"left": "LAshghal", "right": "RAshghal"}[room]
        self.act(name, "Toggle")
        until(f'ticking "{name}" shows rubbish in the {room} room',
              lambda: self.checked(name) and self.shown(f"Rubbish in the {room} room"))


HERE = pathlib.Path(__file__).resolve().parent


def cleaning_runs():
    """The eight runs of tests/data/cleaning_runs.txt, in its order: the vacuum's room, rubbish in
    the left and in the right room, what "clean" writes, and the room the vacuum ends in."""
    runs = []
    for line in (HERE.parent / "data" / "cleaning_runs.txt").read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            room, left, right, log, end = line.split()
            runs.append((room, left == "yes", right == "yes", "" if log == "-" else log, end))
    if len(runs) != 8:
        raise SystemExit(f"tests/data/cleaning_runs.txt holds {len(runs)} runs, not eight")
    return runs


def designed_places(facts):
    """The designed place of every control and picture that shows at start-up, by the name a
    screen reader finds it by, in the client area, as the build's facts of the window give it:
    left, top, width, height. The vacuum starts in the right room, wherever the definition puts
    it."""
    places, rooms = {}, {}
    for line in pathlib.Path(facts).read_text().splitlines():
        kind, *fields = line.split("\t")
        if kind == "control":
            name = fields[3] or fields[2]  # its accessible name, or else its caption
            if name and fields[8] == "yes":
                places[name] = tuple(int(v) for v in fields[4:8])
        elif kind == "room":
            rooms[fields[0]] = int(fields[1])
    places["Vacuum"] = (rooms["right"],) + places["Vacuum"][1:]
    return places


def find_by_name(window, name):
    pending = [window]
    while pending:
        node = pending.pop()
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child.get_name() == name:
                return child
            pending.append(child)
    return None


def extents(program, report, facts, scale, client):
    """The extents a screen reader reads, on the screen and in the window, are where the window
    and each control are drawn: the designed places at the scale, a pixel either way for
    rounding."""
    x, y, width, height = client

    def near(seen, expected):
        return all(abs(a - b) <= 1 for a, b in zip(seen, expected))

    def read(node, kind):
        box = Atspi.Component.get_extents(node, kind)
        return box.x, box.y, box.width, box.height

    places = {"the window": (program.window, (0, 0, width, height))}
    for name, (left, top, w, h) in designed_places(facts).items():
        edges = [round(v * scale) for v in (left, top, left + w, top + h)]
        places[f'"{name}"'] = (find_by_name(program.window, name),
                               (edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1]))
    for what, (node, (left, top, w, h)) in places.items():
        if node is None:
            report(f"{what} is found", False)
            continue
        on_screen = read(node, Atspi.CoordType.SCREEN)
        in_window = read(node, Atspi.CoordType.WINDOW)
        report(f"{what} at scale {scale} is on the screen where it is drawn",
               near(on_screen, (x + left, y + top, w, h)),
               f" (it reports {on_screen}, drawn at {(x + left, y + top, w, h)})")
        # Workaround for Qt 6.4's AT-SPI bridge: it adds the window's place on the screen to a
        # size in the window's coordinates, whatever the scale; their places are right, and their
        # sizes are the ones on the screen. Only the places are compared; the sizes can be too when
        # a later bridge gives them in the window's coordinates.
        report(f"{what} at scale {scale} is in the window where it is drawn",
               near(in_window[:2], (left, top)),
               f" (it reports {in_window[:2]}, drawn at {(left, top)})")


class Report:
    def __init__(self):
        self.failed = False

    def __call__(self, what, passed, seen=""):
        print(f"ok: {what}" if passed else f"FAILED: {what}{seen}", flush=True)
        self.failed |= not passed


def cleaning_run(program, report, start_room, left, right, written, end_room):
    rubbish = {(True, True): "both rooms", (True, False): "the left room",
               (False, True): "the right room", (False, False): "neither room"}[(left, right)]
    what = f'vacuum in the {start_room} room, rubbish in {rubbish}: "clean" writes "{written}"'
    try:
        program.start()
        program.choose_room(start_room)
        for room, marked in (("left", left), ("right", right)):
            if marked:
                program.mark(room)
        program.press("clean")
    except Failure as failure:
        report(what, False, f" (setting up: {failure})")
        return
    text, room = program.text(), program.vacuum_room()
    rubbish_left = [side for side in ("left", "right") if program.shown(f"Rubbish in the {side} room")]
    report(f"{what}, ends in the {end_room} room and leaves no rubbish",
           text == written and room == end_room and not rubbish_left,
           f' (it wrote "{text}", ends in the {room} room, rubbish left in {rubbish_left})')


def start_clears(program, report):
    what = '"start" clears both marks and both room choices, hides the rubbish, and leaves the ' \
           'vacuum and the text box as they were'
    try:
        program.start()
        program.choose_room("left")
        program.mark("left")
        program.mark("right")
        before = program.vacuum_room(), program.text()
        program.press("start")
    except Failure as failure:
        report(what, False, f" (setting up: {failure})")
        return
    checked = [name for name in program.CHOICES if program.checked(name)]
    shown = [side for side in ("left", "right") if program.shown(f"Rubbish in the {side} room")]
    after = program.vacuum_room(), program.text()
    report(what, not checked and not shown and after == before,
           f" (still checked: {checked}, rubbish shown in {shown}, vacuum and text {before} "
           f"before and {after} after)")


def main():
    command, pid = sys.argv[1], int(sys.argv[2])
    report = Report()
    try:
        program = Program(pid)
    except Failure as failure:
        report("the program's controls are found by their names", False, f" ({failure})")
        return 1
    if command == "check":
        report("the window is a frame", role(program.window) == "frame",
               f" (it is a {role(program.window)})")
        for run in cleaning_runs():
            cleaning_run(program, report, *run)
        start_clears(program, report)
    elif command == "extents":
        extents(program, report, sys.argv[3], float(sys.argv[4]), [int(v) for v in sys.argv[5:9]])
    elif command == "exit":
        # The press ends the program, so nothing waits for the button to come up again.
        program.act("exit", "Press")
    else:
        raise SystemExit(f"unknown command {command}")
    return 1 if report.failed else 0


if __name__ == "__main__":
    sys.exit(main())
