#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The window as a screen reader meets it over AT-SPI: names and roles of the controls, and
what is announced when "Kreslení" is pressed through the accessibility interface.

Run on a private session bus and display (run_screen_reader_test.sh); the argument is the
grafolin executable."""
import sys

import pyatspi
from gi.repository import GLib

from screen_reader import by_name_and_role, check, failures, find_application, start_program

GRAPH = "Poslední graf: y = a·x^n, n = 2, a = 1; x od -3 do 3, y od -9 do 9."


def main(program):
    # The description is read back from the event's source as a screen reader does, while the
    # events are handled. The listener is registered before the program starts: a program asks
    # the registry which events have listeners as it starts, and learns of later ones only when
    # it gets round to the registry's signal, which on a loaded machine may be after the Draw.
    spoken = []

    def heard(event):
        spoken.append((event.source.getRoleName(), event.source.description))
        if (event.source.getRoleName() != "image" and event.source.description == GRAPH):
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(
        heard, "object:property-change:accessible-description")

    window = start_program(program)
    try:
        application = find_application("grafolin")
        if application is None:
            print("FAILED: the program did not appear on the accessibility bus", file=sys.stderr)
            return 1
        check(len(by_name_and_role(application, "Grafolin", "frame")) == 1,
              "the main window is a frame named Grafolin")
        pictures = by_name_and_role(application, "Graf", "image")
        check(len(pictures) == 1, "the picture is an image named Graf")
        if pictures:
            states = pictures[0].getState()
            check(states.contains(pyatspi.STATE_ENABLED), "the picture is enabled")
            check(pictures[0].description == "Graf je prázdný.", "the empty picture's description")
        for name in ("Kreslení", "Mazání", "Konec"):
            check(len(by_name_and_role(application, name, "push button")) == 1, name + " button")
        for name in ("Zadejte n", "Zadejte a", "Xmin", "Xmax"):
            check(len(by_name_and_role(application, name, "text")) == 1, name + " field")
        check(len(by_name_and_role(application, "O programu", "menu item")) == 1,
              "the menu item")

        draw = by_name_and_role(application, "Kreslení", "push button")
        if not draw or not pictures:
            return 1
        action = draw[0].queryAction()
        GLib.idle_add(lambda: action.doAction(0) and False)
        # Stopped by the announcement; the deadline only ends a run in which it never comes.
        GLib.timeout_add_seconds(60, lambda: pyatspi.Registry.stop())
        pyatspi.Registry.start()
        print("description changes heard:", spoken)
        check(pictures[0].description == GRAPH, "the picture describes the new graph")
        check(any(role != "image" and text == GRAPH for role, text in spoken),
              "the new graph is announced where the focus is")
    finally:
        window.kill()
        window.wait()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
