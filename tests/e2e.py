#!/usr/bin/env python3
"""The real program under a real X server: starts Xvfb and the program, in an environment of its
own, finds the window and checks it from screenshots, moves the real pointer onto a facility
label and off again, then closes the window and expects a clean exit. Stops everything it
started, by process id.

    tests/e2e.py path/to/tarnim
"""
import ctypes
import os
import struct
import subprocess
import sys
import time

from checks import Checks
from xserver import XServer

PINK = (255, 192, 255)
BLUE = (0, 0, 255)
LIGHT_BLUE = (128, 128, 255)
BLACK = (0, 0, 0)
BRICK = (192, 64, 0)

check = Checks()


def px(twips):
    return int(twips / 15 + 0.5)


def centre(left, top, width, height):
    return px(left + width / 2), px(top + height / 2)


class Screenshot:
    """The client area of a window, from xwd."""

    def __init__(self, window, display):
        data = subprocess.run(["xwd", "-id", window, "-silent", "-display", display],
                              capture_output=True, check=True).stdout
        header = struct.unpack(">25I", data[:100])
        self.header_size, self.width, self.height = header[0], header[4], header[5]
        self.msb = header[7] == 1
        self.bytes_per_line, ncolors = header[12], header[19]
        assert header[11] == 32, "expects a 32-bit visual"
        self.data = data
        self.pixels = self.header_size + ncolors * 12

    def __call__(self, x, y):
        offset = self.pixels + y * self.bytes_per_line + x * 4
        d = self.data
        if self.msb:
            return d[offset + 1], d[offset + 2], d[offset + 3]
        return d[offset + 2], d[offset + 1], d[offset]


def close_window(display_name, window):
    """Asks the window to close the way a window manager does: WM_DELETE_WINDOW."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(display_name.encode())
    event = ClientMessage()
    event.type = 33  # ClientMessage
    event.window = int(window)
    event.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.format = 32
    event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.data[1] = 0  # CurrentTime
    x11.XSendEvent(display, int(window), 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def first_frame(window, display, seconds):
    """A screenshot once the window's first frame is painted (the middle of its top edge is the
    sheet's pink), or None when none comes within `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        shot = Screenshot(window, display)
        if shot(575, 2) == PINK:
            return shot
        time.sleep(0.02)
    return None


def run(program, server):
    env = server.environment()
    display = server.display
    app = subprocess.Popen([program], env=env)
    try:
        # The toolkit also makes windows of that name that are never shown.
        try:
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tarnim$"], env=env,
                                   capture_output=True, text=True, timeout=20).stdout.split()
        except subprocess.TimeoutExpired:
            found = []
        if not check(bool(found), "the window is shown"):
            return
        window = found[0]
        shot = first_frame(window, display, 5)
        if not check(shot is not None, "the first frame is painted"):
            return

        check((shot.width, shot.height) == (1151, 610), f"client area is 1151 x 610 (got {shot.width} x {shot.height})")
        # Corners the wait above did not look at: the whole frame is painted at once.
        corners = [shot(5, 5), shot(1145, 5), shot(5, 605), shot(1140, 600)]
        check(all(c == PINK for c in corners), f"bare sheet is pink in every corner (got {corners})")
        check(shot(185, 195) == BRICK, "grit on the first chamber's floor is brick")
        check(shot(*centre(12960, 2400, 255, 195)) == BLUE, "legend swatch for sewage is blue")
        check(shot(900, px(2280)) == BLACK, "legend box has its black border")
        check(shot(*centre(14100, 420, 2040, 1830)) != PINK, "river photograph is drawn")

        # The rising main: exactly one blue block, and it moves.
        blocks = [(3600 + 300 * i, 2760, 315, 195) for i in range(4)]
        blocks += [(4620, top, 195, 315) for top in (2460, 2160, 1860, 1560, 1260)]
        blocks += [(4620, 1080, 255, 195), (4860, 1080, 255, 195)]

        def blue_blocks(shot):
            colours = [shot(*centre(*b)) for b in blocks]
            return [i for i, c in enumerate(colours) if c == BLUE], colours

        first, colours = blue_blocks(Screenshot(window, display))
        check(len(first) == 1 and all(c in (BLUE, LIGHT_BLUE) for c in colours), f"od(0..10) show one blue block ({first})")
        time.sleep(0.2)
        second, _ = blue_blocks(Screenshot(window, display))
        check(len(second) == 1 and second != first, f"the blue block moves ({first} -> {second})")

        # Point at the distribution tank's caption: its explanation shows; off it, it goes.
        box = (px(1740) + 3, px(6060) + 3, px(1740 + 4755) - 3, px(6060 + 2115) - 3)

        def ink(shot):
            return sum(1 for x in range(box[0], box[2], 2) for y in range(box[1], box[3], 2) if shot(x, y) != PINK)

        subprocess.run(["xdotool", "mousemove", "--window", window, *map(str, centre(5040, 780, 675, 195))], env=env, check=True)
        time.sleep(0.4)
        check(ink(Screenshot(window, display)) > 50, "pointing at a facility label shows its explanation")
        subprocess.run(["xdotool", "mousemove", "--window", window, "1140", "600"], env=env, check=True)
        time.sleep(0.2)
        check(ink(Screenshot(window, display)) == 0, "moving onto the bare sheet hides it")

        close_window(display, window)
        try:
            status = app.wait(timeout=10)
        except subprocess.TimeoutExpired:
            status = None
        check(status == 0, f"closing the window ends the program with status 0 (got {status})")
    finally:
        if app.poll() is None:
            app.kill()
            app.wait()


def main():
    program = os.path.abspath(sys.argv[1])
    with XServer(1280, 800) as server:
        run(program, server)
    return check.close()


sys.exit(main())
