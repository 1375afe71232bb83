#!/usr/bin/env python3
"""The source folders are layers: no file includes one from a layer above its own, the two
handler folders do not include each other, and no header includes itself back through others.

    layers.py SRC_DIR
"""

import re
import sys
from pathlib import Path

# Lowest first. A file may include its own layer and those below it.
LAYERS = {"clock": 0, "sheet": 1, "paint": 2, "animation": 3, "explain": 3, "window": 4}
TOP = 5  # tarnim.* and main.cpp put the layers together
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path: str) -> int:
    return LAYERS.get(path.split("/")[0], TOP)


def main() -> int:
    src = Path(sys.argv[1])
    files = sorted(p.relative_to(src).as_posix() for p in src.rglob("*") if p.suffix in (".h", ".cpp"))
    includes = {f: INCLUDE.findall((src / f).read_text(encoding="utf-8")) for f in files}
    faults = []
    for file, targets in includes.items():
        for target in targets:
            if target not in includes:
                continue  # generated or outside src
            if layer_of(target) > layer_of(file):
                faults.append(f"{file} includes {target}, a layer above it")
            elif layer_of(file) < TOP and layer_of(target) == layer_of(file) and target.split("/")[0] != file.split("/")[0]:
                faults.append(f"{file} includes {target}, a layer beside it")

    # Include circles among the headers.
    state = {}

    def visit(header, trail):
        if state.get(header) == "done":
            return
        if state.get(header) == "open":
            faults.append("include circle: " + " → ".join(trail[trail.index(header):] + [header]))
            return
        state[header] = "open"
        for target in includes.get(header, []):
            if target.endswith(".h") and target in includes:
                visit(target, trail + [header])
        state[header] = "done"

    for header in files:
        if header.endswith(".h"):
            visit(header, [])

    for fault in faults:
        print(fault)
    print(f"{len(files)} files checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
