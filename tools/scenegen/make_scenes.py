#!/usr/bin/env python3
"""Writes every scene of tools/scenegen/scenes/ into scenes/. Usage: make_scenes.py [NAME...]"""
import importlib
import os
import pkgutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scenegen  # noqa: E402
import scenes  # noqa: E402


def main(argv):
    wanted = set(argv[1:])
    written = 0
    for info in sorted(pkgutil.iter_modules(scenes.__path__), key=lambda m: m.name):
        mod = importlib.import_module("scenes." + info.name)
        name = getattr(mod, "SCENE", None)
        if not name or (wanted and name not in wanted and info.name not in wanted):
            continue
        objects, templates = mod.build()
        print(scenegen.write_scene(name, objects, templates))
        written += 1
    if wanted and not written:
        print("no scene matched", " ".join(sorted(wanted)), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
