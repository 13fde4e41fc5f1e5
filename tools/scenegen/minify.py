#!/usr/bin/env python3
"""Writes compact copies of the scene files (no indentation, no spaces) for a package: the
repository keeps them indented, readable and mergeable. usage: minify.py OUT_DIR [SCENES_DIR]"""
import json
import os
import sys


def minify(src, out):
    os.makedirs(out, exist_ok=True)
    total = 0
    for name in sorted(os.listdir(src)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(src, name), encoding="utf-8") as f:
            data = json.load(f)
        text = json.dumps(data, separators=(",", ":"), ensure_ascii=False)
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(text)
        total += len(text.encode("utf-8"))
    return total


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    src = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "scenes")
    print(minify(src, sys.argv[1]))
