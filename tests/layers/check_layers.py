#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The program's layers against its includes: every file of src/, tools/ and web/ belongs to a
layer of the table below, and includes only files of its own layer or of a layer it may use.

An include is found where the compilers find it: beside the including file, then in src/, then
in the folders the page's generator is given (web/, tools/page_generator/). One found nowhere,
or outside every layer, fails too, as does a folder of the table that holds no sources (a table
left behind by a move)."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# Lowest first: a layer's name, the folders (or files) it holds, and the layers below it that
# it may include. A file belongs to the layer of the longest folder that holds it, so the
# platform's widgets are a layer of their own above the rest of the platform.
LAYERS = [
    ("platform", ["src/platform/"], []),
    ("core", ["src/core/"], ["platform"]),
    ("writers", ["src/writers/"], ["platform", "core"]),
    ("design", ["src/design/"], ["platform"]),
    ("widgets", ["src/platform/widgets/"], ["platform"]),
    ("ui", ["src/ui/"], ["platform", "core", "writers", "design", "widgets"]),
    ("entries", ["src/main.cpp", "tools/", "web/"],
     ["platform", "core", "writers", "design", "widgets", "ui"]),
]

SCANNED = ("src", "tools", "web")
SOURCE_SUFFIXES = {".h", ".cpp"}
INCLUDE_ROOTS = ("src", "web", "tools/page_generator")
QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def layer_of(path):
    """The layer holding a path relative to ROOT (POSIX form), or None."""
    best = None
    for name, folders, _ in LAYERS:
        for folder in folders:
            if path == folder or (folder.endswith("/") and path.startswith(folder)):
                if best is None or len(folder) > len(best[1]):
                    best = (name, folder)
    return best[0] if best else None


def resolve(including, included):
    for folder in (including.parent, *(ROOT / root for root in INCLUDE_ROOTS)):
        candidate = folder / included
        if candidate.is_file():
            return candidate.resolve().relative_to(ROOT).as_posix()
    return None


def sources():
    for top in SCANNED:
        for path in sorted((ROOT / top).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and "node_modules" not in path.parts:
                yield path


def main():
    allowed = {name: {name, *below} for name, _, below in LAYERS}
    faults = []
    held = set()
    for path in sources():
        relative = path.relative_to(ROOT).as_posix()
        layer = layer_of(relative)
        if layer is None:
            faults.append(f"{relative}: in no layer of tests/layers/check_layers.py")
            continue
        held.update(folder for _, folders, _ in LAYERS for folder in folders
                    if relative == folder or relative.startswith(folder))
        text = path.read_text(encoding="utf-8")
        for match in QUOTED_INCLUDE.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            target = resolve(path, match.group(1))
            target_layer = target and layer_of(target)
            if target is None:
                faults.append(f"{relative}:{line}: {match.group(1)} is found nowhere")
            elif target_layer is None:
                faults.append(f"{relative}:{line}: {target} is in no layer")
            elif target_layer not in allowed[layer]:
                faults.append(f"{relative}:{line}: {layer} includes {target}, of {target_layer}; "
                              f"it may include {', '.join(sorted(allowed[layer]))}")
    for _, folders, _ in LAYERS:
        faults.extend(f"the table names {folder}, which holds no sources"
                      for folder in folders if folder not in held)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
