#!/usr/bin/env python3
"""Waits for the Tarnim window to show its first painted frame and prints the milliseconds since
the start time given in nanoseconds. A frame counts as painted once the top middle of the client
area is the sheet's pink."""
import struct
import subprocess
import sys
import time

PINK = (255, 192, 255)


def pixel(window, x, y):
    data = subprocess.run(["xwd", "-id", window, "-silent"], capture_output=True, check=True).stdout
    header = struct.unpack(">25I", data[:100])
    header_size, width, bits_per_pixel, bytes_per_line, ncolors = header[0], header[4], header[11], header[12], header[19]
    if bits_per_pixel != 32 or x >= width:
        return None
    offset = header_size + ncolors * 12 + y * bytes_per_line + x * 4
    b, g, r = data[offset], data[offset + 1], data[offset + 2]
    if header[7] == 1:  # MSB first byte order
        r, g, b = data[offset + 1], data[offset + 2], data[offset + 3]
    return (r, g, b)


def main():
    start = int(sys.argv[1])
    deadline = time.time() + 20
    window = None
    while time.time() < deadline:
        if window is None:
            found = subprocess.run(["xdotool", "search", "--name", "^Tarnim$"], capture_output=True, text=True).stdout.split()
            window = found[0] if found else None
        if window is not None:
            try:
                if pixel(window, 575, 2) == PINK:
                    print((time.time_ns() - start) // 1_000_000)
                    return
            except subprocess.CalledProcessError:
                pass
        time.sleep(0.002)
    print("never")


main()
