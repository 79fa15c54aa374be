#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the window program with its random user (grafolin_window_soak) in a private Xvfb under
openbox, again and again until the time is up: each "Yes" to the close confirmation ends one
run and the next starts, at the next display density and in the other locale. It stops at the
first sanitizer report, crash, failed check or hang (no sign of life for 5 seconds), and prints
the seed and the last 50 events so that the run can be replayed."""

import argparse
import collections
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

DENSITIES = ["1", "1.25", "1.5", "2"]
LOCALES = ["C.UTF-8", "cs_CZ.UTF-8"]
START_ALLOWANCE = 60.0  # the instrumented program's start under a busy machine
SILENCE_LIMIT = 5.0


def start_display():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1200x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            sys.exit("soak-window: Xvfb did not start")
        number += chunk
    os.close(read_end)
    display = ":" + number.decode().strip()
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, DISPLAY=display),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    return display, [manager, server]


def stop(processes):
    for process in processes:
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


# The random user answers the save and print dialogs' questions too, and Qt's file dialog deletes
# and renames what it lists, folders with all they hold: the program runs where every file
# system is read-only but its own folders (a private mount namespace; the user's own where it
# is not root), so that no path it wanders to loses a file.
CONFINE = 'for dir in "$1" "$2"; do mount --bind "$dir" "$dir"; done; ' \
          'mount -o remount,bind,ro / && shift 2 && exec "$@"'


def confined(command, writable):
    unshare = ["unshare", "--mount", "--propagation", "private"]
    if os.geteuid() != 0:
        unshare[1:1] = ["--user", "--map-root-user"]
    return unshare + ["--", "sh", "-c", CONFINE, "sh", *writable, *command]


def check_confinement(workdir, logdir):
    outside = os.path.join(os.path.dirname(workdir), "grafolin-soak-escape")
    probe = subprocess.run(
        confined(["sh", "-c", 'touch "$0/probe" && ! touch "$1" 2>/dev/null', workdir, outside],
                 [workdir, logdir]), stderr=subprocess.PIPE, text=True)
    if os.path.exists(outside):
        os.remove(outside)
    if probe.returncode != 0:
        sys.exit("soak-window: cannot keep the program to its own folders (unshare --mount): "
                 + probe.stderr.strip())


class Soak:
    def __init__(self, arguments):
        self.arguments = arguments
        self.events = collections.deque(maxlen=50)
        self.event_count = 0
        self.runs = 0
        self.states = collections.Counter()
        self.warnings = collections.Counter()

    def environment(self, display, workdir, run_seed, seconds, density, locale_name):
        environment = dict(os.environ)
        environment.update({
            "DISPLAY": display,
            # The save and print dialogs propose files in the home folder: what the user saves
            # or prints to a file stays in the run's scratch folder.
            "HOME": workdir,
            "QT_QPA_PLATFORM": "xcb",
            "QT_SCALE_FACTOR": density,
            "LC_ALL": locale_name,
            "GRAFOLIN_SOAK_SEED": str(run_seed),
            "GRAFOLIN_SOAK_SECONDS": str(seconds),
            "ASAN_OPTIONS": "detect_leaks=1:halt_on_error=1:exitcode=23:handle_abort=1",
            "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
            # Traced through every frame, so that the suppressions can name a library's caller.
            "LSAN_OPTIONS": f"suppressions={self.arguments.suppressions}:print_suppressions=0"
                            ":fast_unwind_on_malloc=0",
        })
        environment.pop("SESSION_MANAGER", None)
        return environment

    # Told after the summary, and the cause last of all, so that a log cut to its end shows it.
    def fail(self, why, run_seed, stderr_path):
        self.summary()
        sys.stdout.flush()
        print("The last 50 events:", file=sys.stderr)
        for event in self.events:
            print("  " + event, file=sys.stderr)
        with open(stderr_path, errors="replace") as errors:
            report = errors.read()
        if report.strip():
            print("The program's standard error (last 6000 characters):", file=sys.stderr)
            print(report[-6000:], file=sys.stderr)
        print(f"\nsoak-window: FAILED in run {self.runs} (seed {self.arguments.seed}, "
              f"run seed {run_seed}): {why}", file=sys.stderr)
        print(f"Replay: make soak-window SOAK_SEED={self.arguments.seed} "
              f"SOAK_SECONDS={self.arguments.seconds}", file=sys.stderr)
        sys.exit(1)

    # One run of the program; returns when it ended well (the user's "Yes", or time up).
    def run(self, display, workdir, logdir, seconds):
        run_seed = self.arguments.seed * 1000003 + self.runs
        density = DENSITIES[self.runs % len(DENSITIES)]
        locale_name = LOCALES[(self.runs // len(DENSITIES)) % len(LOCALES)]
        self.runs += 1
        print(f"run {self.runs}: run seed {run_seed}, density {density}, {locale_name}",
              flush=True)
        stderr_path = os.path.join(logdir, "stderr.txt")
        with open(stderr_path, "w") as stderr:
            program = subprocess.Popen(
                confined([self.arguments.program], [workdir, logdir]), cwd=workdir,
                stdout=subprocess.PIPE, stderr=stderr,
                env=self.environment(display, workdir, run_seed, seconds, density, locale_name))
        try:
            self.watch(program, run_seed, stderr_path)
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()
        self.read_warnings(stderr_path)
        code = program.returncode
        if code < 0:
            self.fail(f"the program died of signal {signal.Signals(-code).name}", run_seed,
                      stderr_path)
        if code != 0:
            self.fail(f"the program ended with status {code} (a sanitizer report?)", run_seed,
                      stderr_path)
        with open(stderr_path, errors="replace") as errors:
            report = errors.read()
        if "Sanitizer" in report or "runtime error:" in report:
            self.fail("a sanitizer report", run_seed, stderr_path)

    def watch(self, program, run_seed, stderr_path):
        stream = program.stdout
        buffer = b""
        last_sign = time.monotonic()
        allowance = START_ALLOWANCE
        while True:
            ready, _, _ = select.select([stream], [], [], 0.5)
            if ready:
                chunk = os.read(stream.fileno(), 65536)
                if not chunk:
                    program.wait()
                    return
                buffer += chunk
                *lines, buffer = buffer.split(b"\n")
                for line in lines:
                    self.take(line.decode(errors="replace"), run_seed, stderr_path)
                last_sign = time.monotonic()
                allowance = SILENCE_LIMIT
            elif time.monotonic() - last_sign > allowance:
                # Where it hangs: the sanitizer prints the stack on SIGABRT (handle_abort).
                program.send_signal(signal.SIGABRT)
                try:
                    program.wait(10)
                except subprocess.TimeoutExpired:
                    pass
                self.fail(f"no sign of life for {allowance:.0f} seconds (a hang)", run_seed,
                          stderr_path)

    def take(self, line, run_seed, stderr_path):
        kind, _, rest = line.partition(" ")
        if kind == "E":
            self.event_count += 1
            self.events.append(f"run {self.runs} #{rest}")
        elif kind == "S":
            self.states[rest] += 1
        elif kind == "FAIL":
            self.fail(rest, run_seed, stderr_path)

    def read_warnings(self, stderr_path):
        with open(stderr_path, errors="replace") as errors:
            for line in errors:
                if line.strip():
                    self.warnings[line.strip()[:120]] += 1

    def summary(self):
        minutes = (time.monotonic() - self.started) / 60
        print(f"\nsoak-window: seed {self.arguments.seed}, {minutes:.1f} minutes, "
              f"{self.event_count} events, {self.runs} runs ({self.runs - 1} restarts)")
        print("States reached (in how many runs):")
        for state, runs in sorted(self.states.items()):
            print(f"  {runs:5d}  {state}")
        if self.warnings:
            print("The program's messages on standard error (how often):")
            for message, count in self.warnings.most_common(20):
                print(f"  {count:5d}  {message}")

    def main(self):
        print(f"soak-window: seed {self.arguments.seed}, {self.arguments.seconds} seconds",
              flush=True)
        for tool in ("Xvfb", "openbox"):
            if not shutil.which(tool):
                sys.exit(f"soak-window: {tool} is not installed (scripts/install-deps.sh)")
        self.started = time.monotonic()
        deadline = self.started + self.arguments.seconds
        workdir = tempfile.mkdtemp(prefix="grafolin-soak-")
        # The program's standard error is kept where its save dialogs do not open: their file
        # lists take Delete and Rename, which the random user presses now and then.
        logdir = tempfile.mkdtemp(prefix="grafolin-soak-log-")
        try:
            check_confinement(workdir, logdir)
        except SystemExit:
            shutil.rmtree(workdir, ignore_errors=True)
            shutil.rmtree(logdir, ignore_errors=True)
            raise
        display, helpers = start_display()
        try:
            while time.monotonic() < deadline - 1:
                self.run(display, workdir, logdir, max(1, int(deadline - time.monotonic())))
        finally:
            stop(helpers)
            shutil.rmtree(workdir, ignore_errors=True)
            shutil.rmtree(logdir, ignore_errors=True)
        self.summary()


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="the grafolin_window_soak build (soak/grafolin)")
    parser.add_argument("--seconds", type=int, default=600)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--suppressions", required=True, help="LeakSanitizer's suppressions")
    arguments = parser.parse_args()
    if arguments.seed is None:
        arguments.seed = int(time.time())
    arguments.program = os.path.abspath(arguments.program)
    arguments.suppressions = os.path.abspath(arguments.suppressions)
    return arguments


if __name__ == "__main__":
    Soak(parse_arguments()).main()
