"""A private X server for a test: Xvfb on a display number it picks itself, optionally one that
refuses every client without its cookie, stopped by process id when the test is done; the
environment a program the test starts on it gets; and a connection of the test's own to look at
the windows on it."""
import ctypes
import os
import struct
import subprocess
import tempfile


def write_cookie_file(path):
    """An authority file with one MIT-MAGIC-COOKIE-1 for any display: the server then admits
    only clients that show this cookie."""
    name = b"MIT-MAGIC-COOKIE-1"
    cookie = os.urandom(16)
    family_wild = 0xFFFF

    def counted(data):
        return struct.pack(">H", len(data)) + data

    with open(path, "wb") as file:
        file.write(struct.pack(">H", family_wild) + counted(b"") + counted(b"") + counted(name) + counted(cookie))


# What a program a test starts takes from the caller's environment: the search path and the
# sanitizers' settings. Nothing else reaches it: not the caller's display or platform, nor a
# scale (QT_SCALE_FACTOR changes the window's size on the screen) or style of the caller's.
PASSED_ON = ("PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")


def clean_environment(home, **settings):
    """A clean environment for a program a test starts: what PASSED_ON names, `home` as its home
    and runtime directory (it must be private to the user), and `settings` on top."""
    env = {key: os.environ[key] for key in PASSED_ON if key in os.environ}
    env.update(HOME=home, XDG_RUNTIME_DIR=home)
    env.update(settings)
    return env


class XServer:
    """Xvfb with one screen of the given size. `display` is its name, such as ":5"."""

    def __init__(self, width=1280, height=800, refuse_strangers=False):
        self.directory = tempfile.TemporaryDirectory(prefix="tarnim-x-")
        command = ["Xvfb", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"]
        if refuse_strangers:
            cookies = os.path.join(self.directory.name, "cookies")
            write_cookie_file(cookies)
            command += ["-auth", cookies]
        read_end, write_end = os.pipe()
        command += ["-displayfd", str(write_end)]
        self.process = subprocess.Popen(command, pass_fds=[write_end],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        # Xvfb writes its display number once it accepts clients.
        with os.fdopen(read_end) as ready:
            number = ready.readline().strip()
        if not number:
            self.stop()
            raise RuntimeError("Xvfb did not start")
        self.display = f":{number}"

    def environment(self, **settings):
        """A clean environment for a program on this server, on the X platform, with the server's
        private directory as its home; `settings` on top."""
        return clean_environment(self.directory.name, DISPLAY=self.display, QT_QPA_PLATFORM="xcb", **settings)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.directory.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


class XConnection:
    """A connection of the test's own to an X server, through Xlib: finds windows, reads where
    they are, and records where the top-level windows go."""

    class _Event(ctypes.Structure):
        # The head shared by CreateNotify and ConfigureNotify; MapNotify shares it up to `window`.
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                    ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                    ("pad", ctypes.c_long * 24)]

    class _Attributes(ctypes.Structure):
        _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                    ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                    ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                    ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                    ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                    ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                    ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                    ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                    ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]

    CREATE_NOTIFY, MAP_NOTIFY, CONFIGURE_NOTIFY = 16, 19, 22
    SUBSTRUCTURE_NOTIFY, SUBSTRUCTURE_REDIRECT = 1 << 19, 1 << 20
    IS_VIEWABLE = 2

    def __init__(self, display):
        x11 = self.x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x11.XPending.argtypes = [ctypes.c_void_p]
        x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
        x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                              ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                              ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                           ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                           ctypes.POINTER(ctypes.c_void_p)]
        # A window may vanish between two questions; Xlib's own error handler would end the test.
        self._ignore_errors = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
        x11.XSetErrorHandler.restype = ctypes.c_void_p
        x11.XSetErrorHandler(self._ignore_errors)
        self.connection = x11.XOpenDisplay(display.encode())
        if not self.connection:
            raise RuntimeError(f"cannot connect to {display}")
        self.root = x11.XDefaultRootWindow(self.connection)
        self.placed = {}       # top-level window: where it was last placed
        self.shown_at = {}     # top-level window: where it was when it was first shown
        self.moved_after_shown = set()

    def close(self):
        self.x11.XCloseDisplay(self.connection)

    def attributes(self, window):
        attributes = self._Attributes()
        if not self.x11.XGetWindowAttributes(self.connection, window, ctypes.byref(attributes)):
            return None
        return attributes

    def window_manager_running(self):
        """Whether some client manages the top-level windows (holds the root's redirect)."""
        return bool(self.attributes(self.root).all_event_masks & self.SUBSTRUCTURE_REDIRECT)

    def cardinals(self, window, name):
        """The 32-bit values of a window's property, or an empty list."""
        atom = self.x11.XInternAtom(self.connection, name.encode(), 0)
        kind, size, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        any_type = 0
        status = self.x11.XGetWindowProperty(self.connection, window, atom, 0, 1024, 0, any_type, ctypes.byref(kind),
                                             ctypes.byref(size), ctypes.byref(count), ctypes.byref(after),
                                             ctypes.byref(data))
        if status != 0 or not data.value:
            return []
        values = list(ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[:count.value]) if size.value == 32 else []
        self.x11.XFree(data)
        return values

    def children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x11.XQueryTree(self.connection, window, ctypes.byref(root), ctypes.byref(parent),
                                   ctypes.byref(children), ctypes.byref(count)):
            return [], 0
        found = [children[i] for i in range(count.value)]
        if children:
            self.x11.XFree(children)
        return found, parent.value

    def name(self, window):
        name = ctypes.c_char_p()
        if not self.x11.XFetchName(self.connection, window, ctypes.byref(name)) or not name.value:
            return None
        text = name.value.decode(errors="replace")
        self.x11.XFree(name)
        return text

    def find(self, title):
        """The shown window with this title, searched below the root, or None."""
        pending = [self.root]
        while pending:
            window = pending.pop()
            if window != self.root and self.name(window) == title and self.viewable(window):
                return window
            pending += self.children(window)[0]
        return None

    def top_level(self, window):
        """The child of the root that holds `window`: its frame, or itself without a window manager."""
        while True:
            parent = self.children(window)[1]
            if not parent or parent == self.root:
                return window
            window = parent

    def rectangle(self, window):
        """(left, top, width, height) of a window on the screen, its border included."""
        attributes = self.attributes(window)
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.x11.XTranslateCoordinates(self.connection, window, self.root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                       ctypes.byref(child))
        border = attributes.border_width
        return (x.value - border, y.value - border, attributes.width + 2 * border, attributes.height + 2 * border)

    def viewable(self, window):
        attributes = self.attributes(window)
        return attributes is not None and attributes.map_state == self.IS_VIEWABLE

    def watch_top_levels(self):
        """From now on, records where each top-level window is placed, shown and moved."""
        self.x11.XSelectInput(self.connection, self.root, self.SUBSTRUCTURE_NOTIFY)
        self.x11.XSync(self.connection, 0)

    def read_events(self):
        self.x11.XSync(self.connection, 0)
        event = self._Event()
        while self.x11.XPending(self.connection):
            self.x11.XNextEvent(self.connection, ctypes.byref(event))
            if event.type in (self.CREATE_NOTIFY, self.CONFIGURE_NOTIFY):
                self.placed[event.window] = (event.x, event.y)
                shown = self.shown_at.get(event.window)
                if shown is not None and shown != (event.x, event.y):
                    self.moved_after_shown.add(event.window)
            elif event.type == self.MAP_NOTIFY and event.window not in self.shown_at:
                self.shown_at[event.window] = self.placed.get(event.window)
