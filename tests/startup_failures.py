#!/usr/bin/env python3
"""The real program where it cannot start: each case says what happened on stderr and ends with
a failure status, never by a signal. Where no display can be reached that is one clear line;
where the toolkit fails for another reason, a line that the window could not be opened comes
first and the toolkit's own words follow; without a Japanese font, one line says so.

    tests/startup_failures.py path/to/tarnim
"""
import os
import subprocess
import sys
import tempfile

from checks import Checks
from xserver import XServer, clean_environment

NO_DISPLAY = "tarnim: cannot open a display; is DISPLAY or WAYLAND_DISPLAY set to a running server?"
NOT_OPENED = "tarnim: the window could not be opened; the toolkit reported:"
NO_FONT = "tarnim: no font that can draw Japanese is installed (install fonts-ipafont-gothic)"


def unused_display():
    """A display number that no X server here answers on."""
    number = 7391
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return f":{number}"


def empty_fontconfig(directory):
    """A fontconfig setup that knows no font at all."""
    path = os.path.join(directory, "fonts.conf")
    with open(path, "w") as file:
        file.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
                   f"<fontconfig><dir>{directory}</dir><cachedir>{directory}</cachedir></fontconfig>\n")
    return path


# name, what the environment holds (a callable that gets the scratch directory and the X server
# that refuses strangers), the first line of stderr, what the rest must say (None: there is no
# rest; "{refusing}" stands for that server's display).
CASES = [
    ("no display at all",
     lambda scratch, refusing: {},
     NO_DISPLAY, None),
    ("a display that is not there",
     lambda scratch, refusing: {"DISPLAY": unused_display(), "QT_QPA_PLATFORM": "xcb"},
     NO_DISPLAY, None),
    ("a platform that is not installed",
     lambda scratch, refusing: {"QT_QPA_PLATFORM": "nosuchplatform"},
     NOT_OPENED, ['Could not find the Qt platform plugin "nosuchplatform"',
                  "no Qt platform plugin could be initialized"]),
    ("an X server that refuses the program",
     lambda scratch, refusing: {"DISPLAY": refusing.display, "QT_QPA_PLATFORM": "xcb",
                                "XAUTHORITY": os.path.join(scratch, "no-cookies")},
     NOT_OPENED, ["Authorization required", "could not connect to display {refusing}",
                  "no Qt platform plugin could be initialized"]),
    ("no Japanese font",
     lambda scratch, refusing: {"QT_QPA_PLATFORM": "offscreen", "FONTCONFIG_FILE": empty_fontconfig(scratch)},
     NO_FONT, None),
]

def main():
    program = os.path.abspath(sys.argv[1])
    check = Checks()
    with XServer(refuse_strangers=True) as refusing, tempfile.TemporaryDirectory(prefix="tarnim-") as scratch:
        runtime = os.path.join(scratch, "runtime")
        os.mkdir(runtime, 0o700)
        for name, environment, first, rest in CASES:
            env = clean_environment(runtime, **environment(scratch, refusing))
            run = subprocess.run([program], env=env, capture_output=True, text=True, timeout=30)
            lines = run.stderr.splitlines()
            check(0 < run.returncode < 128, f"{name}: exit status {run.returncode} is a failure, not a signal")
            check(bool(lines) and lines[0] == first, f"{name}: stderr begins with {first!r} (got {lines[:1]})")
            if rest is None:
                check(len(lines) == 1, f"{name}: nothing else on stderr (got {lines[1:]})")
            else:
                for part in (part.format(refusing=refusing.display) for part in rest):
                    check(part in "\n".join(lines[1:]), f"{name}: the toolkit's words follow: {part!r}")
            check(run.stdout == "", f"{name}: nothing on stdout")

    return check.close()


sys.exit(main())
