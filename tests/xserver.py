"""A private X server for a test: Xvfb on a display number it picks itself, optionally one that
refuses every client without its cookie, stopped by process id when the test is done."""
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
