#!/usr/bin/env python3
"""Where the real program's window opens, under a real X server with and without a window
manager, at normal and at twice the scale: its outer frame centred on the screen's available
area where it fits, its top-left corner with the caption bar on that area where it does not,
and never moved once it is shown.

    tests/placement.py path/to/tarnim
"""
import os
import subprocess
import sys
import tempfile
import time

from checks import Checks
from xserver import XConnection, XServer

CLIENT = (1151, 610)  # the client area in logical pixels


def openbox(display, scratch, panel=0):
    """Openbox, which says how large its frames will be before it shows a window; `panel`
    pixels at the top are kept free, as a panel would keep them."""
    config = os.path.join(scratch, "openbox.xml")
    with open(config, "w") as file:
        file.write('<?xml version="1.0"?>\n<openbox_config xmlns="http://openbox.org/3.4/rc">'
                   f"<margins><top>{panel}</top><bottom>0</bottom><left>0</left><right>0</right></margins>"
                   "</openbox_config>\n")
    return ["openbox", "--config-file", config]


def twm(display, scratch):
    """twm, which frames windows but says nothing about its frames beforehand. A window that asks
    for no position is put anywhere, rather than placed by hand while twm holds the server."""
    config = os.path.join(scratch, "twmrc")
    with open(config, "w") as file:
        file.write("RandomPlacement\n")
    return ["twm", "-f", config]


# name, window manager (a function giving its command, or None), QT_SCALE_FACTOR, where the
# frame goes: "centred" on the available area, "top-left" of it, or just "inside" it.
CASES = [
    ("no window manager", None, 1, "centred"),
    ("no window manager, twice the scale", None, 2, "top-left"),
    ("openbox", openbox, 1, "centred"),
    ("openbox below a panel", lambda d, s: openbox(d, s, panel=40), 1, "centred"),
    ("openbox, twice the scale", openbox, 2, "top-left"),
    ("openbox below a panel, twice the scale", lambda d, s: openbox(d, s, panel=40), 2, "top-left"),
    ("twm", twm, 1, "inside"),
    ("twm, twice the scale", twm, 2, "top-left"),
]
SCREEN = (1600, 900)


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.01)
    return True


def run_case(program, name, window_manager, scale, where, check):
    with XServer(*SCREEN) as server, tempfile.TemporaryDirectory(prefix="tarnim-") as scratch:
        x = XConnection(server.display)
        env = server.environment()
        manager = app = None
        try:
            if window_manager:
                manager = subprocess.Popen(window_manager(server.display, scratch), env=env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                ready = wait_for(x.window_manager_running, 10)
                if ready and window_manager is not twm:
                    # An EWMH window manager is ready once it names itself and its work area.
                    ready = wait_for(lambda: x.cardinals(x.root, "_NET_SUPPORTING_WM_CHECK")
                                     and x.cardinals(x.root, "_NET_WORKAREA"), 10)
                check(ready, f"{name}: the window manager runs")
            x.watch_top_levels()
            app = subprocess.Popen([program], env=server.environment(QT_SCALE_FACTOR=str(scale)))
            client = None

            def shown():
                nonlocal client
                x.read_events()
                client = x.find("Tarnim")
                return client is not None

            if not check(wait_for(shown, 20), f"{name}: the window is shown"):
                return
            # Long enough for any move made after showing the window to arrive.
            time.sleep(0.5)
            x.read_events()

            frame = x.top_level(client)
            left, top, width, height = x.rectangle(frame)
            client_rect = x.rectangle(client)
            area = x.cardinals(x.root, "_NET_WORKAREA")[:4] or [0, 0, *SCREEN]
            a_left, a_top, a_width, a_height = area
            print(f"   {name}: frame {left},{top} {width}x{height}, client {client_rect}, available {area}")

            check(client_rect[2:] == (CLIENT[0] * scale, CLIENT[1] * scale),
                  f"{name}: the client area is {CLIENT[0] * scale} x {CLIENT[1] * scale} pixels")
            if window_manager:
                check(client_rect[1] > top, f"{name}: the window manager put a caption bar above the client area")
            check(left >= a_left and top >= a_top, f"{name}: the frame's top-left corner is on the available area")
            if where == "centred":
                centre_left = a_left + (a_width - width) / 2
                centre_top = a_top + (a_height - height) / 2
                check(abs(left - centre_left) <= 1 and abs(top - centre_top) <= 1,
                      f"{name}: the frame is centred on the available area (at {left},{top}, centred is "
                      f"{centre_left},{centre_top})")
            elif where == "top-left":
                check((left, top) == (a_left, a_top),
                      f"{name}: the frame, larger than the area, sits at its top-left corner")
            else:
                check(left + width <= a_left + a_width and top + height <= a_top + a_height,
                      f"{name}: the frame lies inside the available area")
            check(frame in x.shown_at and frame not in x.moved_after_shown,
                  f"{name}: the window appears in its place and is not moved after it is shown")
        finally:
            for process in (app, manager):
                if process and process.poll() is None:
                    process.terminate()
                    try:
                        process.wait(timeout=5)
                    except subprocess.TimeoutExpired:
                        process.kill()
                        process.wait()
            x.close()


def main():
    program = os.path.abspath(sys.argv[1])
    check = Checks()
    for case in CASES:
        run_case(program, *case, check)
    return check.close()


sys.exit(main())
