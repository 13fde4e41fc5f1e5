#!/usr/bin/python3
"""Cuts fonts to the characters the game shows, for a package: every character of every string
table (assets/strings) and of every text in the scenes, plus a margin (printable ASCII, Latin-1,
Latin Extended-A, Cyrillic, general punctuation, the currency signs) for texts code makes.
Hinting, kerning and the other layout tables are kept, so the cut font draws the same pixels.
Fails (exit 1) when a cut font lacks a character the texts use.

usage: subset_fonts.py --texts DIR --scenes DIR --out DIR FONT.ttf...
Needs Debian's python3-fonttools."""
import argparse
import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

MARGIN = [(0x20, 0x7E), (0xA0, 0xFF), (0x100, 0x17F), (0x400, 0x45F), (0x2010, 0x2027),
          (0x2030, 0x203A), (0x20A0, 0x20BF)]


def strings_in(value, out):
    if isinstance(value, dict):
        for k, v in value.items():
            strings_in(k, out)
            strings_in(v, out)
    elif isinstance(value, list):
        for v in value:
            strings_in(v, out)
    elif isinstance(value, str):
        out.add(value)


def texts(folders):
    """Every string of every JSON file in the folders."""
    out = set()
    for folder in folders:
        for name in sorted(os.listdir(folder)):
            if name.endswith(".json"):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    strings_in(json.load(f), out)
    return out


def needed(text_set):
    """The characters the texts need: every one but line breaks and other controls."""
    return {ord(c) for t in text_set for c in t if ord(c) >= 0x20 and not 0x7F <= ord(c) < 0xA0}


def cut(font_path, out_path, codepoints):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = True
    font = TTFont(font_path)
    sub = subset.Subsetter(options)
    sub.populate(unicodes=codepoints)
    sub.subset(font)
    font.save(out_path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--texts", required=True)
    ap.add_argument("--scenes", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("fonts", nargs="+")
    args = ap.parse_args()
    need = needed(texts([args.texts, args.scenes]))
    keep = set(need)
    for lo, hi in MARGIN:
        keep.update(range(lo, hi + 1))
    os.makedirs(args.out, exist_ok=True)
    failed = False
    for path in args.fonts:
        full = set(TTFont(path).getBestCmap())
        out = os.path.join(args.out, os.path.basename(path))
        cut(path, out, sorted(keep & full))
        have = set(TTFont(out).getBestCmap())
        missing = sorted(need - have)
        if missing:
            failed = True
            print(f"{out}: lacks " + " ".join(f"U+{c:04X}" for c in missing), file=sys.stderr)
        print(f"{out}: {len(have)} characters, {os.path.getsize(path)} -> {os.path.getsize(out)} bytes")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
