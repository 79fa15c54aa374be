#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Explore mode and the table of values as a screen reader meets them over AT-SPI, driven with
the keys a person presses: explore mode from the picture's menu and with F2, its readouts
heard, the focus given back; the table window read as a table and copied; and a save from
explore mode that is the renderer's picture, without the marker, the focus then back where it
was before exploring.

Run on a private session bus and display (run_screen_reader_test.sh); the arguments are the
grafolin and grafolin-render executables and the clipboard_text helper."""
import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import GLib

from screen_reader import (by_name_and_role, check, descendants, failures, find_application,
                           press, start_program, type_text, wait_for)

DEFAULTS = ("2", "1", "-3", "3")
CAPTION = "Graf 1: y = a·x^n, n = 2, a = 1; x od -3 do 3, y od -9 do 9."
ROWS = [("-3", "9"), ("-2", "4"), ("-1", "1"), ("0", "0"), ("1", "1"), ("2", "4"), ("3", "9")]

spoken = []
focused = []
popups = []


def role_of(event):
    """The source's role, or none when the source is gone by the time its event is handled,
    as a closed window's controls are."""
    try:
        return event.source.getRoleName()
    except GLib.Error:
        return None


def heard(event):
    spoken.append((role_of(event), event.source.description))


def focus_moved(event):
    if event.detail1:
        focused.append((role_of(event), event.source.name))


def menu_shown(event):
    if event.detail1 and role_of(event) == "popup menu":
        popups.append(event.source)


def choose_from_picture_menu(item):
    """Opens the picture's menu with Shift+F10, steps down to the item and takes it."""
    opened = len(popups)
    press("shift+F10")
    if not check(wait_for(lambda: len(popups) > opened), "Shift+F10 opens the picture's menu"):
        return False
    for _ in range(8):
        moves = len(focused)
        press("Down")
        if not wait_for(lambda: len(focused) > moves, 10):
            break
        if focused[-1] == ("menu item", item):
            press("Return")
            return True
    return check(False, "the picture's menu has " + item)


def hears_after_key(key, readout):
    before = len(spoken)
    press(key)
    return check(wait_for(lambda: ("image", readout) in spoken[before:]),
                 f"{key} is heard as {readout!r}, heard {spoken[before:]}")


def has_focus(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def explore(picture, draw):
    draw.queryComponent().grabFocus()
    check(wait_for(lambda: has_focus(draw)), "the Draw button takes the focus")
    for enter in (lambda: choose_from_picture_menu("Prozkoumat graf"), lambda: press("F2")):
        before = len(spoken)
        enter()
        check(wait_for(lambda: ("image", "x = 3; y = 9") in spoken[before:]),
              f"explore mode starts heard at the right end, heard {spoken[before:]}")
        check(picture.name == "Graf, prozkoumávání", "the picture's name in explore mode")
        check(has_focus(picture), "the picture has the keyboard in explore mode")
        hears_after_key("Home", "x = -3; y = 9")
        hears_after_key("End", "x = 3; y = 9")
        press("Escape")
        check(wait_for(lambda: has_focus(draw)), "Esc gives the focus back to the Draw button")
        check(picture.name == "Graf", "the picture's own name after Esc")


def table_window_shown(application):
    return any(window.getState().contains(pyatspi.STATE_SHOWING)
               for window in by_name_and_role(application, "Tabulka hodnot", "dialog"))


def read_table(application, clipboard):
    choose_from_picture_menu("Tabulka hodnot")
    check(wait_for(lambda: table_window_shown(application)), "the table window opens")
    tables = [node for node in descendants(application) if node.getRoleName() == "table"]
    if not check(len(tables) == 1, "one table for the one graph"):
        return
    check(tables[0].name == CAPTION, "the table is named by its graph's caption line")
    table = tables[0].queryTable()
    check(wait_for(lambda: has_focus(tables[0])), "the table has the keyboard")
    check([table.getColumnHeader(c).name for c in range(table.nColumns)] == ["x", "y"],
          "the table's column headers are x and y")
    cells = [(table.getAccessibleAt(r, 0).name, table.getAccessibleAt(r, 1).name)
             for r in range(table.nRows)]
    check(cells == ROWS, f"the table's rows, read {cells}")
    press("ctrl+c")
    expected = "graf\tx\ty\n" + "".join(f"1\t{x}\t{y}\n" for x, y in ROWS)
    copied = []

    def read_clipboard():
        copied[:] = [subprocess.run([clipboard], capture_output=True, text=True,
                                    env=dict(os.environ, QT_QPA_PLATFORM="xcb")).stdout]
        return copied[0] == expected

    check(wait_for(read_clipboard, 20), f"Ctrl+C copies the rows tab-separated, got {copied}")
    press("Escape")
    check(wait_for(lambda: not table_window_shown(application)), "Esc closes the table window")


def save_picture(picture, draw, renderer, folder):
    """Saves while exploring, the marker on the screen at the left end."""
    saved = os.path.join(folder, "graf.png")
    press("F2")
    hears_after_key("Home", "x = -3; y = 9")
    opened = len(focused)
    press("ctrl+s")
    # The dialog opens with the keyboard in its file name's field.
    if not check(wait_for(lambda: any(role == "text" for role, _ in focused[opened:])),
                 "Ctrl+S opens the save dialog"):
        return
    type_text(saved)
    press("Return")
    if not check(wait_for(lambda: os.path.exists(saved)), "the save writes the file"):
        return
    check(wait_for(lambda: picture.name == "Graf"), "the dialog's focus ended explore mode")
    check(wait_for(lambda: has_focus(draw)), "after the dialog the focus is where it was")
    rendered = os.path.join(folder, "rendered.png")
    subprocess.run([renderer, "-o", rendered, *DEFAULTS], check=True,
                   env=dict(os.environ, LC_ALL="C.UTF-8"))
    # ImageMagick's count of the pixels that differ; its status is 0 only for none.
    comparison = subprocess.run(["compare", "-metric", "AE", saved, rendered, "null:"],
                                capture_output=True, text=True)
    check(comparison.returncode == 0,
          f"the save is the renderer's picture, no marker: {comparison.stderr} pixels differ")


def main(program, renderer, clipboard):
    for tool in ("xdotool", "compare"):
        if not shutil.which(tool):
            print(tool, "is not installed (make deps installs it)")
            return 77
    # Registered before the program starts, as the other screen reader test explains.
    pyatspi.Registry.registerEventListener(
        heard, "object:property-change:accessible-description")
    pyatspi.Registry.registerEventListener(focus_moved, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(menu_shown, "object:state-changed:showing")

    window = start_program(program, *DEFAULTS)
    try:
        application = find_application("grafolin")
        if application is None:
            print("FAILED: the program did not appear on the accessibility bus", file=sys.stderr)
            return 1
        pictures = by_name_and_role(application, "Graf", "image")
        draw = by_name_and_role(application, "Kreslení", "push button")
        if not check(len(pictures) == 1 and len(draw) == 1, "the picture and the Draw button"):
            return 1
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Grafolin$",
                        "windowfocus", "--sync"], check=True)
        with tempfile.TemporaryDirectory() as folder:
            # Each step starts where the one before left the window, so a failed one ends the run.
            for step in (lambda: explore(pictures[0], draw[0]),
                         lambda: read_table(application, clipboard),
                         lambda: save_picture(pictures[0], draw[0], renderer, folder)):
                step()
                if failures:
                    break
        print("description changes heard:", spoken)
    finally:
        window.kill()
        window.wait()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
