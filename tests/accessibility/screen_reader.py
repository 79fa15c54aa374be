# SPDX-License-Identifier: MIT
"""What the screen reader tests share: the program started where the accessibility bus sees
it, its tree searched as a screen reader walks it, the bus's events waited for, and keys
pressed on the X display as a person presses them."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what, file=sys.stderr)
    return condition


def start_program(program, *arguments):
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                       LC_ALL="C.UTF-8")
    environment.pop("WAYLAND_DISPLAY", None)
    return subprocess.Popen([program, *arguments], env=environment)


def find_application(name, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name and application.childCount:
                return application
        time.sleep(0.2)
    return None


def descendants(node):
    for child in node:
        yield child
        yield from descendants(child)


def by_name_and_role(application, name, role):
    return [node for node in descendants(application)
            if node.name == name and node.getRoleName() == role]


def wait_for(condition, seconds=30):
    """Handles the bus's events until the condition holds; False when the time runs out."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if condition():
            return True
        time.sleep(0.02)
    return False


def press(*keys):
    """Presses the keys, xdotool's names, on the window that has the keyboard."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--clearmodifiers", text], check=True)
