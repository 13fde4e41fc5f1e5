#!/usr/bin/env python3
"""Checks that every #include points down the allowed direction; prints each arrow against it.

  - platform/ knows nothing of game/; platform/core/ includes only platform/core/ (the app
    installs what lies above it, such as the settings store, as subsystems).
  - game/ reaches the engine through platform's public headers only (no backend folder such as
    platform/render/sdl/).
  - Inside game/, folders include only themselves and folders lower in GAME_ORDER; the files at
    game/'s top (start-up, the kind list) may include any of them.

Usage: check_includes.py [REPO_ROOT]. Exit status 1 when an arrow points the wrong way.
"""
import pathlib
import re
import sys

# Lowest first: a folder may include the ones before it, never the ones after.
GAME_ORDER = ["monetization", "shell", "sandbox", "minigames", "props", "rooms"]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def game_rank(parts):
    """Rank of a path under game/ ("game/<folder>/..."); the top-level files rank highest."""
    if len(parts) < 3:
        return len(GAME_ORDER)
    return GAME_ORDER.index(parts[1]) if parts[1] in GAME_ORDER else None


def problems(root):
    for path in sorted(list(root.glob("platform/**/*")) + list(root.glob("game/**/*"))):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(root).as_posix()
        src = rel.split("/")
        text = path.read_text(encoding="utf-8", errors="replace")
        for lineno, target in ((text.count("\n", 0, m.start()) + 1, m.group(1))
                               for m in INCLUDE.finditer(text)):
            dst = target.split("/")
            where = f"{rel}:{lineno}: includes {target}"
            if src[0] == "platform":
                if dst[0] == "game":
                    yield f"{where}: platform knows nothing of game"
                elif src[1] == "core" and dst[0] == "platform" and dst[1] != "core":
                    yield f"{where}: platform/core includes only platform/core"
            elif dst[0] == "platform" and len(dst) > 3:
                yield f"{where}: game uses platform's public headers, not a backend's"
            elif dst[0] == "game":
                have, want = game_rank(src), game_rank(dst)
                if have is None or want is None:
                    yield f"{where}: folder not in the order ({', '.join(GAME_ORDER)})"
                elif want > have:
                    yield (f"{where}: game/{src[1]} may not include game/{dst[1]} "
                           f"(order, lowest first: {' < '.join(GAME_ORDER)})")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[1])
    found = list(problems(root))
    for p in found:
        print(p)
    if found:
        print(f"{len(found)} include(s) against the allowed direction")
        return 1
    print("includes: every arrow points the allowed way")
    return 0


if __name__ == "__main__":
    sys.exit(main())
