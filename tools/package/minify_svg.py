#!/usr/bin/python3
"""Rewrites the SVG files under a folder in place, smaller and drawing the same: no spaces between
elements or around path commands, no separator before a minus sign, #RRGGBB as #RGB where that is
the same colour. For a package; the repository keeps its files readable.

usage: minify_svg.py DIR"""
import os
import re
import sys

BETWEEN_TAGS = re.compile(r">\s+<")
PATH_DATA = re.compile(r'(\sd=")([^"]*)(")')
COLOUR = re.compile(r"#([0-9A-Fa-f])\1([0-9A-Fa-f])\2([0-9A-Fa-f])\3(?![0-9A-Fa-f])")
SPACES = re.compile(r"\s+")


def path_data(d):
    d = SPACES.sub(" ", d.replace(",", " ")).strip()
    d = re.sub(r" ?([A-Za-z]) ?", r"\1", d)  # spaces around commands
    return d.replace(" -", "-")  # a minus sign starts the next number anyway


def minify(text):
    text = BETWEEN_TAGS.sub("><", text.strip())
    text = PATH_DATA.sub(lambda m: m.group(1) + path_data(m.group(2)) + m.group(3), text)
    return COLOUR.sub(r"#\1\2\3", text)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    before = after = 0
    for folder, _, files in os.walk(sys.argv[1]):
        for name in files:
            if not name.endswith(".svg"):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            small = minify(text)
            with open(path, "w", encoding="utf-8") as f:
                f.write(small)
            before += len(text.encode("utf-8"))
            after += len(small.encode("utf-8"))
    print(f"svg: {before} -> {after} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
