import sys
sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
from common import *
from geom import ADULT, CHILD
ROOT = sys.argv[1]

def box(G):
    x0, x1, y0, _ = G["torso"]
    return x0 - 3, x1 + 3, y0 - 2

def body_path(G, hem, flare=0, nw=14, nd=20, v=False, waist=0):
    x0, x1, y0 = box(G)
    cx = G["cx"]; r = 18 if G is ADULT else 14
    k = 1.0 if G is ADULT else 0.8
    nw, nd = nw * k, nd * k
    top = ("L%s %s" % (fmt(cx), fmt(y0 + nd))) if v else ("Q%s %s" % (fmt(cx), fmt(y0 + nd * 1.6)))
    wy = G["yh"] - 6
    return ("M%s %s %s %s %s L%s %s Q%s %s %s %s L%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s L%s %s Q%s %s %s %s Z" % tuple(map(fmt, (
        cx - nw, y0, top, cx + nw, y0,
        x1 - r, y0, x1, y0, x1, y0 + r,
        x1 - waist, wy,
        x1 + flare, hem - 10, x1 + flare, hem, x1 + flare - 10, hem,
        x0 - flare + 10, hem, x0 - flare, hem, x0 - flare, hem - 10,
        x0 + waist, wy,
        x0, y0 + r, x0, y0, x0 + r, y0))))

def sleeves(G, col, frac, cuff=None, puff=False):
    (sx, sy), (wx, wy) = G["arm"]
    W = G["W"]; out = []
    w = G["armw"] + (8 if G is ADULT else 6)
    for m in (False, True):
        f = (lambda x: W - x) if m else (lambda x: x)
        ex, ey = sx + (wx - sx) * frac, sy + (wy - sy) * frac
        if puff:
            out.append(circle(f(sx - 2), sy + 6, w * 0.85, col, G["sw"]))
            out.append(circle(f(sx - 6), sy + 1, w * 0.3, "#FFFFFF", opacity=0.3))
        else:
            out += limb([(f(sx), sy), (f(ex), ey)], col, w, G["sw"] - 1)
        if cuff:
            cx_, cy_ = sx + (wx - sx) * (frac - 0.06), sy + (wy - sy) * (frac - 0.06)
            out += limb([(f(cx_), cy_), (f(ex), ey)], cuff, w - 2, 0)
    return out

def shades(G, hem, flare=0):
    x0, x1, y0 = box(G)
    return [rect(x1 - 20 + flare * 0.5, y0 + 24, 13, hem - y0 - 38, 6.5, OL, opacity=0.12),
            rect(x0 + 7, y0 + 10, 11, 32 if G is ADULT else 24, 5.5, "#FFFFFF", opacity=0.3)]

def X(G, f):
    x0, x1, _ = box(G); return x0 + (x1 - x0) * f

def Yf(G, f, hem):
    _, _, y0 = box(G); return y0 + (hem - y0) * f

def cross(cx, cy, s, col="#FF6B6B"):
    a = s / 3.0
    d = "M%s %s h%s v%s h%s v%s h%s v%s h%s v%s h%s v%s h%s Z" % tuple(map(fmt, (cx - a / 2, cy - s / 2, a, a, a, a, -a, a, -a, -a, -a, -a, a)))
    return [path(d, col, 3)]

def star(cx, cy, r, col="#FFD166", sw=3):
    import math
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.48
        a = -math.pi / 2 + i * math.pi / 5
        pts.append("%s %s" % (fmt(cx + rr * math.cos(a)), fmt(cy + rr * math.sin(a))))
    return [path("M" + " L".join(pts) + " Z", col, sw)]

def k(G): return 1.0 if G is ADULT else 0.78

# --------------------------------------------------------------- worn outfits
def doctor_coat(G):
    hem = G["hem"]; s = k(G); cx = G["cx"]
    sl = sleeves(G, "#FFFFFF", 0.9, cuff="#E8ECF4")
    out = []
    out.append(path(body_path(G, hem, 6, nw=16, nd=64, v=True), "#FFFFFF", G["sw"]))
    out += sl
    out += shades(G, hem, 6)
    _, _, y0 = box(G); vy = y0 + 64 * s * 0.8 if G is CHILD else y0 + 64
    # lapels and the front opening
    out.append(path("M%s %s L%s %s L%s %s" % tuple(map(fmt, (cx - 16 * s, y0 + 2, cx - 28 * s, y0 + 34 * s, cx, vy))), "none", G["dw"]))
    out.append(path("M%s %s L%s %s L%s %s" % tuple(map(fmt, (cx + 16 * s, y0 + 2, cx + 28 * s, y0 + 34 * s, cx, vy))), "none", G["dw"]))
    out.append(line(cx, vy, cx, hem - 2, OL, G["dw"]))
    for i in range(3):
        out.append(circle(cx - 8 * s, vy + 14 * s + i * 22 * s, 3.5 * s + 0.5, "#C9D3E0", 2.5))
    # chest pocket with a pen, hip pockets
    px, py = X(G, 0.7), y0 + 44 * s
    out.append(rect(px - 1 * s, py - 16 * s, 7 * s, 22 * s, 3 * s, "#4CC9F0", 3))
    out.append(rect(px - 10 * s, py, 24 * s, 18 * s, 6 * s, "#E8ECF4", 4))
    for f in (0.22, 0.78):
        out.append(rect(X(G, f) - 12 * s, G["yh"] + 4 * s, 24 * s, 20 * s, 6 * s, "#E8ECF4", 4))
    out += cross(X(G, 0.25), y0 + 48 * s, 14 * s)
    return out

def nurse_scrubs(G):
    hem = G["hem"] - (4 if G is ADULT else 3); s = k(G); cx = G["cx"]
    sl = sleeves(G, "#06D6A0", 0.38, cuff="#FFFFFF")
    out = []
    out.append(path(body_path(G, hem, 4, nw=15, nd=30, v=True), "#06D6A0", G["sw"]))
    out += sl
    out += shades(G, hem, 4)
    _, _, y0 = box(G)
    out.append(path("M%s %s L%s %s L%s %s" % tuple(map(fmt, (cx - 15 * s, y0 + 1, cx, y0 + 30 * s, cx + 15 * s, y0 + 1))), "none", stroke="#FFFFFF", stroke_width=4, stroke_linecap="round", stroke_linejoin="round"))
    out.append(rect(X(G, 0.62), y0 + 46 * s, 22 * s, 20 * s, 6 * s, "#3DDFB4", 4))
    out.append(rect(X(G, 0.62) + 8 * s, y0 + 40 * s, 5 * s, 14 * s, 2.5 * s, "#FFD166", 3))
    out.append(circle(X(G, 0.27), y0 + 52 * s, 12 * s, "#FFFFFF", 3))
    out += cross(X(G, 0.27), y0 + 52 * s, 14 * s)
    out.append(line(X(G, 0.08), G["yh"] + 2, X(G, 0.92), G["yh"] + 2, "#FFFFFF", 3, opacity=0.6))
    return out

def patient_gown(G):
    hem = G["hem"]; s = k(G); cx = G["cx"]
    sl = sleeves(G, "#FFFFFF", 0.42, cuff="#4CC9F0")
    out = []
    out.append(path(body_path(G, hem, 8, nw=16, nd=16), "#FFFFFF", G["sw"]))
    out += sl
    out += shades(G, hem, 8)
    _, _, y0 = box(G)
    import itertools
    for j, yy in enumerate(range(int(y0 + 34 * s), int(hem - 10), int(26 * s))):
        for i, f in enumerate((0.14, 0.38, 0.62, 0.86)):
            off = 0.12 if j % 2 else 0
            if f + off < 0.95:
                out.append(circle(X(G, f + off), yy, 4.5 * s, "#4CC9F0", opacity=0.8))
    out.append(path("M%s %s Q%s %s %s %s" % tuple(map(fmt, (cx - 16 * s, y0, cx, y0 + 26 * s, cx + 16 * s, y0))), "none", stroke="#4CC9F0", stroke_width=5, stroke_linecap="round"))
    out.append(path("M%s %s l%s %s M%s %s l%s %s" % tuple(map(fmt, (cx + 14 * s, y0 + 6 * s, 8 * s, 14 * s, cx + 14 * s, y0 + 6 * s, 14 * s, 6 * s))), "none", stroke="#4CC9F0", stroke_width=4, stroke_linecap="round"))
    return out

def pyjamas(G):
    hem = G["hem"] - (3 if G is ADULT else 2); s = k(G); cx = G["cx"]
    sl = sleeves(G, "#B197FC", 0.9, cuff="#D9CCFF")
    out = []
    out.append(path(body_path(G, hem, 4, nw=12, nd=12), "#B197FC", G["sw"]))
    out += sl
    _, _, y0 = box(G)
    for f in (0.12, 0.3, 0.7, 0.88):
        out.append(line(X(G, f), y0 + 8, X(G, f), hem - 8, "#FFFFFF", 5 * s, opacity=0.4))
    out += shades(G, hem, 4)
    # collar, button band, waist line of the pyjama shorts
    out.append(path("M%s %s L%s %s L%s %s Z" % tuple(map(fmt, (cx - 22 * s, y0 + 1, cx - 4 * s, y0 + 20 * s, cx - 10 * s, y0 + 1))), "#D9CCFF", 4))
    out.append(path("M%s %s L%s %s L%s %s Z" % tuple(map(fmt, (cx + 22 * s, y0 + 1, cx + 4 * s, y0 + 20 * s, cx + 10 * s, y0 + 1))), "#D9CCFF", 4))
    out.append(line(cx, y0 + 22 * s, cx, G["yh"] - 8, OL, 3))
    for i in range(3):
        out.append(circle(cx + 6 * s, y0 + 36 * s + i * 26 * s, 4 * s, "#FFD166", 2.5))
    out.append(path("M%s %s Q%s %s %s %s" % tuple(map(fmt, (X(G, 0.02), G["yh"] - 2, cx, G["yh"] + 8 * s, X(G, 0.98), G["yh"] - 2))), "none", G["dw"]))
    out.append(line(cx, G["yh"] + 16 * s, cx, hem - 6, OL, 3, opacity=0.6))
    out += [circle(X(G, 0.78), y0 + 30 * s, 6 * s, "#FFD166", 3), circle(X(G, 0.78) + 3 * s, y0 + 27 * s, 5.5 * s, "#B197FC")]
    return out

def party_dress(G):
    hem = G["hem"]; s = k(G); cx = G["cx"]
    x0, x1, y0 = box(G)
    sl = sleeves(G, "#FF8FB1", 0.3, puff=True)
    out = []
    fl = 16 * s
    wy = G["yh"] - 14 * s
    # bodice then a flared, wavy skirt
    skirt = "M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(map(fmt, (
        x0 + 2, wy, x1 - 2, wy, x1 + fl, hem - 14, x1 + fl - 4, hem - 4,
        X(G, 0.83), hem + 8, X(G, 0.5) + 0.33 * (x1 - x0) * 0.5, hem - 2,
        G["cx"], hem + 10, X(G, 0.5) - 0.33 * (x1 - x0) * 0.5, hem - 2,
        X(G, 0.17), hem + 8, x0 - fl + 4, hem - 4, x0 - fl, hem - 14, x0 + 2, wy)))
    out.append(path(skirt, "#FF8FB1", G["sw"]))
    out.append(path(body_path(G, wy + 10 * s, 0, nw=14, nd=14, waist=6 * s), "#FF8FB1", G["sw"]))
    out += sl
    for (f, yy) in ((0.15, 0.3), (0.5, 0.55), (0.85, 0.3), (0.3, 0.78), (0.7, 0.78)):
        out.append(circle(X(G, f), wy + 16 * s + yy * (hem - wy - 20 * s), 5 * s, "#FFFFFF", opacity=0.7))
    out.append(rect(x0 - 2, wy - 2, x1 - x0 + 4, 14 * s, 7 * s, "#FFD166", 4))
    out.append(ellipse(cx - 10 * s, wy + 5 * s, 10 * s, 7 * s, "#FFD166", 4))
    out.append(ellipse(cx + 10 * s, wy + 5 * s, 10 * s, 7 * s, "#FFD166", 4))
    out.append(circle(cx, wy + 5 * s, 5 * s, "#FF9F43", 3))
    out += shades(G, wy, 0)
    out.append(path("M%s %s Q%s %s %s %s" % tuple(map(fmt, (x0 + 6, wy + 20 * s, x0 - 4 * s, hem - 20 * s, x0 - 8 * s, hem - 14 * s))), "none", stroke="#FFFFFF", stroke_width=5, opacity=0.3, stroke_linecap="round"))
    return out

def sports_top(G):
    hem = G["hem"] - (3 if G is ADULT else 2); s = k(G); cx = G["cx"]
    x0, x1, y0 = box(G)
    sl = sleeves(G, "#FF9F43", 0.36, cuff="#FFFFFF")
    out = []
    # shorts under the jersey
    sy = G["yh"] - 16 * s
    shorts = "M%s %s L%s %s L%s %s Q%s %s %s %s L%s %s L%s %s L%s %s L%s %s Q%s %s %s %s Z" % tuple(map(fmt, (
        x0, sy, x1, sy, x1 + 7 * s, hem - 8, x1 + 7 * s, hem, x1 - 3 * s, hem, cx + 3 * s, hem,
        cx, hem - 18 * s, cx - 3 * s, hem, x0 - 7 * s + 10 * s, hem, x0 - 7 * s, hem, x0 - 7 * s, hem - 8)))
    out.append(path(shorts, "#4CC9F0", G["sw"]))
    out.append(line(x1 + 1, sy + 10 * s, x1 + 5 * s, hem - 8 * s, "#FFFFFF", 5 * s))
    out.append(line(x0 - 1, sy + 10 * s, x0 - 5 * s, hem - 8 * s, "#FFFFFF", 5 * s))
    out.append(path(body_path(G, G["yh"] + 4 * s, 2, nw=13, nd=12), "#FF9F43", G["sw"]))
    out += sl
    out.append(path("M%s %s Q%s %s %s %s" % tuple(map(fmt, (cx - 13 * s, y0, cx, y0 + 19 * s, cx + 13 * s, y0))), "none", stroke="#FFFFFF", stroke_width=5 * s, stroke_linecap="round"))
    out.append(line(x0 + 7 * s, y0 + 26 * s, x0 + 7 * s, G["yh"] - 6 * s, "#FFFFFF", 6 * s))
    out.append(line(x1 - 7 * s, y0 + 26 * s, x1 - 7 * s, G["yh"] - 6 * s, "#FFFFFF", 6 * s))
    out += star(cx, y0 + 56 * s, 22 * s)
    out += shades(G, G["yh"], 0)
    return out

OUTFITS = dict(doctor_coat=doctor_coat, nurse_scrubs=nurse_scrubs, patient_gown=patient_gown,
               pyjamas=pyjamas, party_dress=party_dress, sports_top=sports_top)

# --------------------------------------------------------------- folded icons (110 x 80)
def folded_base(col, collar="round", trim=None):
    out = [rect(12, 14, 86, 30, 12, col, 4), rect(14, 16, 82, 12, 6, OL, opacity=0.12),
           rect(8, 24, 94, 50, 12, col, 4),
           rect(14, 30, 22, 10, 5, "#FFFFFF", opacity=0.3),
           rect(70, 52, 24, 16, 8, OL, opacity=0.12)]
    if collar == "v":
        out.append(path("M41 24 L55 42 L69 24", trim or "#FFFFFF", 4))
    elif collar == "round":
        out.append(path("M41 24 Q55 40 69 24", trim or col, 4))
    elif collar == "wings":
        out.append(path("M37 24 L52 40 L50 24 Z", trim or "#FFFFFF", 3.5))
        out.append(path("M73 24 L58 40 L60 24 Z", trim or "#FFFFFF", 3.5))
    return out

def f_doctor():
    o = folded_base("#FFFFFF", "wings", "#E8ECF4")
    o += [rect(70, 46, 18, 14, 5, "#E8ECF4", 3), rect(76, 38, 5, 14, 2.5, "#4CC9F0", 3)]
    o += cross(30, 54, 14)
    o += [circle(55, 52, 3.5, "#C9D3E0", 2.5), circle(55, 64, 3.5, "#C9D3E0", 2.5)]
    return o

def f_scrubs():
    o = folded_base("#06D6A0", "v")
    o += [circle(32, 54, 10, "#FFFFFF", 3)] + cross(32, 54, 12)
    o += [rect(68, 46, 20, 16, 5, "#3DDFB4", 3)]
    return o

def f_gown():
    o = folded_base("#FFFFFF", "round", "#4CC9F0")
    for x, y in ((26, 46), (48, 60), (70, 46), (86, 62), (26, 64), (58, 36 + 10)):
        o.append(circle(x, y, 4.5, "#4CC9F0", opacity=0.8))
    return o

def f_pyjamas():
    o = folded_base("#B197FC", "wings", "#D9CCFF")
    for x in (22, 40, 70, 88):
        o.append(line(x, 30, x, 68, "#FFFFFF", 5, opacity=0.4))
    o += [circle(55, 50, 3.5, "#FFD166", 2.5), circle(55, 62, 3.5, "#FFD166", 2.5)]
    return o

def f_dress():
    o = folded_base("#FF8FB1", "round")
    o += [rect(8, 44, 94, 12, 6, "#FFD166", 3.5), ellipse(48, 50, 8, 6, "#FFD166", 3.5), ellipse(62, 50, 8, 6, "#FFD166", 3.5),
          circle(55, 50, 4, "#FF9F43", 3)]
    for x, y in ((24, 64), (46, 66), (68, 64), (88, 66)):
        o.append(circle(x, y, 3.5, "#FFFFFF", opacity=0.7))
    return o

def f_sports():
    o = folded_base("#FF9F43", "round", "#FFFFFF")
    o += [line(18, 32, 18, 66, "#FFFFFF", 6), line(92, 32, 92, 66, "#FFFFFF", 6)]
    o += star(55, 52, 15)
    return o

FOLDED = dict(doctor_coat=f_doctor, nurse_scrubs=f_scrubs, patient_gown=f_gown, pyjamas=f_pyjamas,
              party_dress=f_dress, sports_top=f_sports)

for name, fn in OUTFITS.items():
    write(ROOT, "outfits/%s_worn_adult" % name, svg(ADULT["W"], ADULT["H"], fn(ADULT)))
    write(ROOT, "outfits/%s_worn_child" % name, svg(CHILD["W"], CHILD["H"], fn(CHILD)))
    write(ROOT, "outfits/%s_folded" % name, svg(110, 80, FOLDED[name]()))
