#!/usr/bin/env python3
"""Widens a 1500 x 1000 room or sky backdrop so that it fills every screen from 4:3 to 21:9.

The designed picture keeps its place in the middle (viewBox -420 -65 2340 1130): the walls,
ceiling trim, rails, skirting and floor continue to the sides and above and below, repeated
decorations (rail dots, blocks, floor tiles, seams) go on at the same spacing, hills and sky run
on, and a few side details in the room's own palette fill the new wall. Nothing is stretched.

    python3 tools/artgen/rooms/widen.py assets/sprites/rooms/hall.svg ...

A file already widened is left alone.
"""
import re
import sys

X0, X1, Y0, Y1 = -420, 1920, -65, 1065
OUT = "#3A3F58"
ST = f'stroke="{OUT}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round" stroke-opacity="0.45"'


def num(v):
    f = float(v)
    return str(int(f)) if f == int(f) else str(round(f, 3))


def attr(el, name):
    m = re.search(r'\s%s="([^"]*)"' % name, el)
    return m.group(1) if m else None


def set_attr(el, name, value):
    return re.sub(r'(\s%s=")[^"]*(")' % name, r"\g<1>%s\2" % value, el, count=1)


def widen_rect(el):
    x, y, w, h = (attr(el, k) for k in ("x", "y", "width", "height"))
    if None in (x, y, w, h):
        return el
    x, y, w, h = float(x), float(y), float(w), float(h)
    if x <= 0 and x + w >= 1500:
        el = set_attr(set_attr(el, "x", num(X0)), "width", num(X1 - X0))
        if y <= 0:
            el = set_attr(set_attr(el, "y", num(Y0)), "height", num(h + (y - Y0)))
            y, h = Y0, h + (y - Y0)
        if y + h >= 1000:
            el = set_attr(el, "height", num(Y1 - y))
    elif y + h >= 1000 and y >= 600:
        el = set_attr(el, "height", num(Y1 - y))
    return el


def widen_line(el):
    x1, y1, x2, y2 = (attr(el, k) for k in ("x1", "y1", "x2", "y2"))
    if None in (x1, y1, x2, y2):
        return el
    if float(y1) == float(y2) and min(float(x1), float(x2)) <= 0 and max(float(x1), float(x2)) >= 1500:
        el = set_attr(set_attr(el, "x1", num(X0)), "x2", num(X1))
    if float(x1) == float(x2) and max(float(y1), float(y2)) >= 1000:
        el = set_attr(el, "y2" if float(y2) >= float(y1) else "y1", num(Y1))
    return el


def widen_path(el):
    d = attr(el, "d")
    if not d:
        return el
    # Hills and ground: "M0 Y ... 1500 Y L1500 1000 L0 1000 Z" run on at both sides.
    m = re.match(r"M0 (\S+) (.*) 1500 (\S+) L1500 1000 L0 1000 Z$", d)
    if not m:  # the mini-games' generators write "M 0,760 Q 180,620 ... L 1500,1000 L 0,1000 Z"
        m = re.match(r"M 0,(\S+) (.*) 1500,(\S+) L 1500,1000 L 0,1000 Z$", d)
    if m:
        a, mid, b = float(m.group(1)), m.group(2), float(m.group(3))
        d = (f"M{X0} {num(a - 30)} Q-200 {num(a - 110)} 0 {num(a)} {mid} 1500 {num(b)} "
             f"Q1700 {num(b - 100)} {X1} {num(b - 20)} L{X1} {Y1} L{X0} {Y1} Z")
        return set_attr(el, "d", d)
    # Straight strokes down the whole picture (a notebook's margin) run on up and down.
    d = re.sub(r"^M ?(-?[\d.]+),? ?0 L ?(-?[\d.]+),? ?1000$",
               lambda m: f"M {m.group(1)},{Y0} L {m.group(2)},{Y1}", d)
    # Straight strokes across the whole picture (a table's edge) run on too.
    wide = re.sub(r"M ?0,? ?(-?[\d.]+) L ?1500,? ?(-?[\d.]+)",
                  lambda m: f"M {X0},{m.group(1)} L {X1},{m.group(2)}", d)
    return set_attr(el, "d", wide) if wide != attr(el, "d") else el


def pos_key(el):
    """(kind, position along x, the rest of the element) for repeated decorations."""
    m = re.search(r'translate\(([-\d.]+)[ ,]([-\d.]+)\)', el)
    if m:
        return "t", float(m.group(1)), el[:m.start(1)] + "@" + el[m.end(1):]
    m = re.search(r'\spoints="([^"]*)"', el)
    if m and el.startswith("<polygon"):
        # A polygon stands where its first point does; the shape is its points from there.
        pts = [tuple(float(v) for v in p.split(",")) for p in m.group(1).split()]
        x0 = pts[0][0]
        shape = " ".join(f"{num(round(x - x0, 1))},{num(y)}" for x, y in pts)
        return "p", x0, el[:m.start()] + ' points="@' + shape + '"' + el[m.end():]
    for k in ("cx", "x"):
        v = attr(el, k)
        if v is not None and not el.startswith("<line") and re.fullmatch(r"-?[\d.]+", v):
            m = re.search(r'\s%s="[^"]*"' % k, el)
            return k, float(v), el[:m.start()] + "@" + el[m.end():]
    return None


def place(el, kind, x):
    if kind == "t":
        return re.sub(r'translate\(([-\d.]+)([ ,])', lambda m: f"translate({num(x)}{m.group(2)}", el, count=1)
    if kind == "p":
        m = re.search(r'\spoints="([^"]*)"', el)
        pts = [tuple(float(v) for v in p.split(",")) for p in m.group(1).split()]
        dx = x - pts[0][0]
        moved = " ".join(f"{num(round(px + dx, 1))},{num(py)}" for px, py in pts)
        return el[:m.start()] + f' points="{moved}"' + el[m.end():]
    return set_attr(el, kind, num(x))


def colourless(rest):
    return re.sub(r'\sfill="[^"]*"', ' fill="#"', rest)


def repeat_runs(elements):
    """Runs of three or more copies of one decoration at a constant step go on at both sides.
    A run may cycle through colours (a rail of coloured blocks): it goes on in the same cycle.

    >>> block = '<rect x="%d" y="0" width="64" height="64" fill="%s"/>'
    >>> rail = [block % (x, c) for x, c in zip(range(0, 1201, 400), "ABAB")]
    >>> [(attr(e, "x"), attr(e, "fill")) for e in repeat_runs(rail)][4:]
    [('-400', 'B'), ('-800', 'A'), ('1600', 'A')]
    """
    groups = {}
    for i, el in enumerate(elements):
        k = pos_key(el)
        if k:
            groups.setdefault((k[0], colourless(k[2])), []).append((k[1], i))
    runs = []
    for (kind, _), items in groups.items():
        if len(items) < 3:
            continue
        items = sorted(items)
        xs = [x for x, _ in items]
        steps = {round(b - a, 2) for a, b in zip(xs, xs[1:])}
        if len(steps) != 1 or list(steps)[0] <= 0:
            continue
        step = list(steps)[0]
        # Only runs that already span the picture (a rail, a floor's tiles) go on; a row of
        # windows on a building stays on its building.
        if xs[0] > step * 1.05 or xs[-1] < 1500 - step * 1.05:
            continue
        # The shortest cycle of the run's elements (1 when all are alike).
        looks = [pos_key(elements[i])[2] for _, i in items]
        period = next(p for p in range(1, len(looks) + 1)
                      if all(looks[j] == looks[j + p] for j in range(len(looks) - p)))
        first, last = min(i for _, i in items), max(i for _, i in items)
        adds = []
        # New copies only where they can show: inside the widened picture.
        n = -1
        while xs[0] + n * step > X0 - step:
            adds.append(place(elements[items[n % period][1]], kind, xs[0] + n * step))
            n -= 1
        n = len(xs)
        while xs[0] + n * step < X1:
            adds.append(place(elements[items[n % period][1]], kind, xs[0] + n * step))
            n += 1
        runs.append((first, last, adds))
    # Runs drawn in among each other (blocks and the pictures on them) go on together, after
    # the last of them and in the order their first copies were drawn, so each picture stays
    # on its block.
    extra = {}
    cluster = None
    for first, last, adds in sorted(runs, key=lambda r: r[0]):
        if cluster and first <= cluster[0]:
            cluster = (max(cluster[0], last), cluster[1] + adds)
        else:
            if cluster:
                extra.setdefault(cluster[0], []).extend(cluster[1])
            cluster = (last, list(adds))
    if cluster:
        extra.setdefault(cluster[0], []).extend(cluster[1])
    out = []
    for i, el in enumerate(elements):
        out.append(el)
        out.extend(extra.get(i, []))
    return out


def frame(x, y, w, h, inner, picture):
    return (f'<rect x="{x + 8}" y="{y + 10}" width="{w}" height="{h}" rx="16" fill="{OUT}" fill-opacity="0.12"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="16" fill="#FFFFFF" {ST}/>'
            f'<rect x="{x + 16}" y="{y + 16}" width="{w - 32}" height="{h - 32}" rx="10" fill="{inner}"/>'
            + picture(x + w / 2, y + h / 2))


def heart(cx, cy, fill="#FF6B6B"):
    return (f'<path transform="translate({num(cx)} {num(cy)}) scale(1.1)" d="M0 30 C-40 4 -46 -22 -26 -32 '
            f'C-12 -38 -2 -30 0 -20 C2 -30 12 -38 26 -32 C46 -22 40 4 0 30 Z" fill="{fill}" {ST}/>')


def star(cx, cy, fill="#FFD166"):
    pts = []
    import math
    for i in range(10):
        r = 36 if i % 2 == 0 else 16
        a = -math.pi / 2 + i * math.pi / 5
        pts.append(f"{num(round(cx + r * math.cos(a), 1))},{num(round(cy + r * math.sin(a), 1))}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" {ST}/>'


def plant(cx, base):
    return (f'<path d="M{cx - 8} {base - 120} Q{cx - 70} {base - 190} {cx - 40} {base - 240} Q{cx - 10} {base - 190} {cx - 4} {base - 124} Z" fill="#7BD389" {ST}/>'
            f'<path d="M{cx + 8} {base - 120} Q{cx + 70} {base - 200} {cx + 44} {base - 250} Q{cx + 10} {base - 200} {cx + 4} {base - 124} Z" fill="#5FBF74" {ST}/>'
            f'<path d="M{cx} {base - 120} Q{cx - 12} {base - 220} {cx} {base - 280} Q{cx + 12} {base - 220} {cx} {base - 120} Z" fill="#9BE3A6" {ST}/>'
            f'<path d="M{cx - 50} {base - 120} L{cx + 50} {base - 120} L{cx + 38} {base} L{cx - 38} {base} Z" fill="#FF8FB1" {ST}/>'
            f'<rect x="{cx - 56}" y="{base - 132}" width="112" height="20" rx="8" fill="#FFFFFF" {ST}/>')


def lamp(cx, y):
    return (f'<rect x="{cx - 5}" y="{y}" width="10" height="40" fill="#FFFFFF" {ST}/>'
            f'<path d="M{cx - 46} {y + 100} L{cx - 26} {y + 40} L{cx + 26} {y + 40} L{cx + 46} {y + 100} Z" fill="#FFE9B8" {ST}/>'
            f'<circle cx="{cx}" cy="{y + 110}" r="12" fill="#FFD166" fill-opacity="0.8"/>')


def tree(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<rect x="-14" y="-20" width="28" height="90" rx="10" fill="#B07A45" {ST}/>'
            f'<circle cx="0" cy="-60" r="62" fill="#7BD389" {ST}/>'
            f'<circle cx="-22" cy="-82" r="20" fill="#FFFFFF" fill-opacity="0.3"/></g>')


def cloud(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})" stroke="{OUT}" stroke-opacity="0.25" stroke-width="5" stroke-linejoin="round">'
            '<path d="M-90 30 Q-110 30 -110 10 Q-110 -12 -84 -14 Q-80 -48 -44 -48 Q-26 -74 8 -66 Q36 -84 58 -56 '
            'Q96 -58 100 -24 Q118 -16 112 8 Q110 30 88 30 Z" fill="#FFFFFF"/></g>')


# Side details: the new wall and floor at the left (x < 0) and right (x > 1500).
INDOOR = {
    "hall": lambda: frame(-330, 170, 170, 210, "#FFE9EC", heart) + frame(1660, 170, 170, 210, "#E4F6FF", star)
        + plant(-110, 640) + plant(1610, 640) + lamp(-240, 42) + lamp(1760, 42),
    "nursery": lambda: frame(-320, 160, 170, 200, "#FFF3D6", star) + frame(1650, 160, 170, 200, "#FFE9EC", heart)
        + plant(-120, 640) + plant(1620, 640),
    "laboratory": lambda: frame(-320, 150, 170, 210, "#E4F6FF", star) + frame(1650, 150, 170, 210, "#FFF3D6", heart)
        + lamp(-120, 42) + lamp(1620, 42) + plant(-300, 640) + plant(1800, 640),
    "test_room": lambda: frame(-320, 160, 170, 200, "#FFF3D6", heart) + frame(1650, 160, 170, 200, "#E4F6FF", star)
        + plant(-110, 640) + plant(1610, 640),
    "ward": lambda: frame(-320, 160, 170, 200, "#FFE9EC", heart) + frame(1650, 160, 170, 200, "#FFF3D6", star)
        + plant(-110, 640) + plant(1610, 640) + lamp(-240, 42) + lamp(1760, 42),
}
OUTDOOR = lambda: (cloud(-240, 160, 0.9) + cloud(1730, 220, 0.8) + cloud(-120, 420, 0.5)
                   + tree(-300, 730, 1.0) + tree(-120, 820, 0.7) + tree(1640, 730, 0.9) + tree(1830, 800, 1.1))


def widen_token(t):
    if t.startswith("<rect"):
        return widen_rect(t)
    if t.startswith("<line"):
        return widen_line(t)
    if t.startswith("<path"):
        return widen_path(t)
    if t.startswith("<g") and "transform" not in t.split(">", 1)[0]:
        # A group that only shares its style (the floor's seams): widen what is inside.
        open_tag, rest = t.split(">", 1)
        inner = rest[: rest.rfind("</g>")]
        parts = re.findall(r"<[^>]+>", inner)
        return open_tag + ">" + "".join(repeat_runs([widen_token(x) for x in parts])) + "</g>"
    return t

SKY = lambda: cloud(-240, 170, 0.8) + cloud(1760, 230, 0.7) + cloud(-150, 430, 0.45) + cloud(1700, 470, 0.5)


def widen(text, name):
    if 'viewBox="0 0 1500 1000"' not in text:
        return None
    head, _, body = text.partition(">")
    head = head.replace('width="1500" height="1000" viewBox="0 0 1500 1000"',
                        f'width="{X1 - X0}" height="{Y1 - Y0}" viewBox="{X0} {Y0} {X1 - X0} {Y1 - Y0}"')
    body, _, tail = body.rpartition("</svg>")
    # One element (or one <g> group) a token.
    tokens = re.findall(r"<g\b[^>]*>.*?</g>|<defs>.*?</defs>|<[^>]+>", body, re.S)
    out = repeat_runs([widen_token(t) for t in tokens])
    extra = INDOOR[name]() if name in INDOOR else OUTDOOR() if name in ("menu", "loading") \
        else SKY() if name == "sky" else ""
    # Indoor details go before the skirting's shadow line (the last full-width strip), so the
    # floor's edge still runs in front of the plants' pots; outdoors they go on top of the hills.
    out.append(extra)
    return head + ">\n" + "\n".join(out) + "\n</svg>" + tail


def main(paths):
    for p in paths:
        name = p.rsplit("/", 1)[-1].rsplit(".", 1)[0]
        text = open(p, encoding="utf-8").read()
        wide = widen(text, name)
        if wide is None:
            print("already wide:", p)
            continue
        open(p, "w", encoding="utf-8").write(wide)
        print("widened", p)


if __name__ == "__main__":
    main(sys.argv[1:])
