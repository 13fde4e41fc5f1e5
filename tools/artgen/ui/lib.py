import math, os
O = "#3A3F58"
CORAL = "#FF6B6B"; YEL = "#FFD166"; MINT = "#06D6A0"; SKY = "#4CC9F0"; LIL = "#B197FC"
ORA = "#FF9F43"; PINK = "#FF8FB1"; LEAF = "#7BD389"; WH = "#FFFFFF"; WHS = "#E8ECF4"
WOOD = "#D9A066"; WOODD = "#B07A45"; MET = "#C9D3E0"; METD = "#8C99AD"
SKIN = ["#FFE0C4", "#F1B98C", "#C68A5E", "#8D5A3B"]
HAIR = ["#3B2A20", "#7A4A2A", "#E8B64C", "#1F1F2B", "#C0503A"]
GLASS = "#2B3A55"
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "../../../assets/sprites"))

def f(v):
    if isinstance(v, float):
        s = ("%.1f" % v).rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)

def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{d}{body}</svg>\n')

def save(rel, w, h, body, defs=""):
    p = os.path.join(ROOT, rel + ".svg")
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as fh:
        fh.write(svg(w, h, body, defs))
    if rel.split("/")[-1] in BACKDROPS and (w, h) == (1500, 1000):
        widen_backdrop(p)  # a mini-game's backdrop fills every screen shape
    return rel

BACKDROPS = ("sky", "background", "table")

def widen_backdrop(path):
    import sys
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "rooms"))
    import widen
    widen.main([path])

def ST(sw=4):
    return f'stroke="{O}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'

def circle(cx, cy, r, fill, sw=4, extra=""):
    s = ST(sw) if sw else 'stroke="none"'
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}" {s}{extra}/>\n'

def ell(cx, cy, rx, ry, fill, sw=4, extra=""):
    s = ST(sw) if sw else 'stroke="none"'
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}" {s}{extra}/>\n'

def rect(x, y, w, h, rx, fill, sw=4, extra=""):
    s = ST(sw) if sw else 'stroke="none"'
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" '
            f'fill="{fill}" {s}{extra}/>\n')

def path(d, fill, sw=4, extra=""):
    s = ST(sw) if sw else 'stroke="none"'
    return f'<path d="{d}" fill="{fill}" {s}{extra}/>\n'

def line(d, sw=4, color=O, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{sw}" '
            f'stroke-linejoin="round" stroke-linecap="round"{extra}/>\n')

def hl(d):  # flat highlight, white 30 %
    return f'<path d="{d}" fill="#FFFFFF" opacity="0.3"/>\n'

def sh(d):  # shade, outline colour 12 %
    return f'<path d="{d}" fill="{O}" opacity="0.12"/>\n'

def hl_ell(cx, cy, rx, ry, rot=-30):
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="#FFFFFF" '
            f'opacity="0.3" transform="rotate({rot} {f(cx)} {f(cy)})"/>\n')

def g(body, tr="", extra=""):
    t = f' transform="{tr}"' if tr else ""
    return f"<g{t}{extra}>\n{body}</g>\n"

def oline(d, w=12, color=WH, ow=4):
    """A thick line with its own outline."""
    return line(d, w + 2 * ow, O) + line(d, w, color)

def oshape(d, fill=WH, ow=4, rnd=6):
    """A shape with rounded corners and an outline ow thick (drawn as an outer stroke)."""
    return (f'<path d="{d}" fill="{O}" stroke="{O}" stroke-width="{rnd + 2 * ow}" stroke-linejoin="round"/>\n'
            f'<path d="{d}" fill="{fill}" stroke="{fill}" stroke-width="{rnd}" stroke-linejoin="round"/>\n')

def pts(points):
    return "M " + " L ".join(f"{f(x)},{f(y)}" for x, y in points) + " Z"

def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = ro if i % 2 == 0 else ri
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out

def crescent(cx, cy, r, a0=-10, a1=100, k=1.3):
    """Shade crescent along the lower right of a circle."""
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    R = r * k
    return (f"M {f(p0[0])},{f(p0[1])} A {f(r)} {f(r)} 0 0 1 {f(p1[0])},{f(p1[1])} "
            f"A {f(R)} {f(R)} 0 0 0 {f(p0[0])},{f(p0[1])} Z")

def ball(cx, cy, r, fill, sw=4):
    """A shaded circle: fill, shade, highlight, outline."""
    return (circle(cx, cy, r, fill, 0) + sh(crescent(cx, cy, r)) +
            hl_ell(cx - r * 0.38, cy - r * 0.42, r * 0.32, r * 0.18) + circle(cx, cy, r, "none", sw))

def eye(cx, cy, r, look=(0.15, 0.1), sw=3):
    pr = r * 0.62
    px, py = cx + r * look[0], cy + r * look[1]
    return (circle(cx, cy, r, WH, sw) + circle(px, py, pr, O, 0) +
            circle(px - pr * 0.35, py - pr * 0.4, pr * 0.36, WH, 0))

def cheek(cx, cy, r):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(r)}" ry="{f(r*0.62)}" fill="{PINK}" opacity="0.6"/>\n'

def smile(cx, cy, w, sw=3, h=None):
    h = h if h is not None else w * 0.5
    return line(f"M {f(cx-w/2)},{f(cy)} Q {f(cx)},{f(cy+h)} {f(cx+w/2)},{f(cy)}", sw)

def lingrad(id_, c0, c1, vertical=True, stops=None):
    xy = 'x1="0%" y1="0%" x2="0%" y2="100%"' if vertical else 'x1="0%" y1="0%" x2="100%" y2="0%"'
    st = stops or [(0, c0), (1, c1)]
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in st)
    return f'<linearGradient id="{id_}" {xy}>{s}</linearGradient>\n'

def radgrad(id_, c0, c1, o0=1, o1=0):
    return (f'<radialGradient id="{id_}" cx="50%" cy="50%" r="60%">'
            f'<stop offset="0" stop-color="{c0}" stop-opacity="{o0}"/>'
            f'<stop offset="1" stop-color="{c1}" stop-opacity="{o1}"/></radialGradient>\n')

def cloud(cx, cy, s=1.0, fill=WH, sw=4, op=None):
    e = f' opacity="{op}"' if op else ""
    d = (f"M {f(cx-60*s)},{f(cy+20*s)} "
         f"A {f(24*s)} {f(24*s)} 0 0 1 {f(cx-44*s)},{f(cy-12*s)} "
         f"A {f(30*s)} {f(30*s)} 0 0 1 {f(cx+4*s)},{f(cy-26*s)} "
         f"A {f(28*s)} {f(28*s)} 0 0 1 {f(cx+50*s)},{f(cy-4*s)} "
         f"A {f(22*s)} {f(22*s)} 0 0 1 {f(cx+60*s)},{f(cy+20*s)} Z")
    return path(d, fill, sw, e)
