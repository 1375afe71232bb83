#!/usr/bin/env python3
"""Starts the program given, waits for its window to show the first painted frame, and prints
the milliseconds from the start to that frame and the program's process id; the program keeps
running. A frame counts as painted once the top middle of the client area is the sheet's pink.
Talks to the X server directly (Xlib through ctypes), so each look costs well under a millisecond.

    firstframe.py path/to/tarnim
"""
import ctypes
import subprocess
import sys
import time

PINK = 0xFFC0FF

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage = None  # a macro in Xlib; images are freed with XFree below
x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]

# Windows may vanish between listing and reading: ignore X errors.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
x11.XSetErrorHandler(ctypes.cast(ERROR_HANDLER, ctypes.c_void_p))


def find_windows(display, window, found):
    """Every window named Tarnim: the toolkit makes more than the one it shows."""
    name = ctypes.c_char_p()
    if x11.XFetchName(display, window, ctypes.byref(name)) and name.value == b"Tarnim":
        found.append(window)
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if x11.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count)):
        for i in range(count.value):
            find_windows(display, children[i], found)
        if children:
            x11.XFree(children)
    return found


def main():
    display = x11.XOpenDisplay(None)
    start = time.time_ns()
    program = subprocess.Popen([sys.argv[1]])
    root = x11.XDefaultRootWindow(display)
    deadline = time.time() + 20
    while time.time() < deadline:
        for window in find_windows(display, root, []):
            image = x11.XGetImage(display, window, 575, 2, 1, 1, 0xFFFFFFFF, 2)  # ZPixmap
            if image:
                pixel = x11.XGetPixel(image, 0, 0) & 0xFFFFFF
                x11.XFree(image)
                if pixel == PINK:
                    print((time.time_ns() - start) // 1_000_000, program.pid)
                    return
        time.sleep(0.001)
    print("never", program.pid)


main()
