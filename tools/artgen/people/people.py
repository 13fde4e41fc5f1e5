import sys
sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
from common import *
from geom import ADULT, CHILD

ROOT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/out"
CHEEK = "#FF8FB1"

def torso_path(G):
    x0, x1, y0, y1 = G["torso"]
    nw, nd = G["notch"]
    cx = G["cx"]; r = 20 if G is ADULT else 16
    return ("M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
        cx - nw, y0, cx, y0 + nd * 1.6, cx + nw, y0,
        x1 - r, y0, x1, y0, x1, y0 + r,
        x1, y1 - 12, x1, y1, x1 - 12, y1,
        x0 + 12, y1, x0, y1, x0, y1 - 12,
        x0, y0 + r, x0, y0, x0 + r, y0))

def arms(G, skin):
    out = []
    (sx, sy), (wx, wy) = G["arm"]
    (hx, hy), hr = G["hand"]
    W = G["W"]
    for m in (False, True):
        f = (lambda x: W - x) if m else (lambda x: x)
        out += limb([(f(sx), sy), (f(wx), wy)], skin, G["armw"], G["sw"] - 1)
        out.append(circle(f(hx), hy, hr, skin, G["sw"] - 1))
        out.append(ellipse(f(hx) + (-3 if not m else -3), hy - 4, hr * 0.4, hr * 0.3, "#FFFFFF", opacity=0.35))
    return out

def eyes_open(G, lash=False):
    out = []
    for (ex, ey) in G["eyes"]:
        out.append(ellipse(ex, ey, G["erx"], G["ery"], "#FFFFFF", G["dw"]))
        out.append(circle(ex + 1, ey + 2, G["pr"], OL))
        out.append(circle(ex - 1.5, ey - 1.5, G["pr"] * 0.4, "#FFFFFF"))
        if lash:
            s = -1 if ex < G["cx"] else 1
            x = ex + s * G["erx"] * 0.9
            out.append(path("M%s %s l%s %s" % (fmt(x), fmt(ey - G["ery"] * 0.6), s * 6, -5), "none", G["dw"] - 1))
    return out

def eyes_closed(G, skin, lash=False):
    out = []
    for (ex, ey) in G["eyes"]:
        out.append(ellipse(ex, ey, G["erx"] + 4, G["ery"] + 4, skin))
        rx = G["erx"] + 1
        out.append(path("M%s %s Q%s %s %s %s" % (fmt(ex - rx), fmt(ey), fmt(ex), fmt(ey + G["ery"] * 0.75), fmt(ex + rx), fmt(ey)),
                        "none", G["dw"]))
        if lash:
            s = -1 if ex < G["cx"] else 1
            x = ex + s * rx
            out.append(path("M%s %s l%s %s" % (fmt(x), fmt(ey), s * 5, 3), "none", G["dw"] - 1))
    return out

def face(G, skin, brow, mouth="smile", nose=True):
    fx, fy, rx, ry = G["face"]
    (e1, e2, er) = G["ears"]
    out = [circle(e1[0], e1[1], er, skin, G["sw"]), circle(e2[0], e2[1], er, skin, G["sw"]),
           ellipse(fx, fy, rx, ry, skin, G["sw"]),
           ellipse(fx - rx * 0.42, fy - ry * 0.45, rx * 0.3, ry * 0.18, "#FFFFFF", opacity=0.3, transform="rotate(-25 %s %s)" % (fmt(fx - rx * 0.42), fmt(fy - ry * 0.45)))]
    for (cx, cy) in G["cheeks"]:
        out.append(ellipse(cx, cy, G["erx"] * 0.95, G["erx"] * 0.6, CHEEK, opacity=0.55))
    return out

def mouth(G, kind="smile", fill="#FF6B6B"):
    cx, my, w = G["cx"], G["mouth_y"], G["mouth_w"]
    if kind == "open":
        return [path("M%s %s Q%s %s %s %s Z" % (cx - w, my, cx, my + w * 1.4, cx + w, my), fill, G["dw"])]
    return [path("M%s %s Q%s %s %s %s" % (cx - w, my, cx, my + w, cx + w, my), "none", G["dw"])]

def nose(G):
    nx, ny = G["nose"]
    return [path("M%s %s Q%s %s %s %s" % (nx - 4, ny, nx, ny + 5, nx + 4, ny), "none", G["dw"] - 1)]

def brows(G, col, lift=0):
    out = []
    for (ex, ey) in G["eyes"]:
        y = G["brow_y"] - lift
        out.append(path("M%s %s Q%s %s %s %s" % (ex - 8, y + 2, ex, y - 4, ex + 8, y + 2), "none", 5 if G is ADULT else 4,
                        stroke=col, stroke_linecap="round"))
    return out

def glasses(G, col=OL):
    out = []
    (l, r) = G["eyes"]
    R = G["ery"] + 6
    for (ex, ey) in (l, r):
        out.append(circle(ex, ey, R, "none", stroke=col, stroke_width=G["dw"]))
        out.append(path("M%s %s A%s %s 0 0 1 %s %s" % (fmt(ex - R * 0.6), fmt(ey - R * 0.35), R * 0.7, R * 0.7, fmt(ex - R * 0.2), fmt(ey - R * 0.65)), "none", stroke="#FFFFFF", stroke_width=3, stroke_linecap="round", opacity=0.8))
    out.append(path("M%s %s Q%s %s %s %s" % (fmt(l[0] + R), l[1], G["cx"], l[1] - 6, fmt(r[0] - R), r[1]), "none", stroke=col, stroke_width=G["dw"], stroke_linecap="round"))
    return out

def undershirt(G, col):
    x0, x1, y0, y1 = G["torso"]
    out = [path(torso_path(G), col, G["sw"])]
    # shade along the right, highlight upper left
    out.append(rect(x1 - 22, y0 + 22, 16, y1 - y0 - 34, 8, OL, opacity=0.12))
    out.append(rect(x0 + 8, y0 + 10, 12, 34, 6, "#FFFFFF", opacity=0.3))
    return out

def sleeve_caps(G, col):
    (sx, sy), (wx, wy) = G["arm"]
    W = G["W"]
    out = []
    for m in (False, True):
        f = (lambda x: W - x) if m else (lambda x: x)
        px, py = sx + (wx - sx) * 0.28, sy + (wy - sy) * 0.28
        out += limb([(f(sx), sy), (f(px), py)], col, G["armw"] + 8, G["sw"] - 1)
    return out

def hips_shorts(G, col):
    x, y, w, h = G["hips"]
    return [rect(x, y, w, h, 16, col, G["sw"]), rect(x + w - 20, y + 8, 12, h - 16, 6, OL, opacity=0.12),
            line(G["cx"], y + h * 0.45, G["cx"], y + h - 4, OL, G["dw"] - 1)]

def hips_skirt(G, col):
    x, y, w, h = G["hips"]
    fl = 10 if G is ADULT else 8
    b = y + h + (10 if G is ADULT else 8)
    d = "M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        x + 4, y, x + w - 4, y, x + w + fl - 2, b - 10, x + w + fl, b - 4, x + w + fl - 10, b,
        G["cx"], b + 6, x - fl + 10, b, x - fl, b - 4, x - fl + 2, b - 10)
    return [path(d, col, G["sw"]), path("M%s %s L%s %s" % (x + 12, y + 6, x + 6, b - 8), "none", stroke="#FFFFFF", stroke_width=5, opacity=0.3, stroke_linecap="round")]

def neck(G, skin):
    x, y, w, h = G["neck"]
    return [rect(x, y, w, h, 8, skin, G["sw"]), rect(x + 2, y + 4, w - 4, h * 0.4, 6, OL, opacity=0.12)]

# ---------------------------------------------------------------- hair styles
# each returns (back, front); front draws after the face.

def hair_short(G, c):  # adult neat side part
    front = [path("M20 92 Q8 26 72 18 Q136 24 124 92 Q122 62 104 50 Q88 62 46 54 Q28 62 20 92 Z", c, G["sw"]),
             path("M40 38 Q60 26 84 28", "none", stroke="#FFFFFF", stroke_width=6, opacity=0.3, stroke_linecap="round")]
    return [], front

def hair_curly(G, c):
    pts = [(24, 74), (26, 52), (40, 34), (60, 24), (84, 24), (104, 34), (118, 52), (120, 74)]
    front = [circle(x, y, 17, c, G["sw"]) for x, y in pts]
    front += [circle(x, y, 13, c) for x, y in pts]
    front.append(path("M28 70 Q40 40 72 36 Q104 40 116 70 Q100 52 72 54 Q44 52 28 70 Z", c))
    front.append(path("M46 34 Q58 28 70 28", "none", stroke="#FFFFFF", stroke_width=6, opacity=0.3, stroke_linecap="round"))
    return [], front

def hair_grandpa(G, c):
    front = [ellipse(22, 80, 12, 22, c, G["sw"], transform="rotate(15 22 80)"),
             ellipse(122, 80, 12, 22, c, G["sw"], transform="rotate(-15 122 80)"),
             path("M56 36 Q62 22 74 30 Q80 20 90 34", "none", G["dw"], stroke=OL),
             path("M56 36 Q62 22 74 30 Q80 20 90 34", "none", stroke=c, stroke_width=2)]
    return [], front

def hair_bun(G, c):
    back = [circle(72, 20, 22, c, G["sw"]), path("M60 12 Q70 4 82 10", "none", stroke="#FFFFFF", stroke_width=5, opacity=0.3, stroke_linecap="round")]
    front = [path("M18 96 Q10 28 72 24 Q134 28 126 96 Q120 62 96 48 Q80 66 40 64 Q24 72 18 96 Z", c, G["sw"]),
             path("M38 44 Q54 32 76 32", "none", stroke="#FFFFFF", stroke_width=6, opacity=0.3, stroke_linecap="round")]
    return back, front

def hair_long(G, c):
    back = [path("M14 96 Q6 20 72 14 Q138 20 130 96 L134 190 Q134 206 118 206 L26 206 Q10 206 10 190 Z", c, G["sw"])]
    front = [path("M16 104 Q8 22 72 18 Q136 22 128 104 Q118 58 92 44 Q86 60 60 64 Q36 66 26 84 Q20 92 16 104 Z", c, G["sw"]),
             path("M40 36 Q58 26 80 28", "none", stroke="#FFFFFF", stroke_width=6, opacity=0.3, stroke_linecap="round")]
    return back, front

def hair_bob(G, c):
    back = [path("M12 100 Q4 18 72 14 Q140 18 132 100 L134 140 Q134 156 118 154 L26 154 Q10 156 10 140 Z", c, G["sw"])]
    front = [path("M16 110 Q10 22 72 18 Q134 22 128 110 Q124 70 110 56 Q70 64 44 42 Q34 60 24 72 Q18 88 16 110 Z", c, G["sw"]),
             path("M36 40 Q52 28 70 28", "none", stroke="#FFFFFF", stroke_width=6, opacity=0.3, stroke_linecap="round")]
    return back, front

def hair_gran(G, c):
    back = [circle(72, 24, 20, c, G["sw"]), circle(72, 24, 8, "none", stroke=OL, stroke_width=3, opacity=0.4)]
    front = [path("M18 98 Q8 30 72 24 Q136 30 126 98 Q124 66 106 54 Q96 44 84 50 Q72 40 60 50 Q48 44 38 54 Q22 66 18 98 Z", c, G["sw"]),
             path("M36 46 Q52 34 70 34", "none", stroke="#FFFFFF", stroke_width=6, opacity=0.45, stroke_linecap="round")]
    return back, front

# children (face 60,62 r46)
def hair_pigtails(G, c):
    back = []
    for x, rot in ((15, 25), (105, -25)):
        back.append(ellipse(x, 84, 12, 25, c, G["sw"], transform="rotate(%d %d 84)" % (rot, x)))
    front = [path("M16 74 Q10 14 60 14 Q110 14 104 74 Q98 42 80 34 Q72 46 60 46 Q48 46 40 34 Q22 42 16 74 Z", c, G["sw"]),
             circle(18, 56, 7, "#FF6B6B", 4), circle(102, 56, 7, "#FF6B6B", 4),
             path("M34 26 Q46 18 60 18", "none", stroke="#FFFFFF", stroke_width=5, opacity=0.35, stroke_linecap="round")]
    return back, front

def hair_spiky(G, c):
    front = [path("M16 70 Q12 36 24 26 L22 12 L38 20 L44 4 L56 16 L66 2 L74 16 L88 6 L88 22 L100 18 L96 32 Q108 44 104 70 Q96 44 78 38 Q60 48 38 40 Q22 46 16 70 Z", c, G["sw"]),
             path("M34 28 Q44 22 56 24", "none", stroke="#FFFFFF", stroke_width=5, opacity=0.3, stroke_linecap="round")]
    return [], front

def hair_puffs(G, c):
    back = [circle(22, 24, 20, c, G["sw"]), circle(98, 24, 20, c, G["sw"])]
    front = [path("M16 72 Q12 16 60 16 Q108 16 104 72 Q96 40 60 36 Q24 40 16 72 Z", c, G["sw"]),
             rect(30, 20, 14, 9, 4, "#FFD166", 3, transform="rotate(-35 37 24)"), rect(76, 20, 14, 9, 4, "#FFD166", 3, transform="rotate(35 83 24)"),
             path("M14 22 Q18 12 26 10", "none", stroke="#FFFFFF", stroke_width=5, opacity=0.3, stroke_linecap="round")]
    return back, front

def hair_boy2(G, c):
    front = [path("M16 72 Q10 16 60 14 Q110 16 104 72 Q100 46 86 38 Q66 44 40 36 Q22 46 16 72 Z", c, G["sw"]),
             path("M58 16 Q66 2 76 8", "none", G["dw"]), path("M58 16 Q66 2 76 8", "none", stroke=c, stroke_width=2),
             path("M32 28 Q44 20 58 20", "none", stroke="#FFFFFF", stroke_width=5, opacity=0.3, stroke_linecap="round")]
    return [], front

# ---------------------------------------------------------------- facial hair
def beard(G, c):
    return [path("M22 100 Q24 150 72 152 Q120 150 122 100 Q116 124 100 134 Q86 132 72 138 Q58 132 44 134 Q28 124 22 100 Z", c, G["sw"])]

def moustache(G, c):
    return [path("M72 114 Q60 108 50 114 Q50 124 62 122 Q68 120 72 116 Q76 120 82 122 Q94 124 94 114 Q84 108 72 114 Z", c, G["dw"])]

# ---------------------------------------------------------------- legs
def shoe_path(G, left=True):
    if G is ADULT:
        d = "M30 461 Q28 440 50 438 L64 438 Q74 438 74 450 L74 461 Q74 468 66 468 L37 468 Q30 468 30 461 Z"
    else:
        d = "M23 290 Q22 272 40 270 L50 270 Q59 270 59 280 L59 290 Q59 296 53 296 L29 296 Q23 296 23 290 Z"
    if not left:
        d = mirror_path(d, G["W"])
    return d

def mirror_path(d, W):
    import re
    toks = re.findall(r"[A-Za-z]|-?\d+\.?\d*", d)
    out, idx = [], 0
    for t in toks:
        if t.isalpha():
            out.append(t); idx = 0
        else:
            v = float(t)
            if idx % 2 == 0:
                v = W - v
            out.append(fmt(v) if v != int(v) else str(int(v)))
            idx += 1
    return " ".join(out).replace(" ,", ",")

def legs_stand(G, pants, shoe, sock=None):
    out = []
    if G is ADULT:
        L = [(40, 296, 30, 154), (74, 296, 30, 154)]
    else:
        L = [(34, 196, 24, 80), (62, 196, 24, 80)]
    for x, y, w, h in L:
        out.append(rect(x, y, w, h, 12, pants, G["sw"]))
        out.append(rect(x + w - 11, y + 10, 7, h - 26, 3.5, OL, opacity=0.12))
        if sock:
            out.append(rect(x, y + h - 18, w, 16, 6, sock, G["sw"] - 2))
    for left in (True, False):
        out.append(path(shoe_path(G, left), shoe, G["sw"]))
    hx = [(44, 446), (100, 446)] if G is ADULT else [(34, 277), (86, 277)]
    for x, y in hx:
        out.append(ellipse(x, y, 8 if G is ADULT else 6, 4 if G is ADULT else 3, "#FFFFFF", opacity=0.35))
    return out

def legs_sit(G, pants, shoe, sock=None):
    out = []
    W = G["W"]
    if G is ADULT:
        shin = [((54, 344), (40, 402)), ((90, 344), (104, 402))]
        sw_ = 26
        thighs = [(37, 294, 35, 62), (72, 294, 35, 62)]
        feet = [(32, 414, 21, 12, 30), (112, 414, 21, 12, -30)]
    else:
        shin = [((46, 228), (37, 260)), ((74, 228), (83, 260))]
        sw_ = 20
        thighs = [(31, 194, 29, 44), (60, 194, 29, 44)]
        feet = [(31, 270, 16, 10, 30), (89, 270, 16, 10, -30)]
    for (a, b) in shin:
        out += limb([a, b], pants, sw_, G["sw"])
        if sock:
            m = (a[0] + (b[0] - a[0]) * 0.6, a[1] + (b[1] - a[1]) * 0.6)
            out += limb([m, b], sock, sw_ - 2, G["sw"] - 2)
    for (x, y, rx, ry, rot) in feet:
        out.append(ellipse(x, y, rx, ry, shoe, G["sw"], transform="rotate(%d %d %d)" % (rot, x, y)))
        out.append(ellipse(x - 4 if rot > 0 else x + 4, y - 4, rx * 0.4, ry * 0.3, "#FFFFFF", opacity=0.35, transform="rotate(%d %d %d)" % (rot, x, y)))
    for x, y, w, h in thighs:
        out.append(rect(x, y, w, h, w / 2.0, pants, G["sw"]))
        out.append(ellipse(x + w / 2.0, y + h - w * 0.38, w * 0.3, w * 0.16, "#FFFFFF", opacity=0.3))
    out.append(rect(thighs[1][0] + 6, thighs[1][1] + 12, thighs[1][2] - 14, thighs[1][3] * 0.35, 6, OL, opacity=0.12))
    return out

# ---------------------------------------------------------------- people
PEOPLE = [
    # id, geometry, skin, hair fn, hair colour, brow colour, extras, shirt, hips(kind,colour), legs(pants, shoe, sock), lash, mouth
    dict(id="man_doctor", G=ADULT, skin="#FFE0C4", hair=hair_short, hc="#7A4A2A", glasses=True,
         shirt="#4CC9F0", hips=("shorts", "#5B6C9E"), legs=("#5B6C9E", "#3A3F58", None)),
    dict(id="man_dad", G=ADULT, skin="#8D5A3B", hair=hair_curly, hc="#1F1F2B", beard="#1F1F2B",
         shirt="#FF9F43", hips=("shorts", "#4A78C2"), legs=("#4A78C2", "#FFFFFF", None)),
    dict(id="man_grandpa", G=ADULT, skin="#F1B98C", hair=hair_grandpa, hc="#E8ECF4", glasses=True, moustache="#E8ECF4",
         shirt="#7BD389", hips=("shorts", "#B07A45"), legs=("#B07A45", "#7A4A2A", None)),
    dict(id="woman_nurse", G=ADULT, skin="#C68A5E", hair=hair_bun, hc="#3B2A20", lash=True,
         shirt="#FFFFFF", hips=("skirt", "#06D6A0"), legs=("#FFFFFF", "#06D6A0", None)),
    dict(id="woman_mum", G=ADULT, skin="#FFE0C4", hair=hair_long, hc="#C0503A", lash=True,
         shirt="#FF8FB1", hips=("skirt", "#B197FC"), legs=("#FFE0C4", "#FF6B6B", None)),
    dict(id="woman_doctor", G=ADULT, skin="#F1B98C", hair=hair_bob, hc="#1F1F2B", lash=True, glasses=True,
         shirt="#FFD166", hips=("skirt", "#4CC9F0"), legs=("#3A3F58", "#FF9F43", None)),
    dict(id="woman_granny", G=ADULT, skin="#FFE0C4", hair=hair_gran, hc="#E8ECF4", lash=True, glasses=True,
         shirt="#B197FC", hips=("skirt", "#FF8FB1"), legs=("#C9D3E0", "#B07A45", None)),
    dict(id="child_girl_1", G=CHILD, skin="#F1B98C", hair=hair_pigtails, hc="#E8B64C", lash=True, open=True,
         shirt="#FF8FB1", hips=("skirt", "#FF6B6B"), legs=("#FFE0C4", "#FF6B6B", "#FFFFFF")),
    dict(id="child_boy_1", G=CHILD, skin="#FFE0C4", hair=hair_spiky, hc="#C0503A", open=True,
         shirt="#7BD389", hips=("shorts", "#4CC9F0"), legs=("#4CC9F0", "#FF9F43", None)),
    dict(id="child_girl_2", G=CHILD, skin="#8D5A3B", hair=hair_puffs, hc="#1F1F2B", lash=True, open=True,
         shirt="#FFD166", hips=("skirt", "#B197FC"), legs=("#B197FC", "#FFFFFF", None)),
    dict(id="child_boy_2", G=CHILD, skin="#C68A5E", hair=hair_boy2, hc="#3B2A20", open=True, glasses=True,
         shirt="#4CC9F0", hips=("shorts", "#FF9F43"), legs=("#3A3F58", "#7BD389", None)),
]

def brow_col(p):
    hc = p["hc"]
    return "#B8BFCC" if hc == "#E8ECF4" else ("#B07A45" if hc == "#E8B64C" else hc)

def build(p):
    G = p["G"]; W, H = G["W"], G["H"]
    back, front = p["hair"](G, p["hc"])
    up = []
    up += back
    up += neck(G, p["skin"])
    up += arms(G, p["skin"])
    up += (hips_skirt if p["hips"][0] == "skirt" else hips_shorts)(G, p["hips"][1])
    up += sleeve_caps(G, p["shirt"])
    up += undershirt(G, p["shirt"])
    up += face(G, p["skin"], None)
    if p.get("beard"):
        up += beard(G, p["beard"])
    up += nose(G)
    if p.get("moustache"):
        up += mouth(G, "smile") + moustache(G, p["moustache"])
    else:
        up += mouth(G, "open" if (p.get("open") or p.get("beard")) else "smile")
    up += eyes_open(G, p.get("lash"))
    up += front
    up += brows(G, brow_col(p))
    if p.get("glasses"):
        up += glasses(G)
    write(ROOT, "people/%s_upper" % p["id"], svg(W, H, up))
    pants, shoe, sock = p["legs"]
    write(ROOT, "people/%s_legs_stand" % p["id"], svg(W, H, legs_stand(G, pants, shoe, sock)))
    write(ROOT, "people/%s_legs_sit" % p["id"], svg(W, H, legs_sit(G, pants, shoe, sock)))
    write(ROOT, "people/%s_eyes_closed" % p["id"], svg(W, H, eyes_closed(G, p["skin"], p.get("lash"))))

for p in PEOPLE:
    build(p)
