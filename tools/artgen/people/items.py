import sys, math
sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
from common import *
ROOT = sys.argv[1]
D4, D3 = 4, 3
HI = dict(fill="#FFFFFF", opacity=0.3)
SH = dict(fill=OL, opacity=0.12)
RED, YEL, MINT, SKY, LIL, ORA, PINK, LEAF = "#FF6B6B", "#FFD166", "#06D6A0", "#4CC9F0", "#B197FC", "#FF9F43", "#FF8FB1", "#7BD389"
WH, WHS, WOOD, WOODD, MET, METD = "#FFFFFF", "#E8ECF4", "#D9A066", "#B07A45", "#C9D3E0", "#8C99AD"
I = {}
def item(name, w, h):
    def deco(fn):
        I[name] = (w, h, fn); return fn
    return deco

def plus(cx, cy, s, col, sw=None):
    a = s / 3.0
    d = "M%s %s h%s v%s h%s v%s h%s v%s h%s v%s h%s v%s h%s Z" % tuple(map(fmt, (cx - a / 2, cy - s / 2, a, a, a, a, -a, a, -a, -a, -a, -a, a)))
    return path(d, col, sw) if sw else path(d, col)

# ---------------------------------------------------------------- food
@item("apple", 70, 74)
def _():
    return [path("M35 22 Q52 10 62 26 Q72 46 56 64 Q46 74 35 66 Q24 74 14 64 Q-2 46 8 26 Q18 10 35 22 Z", RED, D4),
            path("M35 22 Q34 12 40 4", "none", D4), path("M38 14 Q50 4 58 12 Q48 20 38 14 Z", LEAF, D3),
            ellipse(20, 32, 6, 10, transform="rotate(25 20 32)", **HI), path("M56 40 Q58 56 46 62 Q54 50 56 40 Z", **SH)]

@item("banana", 90, 60)
def _():
    return [path("M10 14 Q14 46 44 52 Q70 56 84 38 Q70 44 48 38 Q24 30 20 10 Z", YEL, D4),
            path("M8 6 L20 10 L16 16 Z", WOODD, D3), circle(84, 38, 3, WOODD),
            path("M22 22 Q30 36 46 42", "none", stroke="#FFFFFF", stroke_width=4, opacity=0.4, stroke_linecap="round")]

@item("sandwich", 96, 70)
def _():
    return [path("M8 56 L48 10 L88 56 Z", "#FFE0C4", D4), path("M12 50 L48 14 L84 50", "none", stroke=LEAF, stroke_width=7, stroke_linecap="round"),
            path("M14 46 L48 22 L82 46", "none", stroke=RED, stroke_width=5, stroke_linecap="round"),
            path("M6 58 L48 18 L90 58 Q92 64 84 64 L12 64 Q4 64 6 58 Z", WOOD, D4), path("M18 56 L48 28 L60 40 Z", **HI),
            line(20, 58, 78, 58, OL, 3, opacity=0.2)]

@item("burger", 90, 76)
def _():
    return [path("M10 36 Q10 6 45 6 Q80 6 80 36 Z", ORA, D4), rect(8, 50, 74, 16, 8, WOOD, D4),
            path("M6 36 Q20 46 30 38 Q40 48 50 38 Q60 48 70 38 Q78 46 84 36 L84 42 L6 42 Z", LEAF, D3),
            rect(10, 40, 70, 12, 6, "#B07A45", D3), rect(8, 34, 74, 6, 3, YEL, 2),
            ellipse(30, 16, 10, 4, **HI), circle(34, 22, 2, WH), circle(48, 16, 2, WH), circle(60, 24, 2, WH), circle(24, 28, 2, WH),
            rect(56, 56, 22, 6, 3, **SH)]

@item("pizza_slice", 80, 86)
def _():
    return [path("M8 16 Q40 2 72 16 L42 80 Q40 84 38 80 Z", YEL, D4), path("M6 14 Q40 -2 74 14 Q76 22 70 22 Q40 8 10 22 Q4 22 6 14 Z", WOODD, D4),
            circle(32, 34, 7, RED, D3), circle(50, 44, 6, RED, D3), circle(40, 60, 5, RED, D3), path("M20 30 L30 56 L24 30 Z", **HI)]

@item("cake", 90, 86)
def _():
    return [rect(10, 38, 70, 42, 12, PINK, D4), path("M10 50 Q20 60 28 50 Q36 60 45 50 Q54 60 62 50 Q70 60 80 50 L80 46 Q80 38 72 38 L18 38 Q10 38 10 46 Z", WH, D3),
            rect(40, 14, 10, 26, 5, SKY, D3), path("M45 2 Q52 10 45 14 Q38 10 45 2 Z", ORA, 2.5), circle(45, 34, 7, RED, D3),
            rect(16, 58, 10, 16, 5, **HI), rect(64, 56, 10, 20, 5, **SH)]

@item("ChipsBag", 72, 96)
def _():
    return [path("M10 10 L62 10 Q58 48 64 86 L8 86 Q14 48 10 10 Z", RED, D4), path("M6 6 L66 6 L62 16 L10 16 Z", YEL, D3), path("M6 86 L66 86 L62 94 L10 94 Z", YEL, D3),
            ellipse(36, 52, 18, 14, YEL, D3), ellipse(36, 52, 10, 6, ORA, 2), rect(16, 22, 8, 50, 4, **HI)]

@item("ice_cream", 64, 100)
def _():
    return [path("M14 44 L32 96 L50 44 Z", WOOD, D4), path("M20 56 L44 56 M24 68 L40 68 M28 80 L36 80", "none", stroke=WOODD, stroke_width=3, stroke_linecap="round"),
            circle(32, 28, 22, PINK, D4), path("M10 40 Q16 50 24 42 Q32 52 40 42 Q48 50 54 40", PINK, D4),
            circle(32, 8, 7, RED, D3), ellipse(24, 20, 7, 5, **HI)]

@item("carrot", 90, 60)
def _():
    return [path("M20 18 Q8 30 20 42 L80 34 Q86 30 80 26 Z", ORA, D4),
            path("M20 22 Q6 10 4 4 M20 30 Q4 30 2 22 M20 38 Q10 48 4 50", "none", stroke=LEAF, stroke_width=7, stroke_linecap="round"),
            path("M34 26 l8 2 M48 32 l8 -2 M60 28 l6 2", "none", stroke=WOODD, stroke_width=3, stroke_linecap="round"),
            path("M26 22 Q40 22 60 26", "none", stroke="#FFFFFF", stroke_width=4, opacity=0.35, stroke_linecap="round")]

@item("cookie", 70, 70)
def _():
    return [circle(35, 35, 28, WOOD, D4), circle(24, 26, 4, "#7A4A2A"), circle(42, 22, 3.5, "#7A4A2A"), circle(46, 42, 4, "#7A4A2A"),
            circle(28, 46, 3.5, "#7A4A2A"), circle(36, 33, 3, "#7A4A2A"), ellipse(22, 18, 8, 4, transform="rotate(-30 22 18)", **HI),
            path("M56 44 Q50 58 36 60 Q50 52 56 44 Z", **SH)]

@item("soup_bowl", 96, 66)
def _():
    return [path("M8 26 L88 26 Q86 58 48 60 Q10 58 8 26 Z", WH, D4), ellipse(48, 26, 40, 9, ORA, D4), circle(36, 26, 3, LEAF), circle(56, 24, 3, RED),
            path("M62 4 Q58 12 62 18 M48 2 Q44 10 48 16", "none", stroke=OL, stroke_width=3, opacity=0.35, stroke_linecap="round"),
            path("M16 34 Q22 50 36 54", "none", stroke=SKY, stroke_width=5, stroke_linecap="round"), path("M70 40 Q64 52 52 56 Q66 56 74 44 Z", **SH)]

# ---------------------------------------------------------------- drinks
@item("JuiceCan", 56, 90)
def _():
    return [rect(8, 10, 40, 74, 10, ORA, D4), rect(12, 4, 32, 10, 5, MET, D3), rect(12, 80, 32, 8, 4, MET, D3),
            circle(28, 46, 12, YEL, D3), path("M28 34 Q32 30 36 32", "none", stroke=LEAF, stroke_width=4, stroke_linecap="round"),
            rect(13, 18, 7, 56, 3.5, **HI), rect(36, 20, 7, 56, 3.5, **SH)]

@item("MilkCup", 64, 76)
def _():
    return [path("M10 14 L54 14 L48 70 Q48 72 46 72 L18 72 Q16 72 16 70 Z", SKY, D4), rect(6, 8, 52, 10, 5, WH, D3),
            path("M14 22 L50 22 L48 38 L16 38 Z", WH), circle(32, 50, 7, WH, D3), rect(18, 26, 6, 40, 3, **HI)]

@item("WaterBottle", 44, 100)
def _():
    return [rect(16, 2, 12, 12, 4, SKY, D3), path("M12 14 L32 14 L36 26 Q38 30 38 36 L38 90 Q38 96 32 96 L12 96 Q6 96 6 90 L6 36 Q6 30 8 26 Z", SKY, D4, fill_opacity=0.55),
            rect(6, 50, 32, 20, 4, WH, D3), path("M18 56 Q22 64 26 56 Q22 50 18 56 Z", SKY), rect(10, 34, 6, 50, 3, **HI)]

@item("SodaDrink", 60, 100)
def _():
    return [line(36, 4, 30, 30, OL, 10), line(36, 4, 30, 30, PINK, 5),
            path("M8 24 L52 24 L46 92 Q46 96 42 96 L18 96 Q14 96 14 92 Z", RED, D4), rect(4, 18, 52, 10, 5, WH, D3),
            circle(30, 58, 9, WH, D3), rect(18, 34, 6, 54, 3, **HI)]

# ---------------------------------------------------------------- bowl and glass (stacking layers share a viewBox)
@item("Bowl_white", 100, 70)
def _():
    return [path("M8 28 L92 28 Q90 62 50 64 Q10 62 8 28 Z", WH, D4), ellipse(50, 28, 42, 9, WHS, D4),
            path("M18 36 Q24 52 38 58", "none", stroke=SKY, stroke_width=5, stroke_linecap="round"), path("M74 42 Q68 56 54 60 Q70 60 80 46 Z", **SH)]

@item("bowl_cereal", 100, 70)
def _():
    out = [ellipse(50, 27, 38, 7, WH)]
    for x, y, c in ((24, 24, YEL), (36, 20, ORA), (50, 24, YEL), (62, 19, ORA), (74, 24, YEL), (42, 28, ORA), (58, 28, YEL)):
        out += [circle(x, y, 6, c, 3), circle(x, y, 2, WOODD)]
    return out

@item("bowl_soup", 100, 70)
def _():
    return [ellipse(50, 28, 38, 7, ORA), circle(36, 27, 3, LEAF), circle(56, 26, 3, RED), circle(66, 29, 2.5, LEAF),
            ellipse(42, 26, 10, 2.5, **HI)]

@item("Glass_clear", 60, 90)
def _():
    return [path("M8 6 L52 6 L46 82 Q46 86 42 86 L18 86 Q14 86 14 82 Z", SKY, D4, fill_opacity=0.18),
            path("M14 12 L20 12 L22 76 L18 76 Z", fill="#FFFFFF", opacity=0.5)]

@item("glass_liquid_juice", 60, 90)
def _():
    return [path("M12 14 L48 14 L43 80 Q43 82 41 82 L19 82 Q17 82 17 80 Z", ORA, fill_opacity=0.85), rect(12, 12, 36, 4, 2, fill="#FFFFFF", opacity=0.4)]

@item("glass_liquid_water", 60, 90)
def _():
    return [path("M12 14 L48 14 L43 80 Q43 82 41 82 L19 82 Q17 82 17 80 Z", SKY, fill_opacity=0.7), rect(12, 12, 36, 4, 2, fill="#FFFFFF", opacity=0.5)]

# ---------------------------------------------------------------- toys
@item("ToyShake", 60, 100)
def _():
    return [rect(25, 48, 10, 46, 5, YEL, D4), circle(30, 94, 6, ORA, D3), circle(30, 28, 24, PINK, D4),
            circle(22, 22, 5, WH), circle(38, 22, 5, WH), circle(30, 36, 5, WH), ellipse(20, 14, 6, 4, **HI),
            path("M4 8 Q0 14 2 20 M56 8 Q60 14 58 20", "none", stroke=OL, stroke_width=3, opacity=0.4, stroke_linecap="round")]

@item("ToyDuck", 90, 76)
def _():
    return [path("M10 44 Q10 70 44 70 Q82 70 80 42 Q66 52 54 46 Q40 40 26 44 Z", YEL, D4), circle(56, 28, 20, YEL, D4),
            path("M72 28 Q88 26 86 34 Q80 40 70 36 Z", ORA, D3), circle(60, 24, 4, OL), circle(59, 23, 1.5, WH),
            path("M24 50 Q34 60 48 54", "none", D3), ellipse(48, 18, 6, 3, **HI), ellipse(52, 33, 5, 3, fill=PINK, opacity=0.6)]

@item("ToyDrum", 90, 84)
def _():
    return [path("M10 28 L10 64 Q10 76 45 76 Q80 76 80 64 L80 28 Z", RED, D4), ellipse(45, 28, 35, 11, WH, D4),
            path("M12 40 L28 66 L44 42 L60 66 L78 40", "none", stroke=YEL, stroke_width=4, stroke_linejoin="round"),
            line(56, 16, 84, 2, OL, 8), line(56, 16, 84, 2, WOOD, 4), circle(84, 2, 0.1, "none"), rect(14, 36, 6, 30, 3, **HI)]

@item("toy_train_small", 110, 70)
def _():
    return [rect(8, 28, 56, 28, 8, RED, D4), rect(40, 10, 26, 46, 8, SKY, D4), rect(46, 16, 14, 12, 4, WH, D3),
            rect(16, 14, 12, 16, 4, OL), rect(64, 34, 40, 22, 8, YEL, D4), line(60, 46, 68, 46, OL, D4),
            circle(22, 58, 8, "#3A3F58"), circle(50, 58, 8, "#3A3F58"), circle(78, 58, 7, "#3A3F58"), circle(96, 58, 7, "#3A3F58"),
            circle(22, 58, 3, MET), circle(50, 58, 3, MET), circle(78, 58, 3, MET), circle(96, 58, 3, MET), rect(12, 32, 20, 5, 2.5, **HI)]

@item("toy_car", 100, 64)
def _():
    return [path("M8 40 Q8 28 20 28 L30 28 L40 10 Q42 8 46 8 L66 8 Q70 8 72 12 L80 28 Q92 28 92 40 L92 46 Q92 50 88 50 L12 50 Q8 50 8 46 Z", SKY, D4),
            path("M44 14 L54 14 L54 28 L38 28 Z", WH, D3), path("M60 14 L68 14 L74 28 L60 28 Z", WH, D3),
            circle(28, 50, 10, OL), circle(72, 50, 10, OL), circle(28, 50, 4, MET), circle(72, 50, 4, MET),
            rect(84, 34, 8, 6, 3, YEL, 2), rect(14, 32, 20, 5, 2.5, **HI)]

@item("teddy", 80, 96)
def _():
    return [circle(20, 16, 11, WOOD, D4), circle(60, 16, 11, WOOD, D4), circle(20, 16, 5, "#FFE0C4"), circle(60, 16, 5, "#FFE0C4"),
            ellipse(16, 70, 10, 14, WOOD, D4), ellipse(64, 70, 10, 14, WOOD, D4), ellipse(26, 88, 12, 8, WOOD, D4), ellipse(54, 88, 12, 8, WOOD, D4),
            ellipse(40, 70, 22, 24, WOOD, D4), ellipse(40, 72, 12, 14, "#FFE0C4"),
            circle(40, 34, 22, WOOD, D4), ellipse(40, 42, 10, 7, "#FFE0C4", 3), ellipse(40, 38, 4, 3, OL),
            circle(32, 30, 3.5, OL), circle(48, 30, 3.5, OL), circle(31, 29, 1.2, WH), circle(47, 29, 1.2, WH),
            path("M30 54 L40 60 L50 54 L50 64 L40 58 L30 64 Z", RED, 2.5), ellipse(30, 22, 6, 4, **HI)]

@item("ball", 70, 70)
def _():
    return [circle(35, 35, 30, RED, D4), path("M35 5 Q50 35 35 65 Q20 35 35 5 Z", WH, D3), path("M5 35 Q35 24 65 35", "none", stroke=YEL, stroke_width=6),
            circle(35, 35, 30, "none", D4), ellipse(22, 20, 8, 5, transform="rotate(-35 22 20)", **HI)]

# ---------------------------------------------------------------- medical
@item("FirstAidKit", 100, 80)
def _():
    return [path("M36 20 L36 12 Q36 6 42 6 L58 6 Q64 6 64 12 L64 20", "none", D4), rect(6, 18, 88, 56, 12, WH, D4),
            rect(6, 18, 88, 12, 6, RED, D3), rect(36, 34, 28, 28, 7, RED, D3), plus(50, 48, 20, WH),
            rect(12, 34, 8, 30, 4, fill=WHS), rect(74, 36, 14, 32, 7, **SH)]

@item("stethoscope", 90, 90)
def _():
    return [path("M22 8 Q14 40 34 52 Q50 58 56 44 L62 28", "none", stroke=OL, stroke_width=9, stroke_linecap="round"),
            path("M22 8 Q14 40 34 52 Q50 58 56 44 L62 28", "none", stroke=SKY, stroke_width=4, stroke_linecap="round"),
            path("M44 56 Q46 76 62 78", "none", stroke=OL, stroke_width=9, stroke_linecap="round"),
            path("M44 56 Q46 76 62 78", "none", stroke=SKY, stroke_width=4, stroke_linecap="round"),
            circle(70, 76, 12, MET, D4), circle(70, 76, 5, METD), circle(22, 8, 5, METD, D3), circle(62, 26, 5, METD, D3)]

@item("thermometer", 40, 100)
def _():
    return [rect(12, 6, 16, 70, 8, WH, D4), circle(20, 82, 12, RED, D4), rect(17, 30, 6, 48, 3, RED),
            line(24, 20, 28, 20, OL, 2.5), line(24, 32, 28, 32, OL, 2.5), line(24, 44, 28, 44, OL, 2.5), line(24, 56, 28, 56, OL, 2.5),
            circle(16, 78, 3.5, **HI)]

@item("bandage_roll", 80, 66)
def _():
    return [rect(40, 38, 36, 18, 6, WH, D3), ellipse(32, 34, 26, 28, WH, D4), ellipse(32, 34, 10, 11, WHS, D3),
            path("M14 20 Q10 34 16 48", "none", stroke=WHS, stroke_width=4, stroke_linecap="round"), path("M48 14 Q58 34 48 54", "none", stroke=OL, stroke_width=3, opacity=0.15)]

@item("plaster_box", 90, 64)
def _():
    return [rect(6, 10, 78, 46, 10, ORA, D4), rect(20, 22, 50, 22, 11, "#FFE0C4", D3), rect(36, 24, 18, 18, 5, "#F1B98C"),
            circle(40, 29, 1.5, ORA), circle(50, 29, 1.5, ORA), circle(45, 37, 1.5, ORA), rect(12, 14, 30, 5, 2.5, **HI), rect(62, 46, 18, 6, 3, **SH)]

@item("medicine_bottle", 56, 86)
def _():
    return [rect(14, 4, 28, 16, 6, WH, D4), path("M10 22 Q10 18 14 18 L42 18 Q46 18 46 22 L48 72 Q48 80 40 80 L16 80 Q8 80 8 72 Z", ORA, D4, fill_opacity=0.9),
            rect(8, 38, 40, 26, 6, WH, D3), plus(28, 51, 14, RED), rect(13, 24, 6, 50, 3, **HI)]

@item("pill_box", 90, 60)
def _():
    return [rect(6, 16, 78, 36, 10, WH, D4), line(32, 18, 32, 50, OL, D3), line(58, 18, 58, 50, OL, D3),
            rect(8, 8, 74, 14, 7, LIL, D4), circle(19, 36, 6, PINK, 2.5), circle(45, 36, 6, MINT, 2.5), circle(71, 36, 6, YEL, 2.5),
            rect(12, 10, 20, 4, 2, **HI)]

# ---------------------------------------------------------------- masks (canvas units: the adult face is 54 wide, mouth 60 below the top)
@item("mask_surgical", 70, 44)
def _():
    return [path("M12 10 Q2 14 4 22 Q6 30 14 30 M58 10 Q68 14 66 22 Q64 30 56 30", "none", stroke=OL, stroke_width=3, stroke_linecap="round"),
            path("M12 8 Q35 2 58 8 L58 32 Q35 42 12 32 Z", "#9FE3F5", D3),
            path("M14 16 Q35 11 56 16 M14 24 Q35 21 56 24", "none", stroke="#FFFFFF", stroke_width=3, opacity=0.7, stroke_linecap="round")]

@item("mask_oxygen", 56, 64)
def _():
    return [path("M30 44 Q30 58 42 62", "none", stroke=OL, stroke_width=9, stroke_linecap="round"), path("M30 44 Q30 58 42 62", "none", stroke=WH, stroke_width=4, stroke_linecap="round"),
            path("M4 14 Q2 20 6 24 M52 14 Q54 20 50 24", "none", stroke=MINT, stroke_width=3, stroke_linecap="round"),
            path("M16 4 Q28 0 40 4 Q52 14 50 28 Q46 44 28 46 Q10 44 6 28 Q4 14 16 4 Z", "#B8F0E0", D3, fill_opacity=0.85),
            path("M14 12 Q18 8 24 8", "none", stroke="#FFFFFF", stroke_width=3, opacity=0.8, stroke_linecap="round"), rect(22, 40, 12, 8, 4, MINT, 2.5)]

# ---------------------------------------------------------------- hats
@item("hat_nurse_cap", 60, 36)
def _():
    return [path("M6 30 L10 8 Q30 2 50 8 L54 30 Q30 24 6 30 Z", WH, D3), rect(24, 10, 12, 12, 3, RED), plus(30, 16, 10, WH),
            path("M12 26 Q30 21 48 26", "none", stroke=WHS, stroke_width=3, stroke_linecap="round")]

@item("hat_head_mirror", 70, 40)
def _():
    return [path("M6 30 Q35 16 64 30", "none", stroke=OL, stroke_width=11, stroke_linecap="round"), path("M6 30 Q35 16 64 30", "none", stroke=WHS, stroke_width=6, stroke_linecap="round"),
            circle(35, 16, 14, MET, D3), circle(35, 16, 9, SKY, 2), circle(35, 16, 3, OL), ellipse(31, 12, 3, 2, fill="#FFFFFF", opacity=0.7)]

@item("hat_party", 48, 64)
def _():
    return [path("M6 58 L24 8 L42 58 Q24 64 6 58 Z", LIL, D3), path("M14 36 L34 36 M10 48 L38 48", "none", stroke=YEL, stroke_width=4),
            circle(24, 8, 6, PINK, 2.5), ellipse(16, 44, 2, 6, **HI)]

@item("hat_knitted", 68, 54)
def _():
    return [circle(34, 8, 7, WH, 3), path("M6 42 Q4 12 34 12 Q64 12 62 42 Z", ORA, D3),
            path("M20 18 L20 40 M34 14 L34 40 M48 18 L48 40", "none", stroke=OL, stroke_width=2.5, opacity=0.25, stroke_linecap="round"),
            rect(2, 38, 64, 14, 7, YEL, D3), ellipse(20, 22, 6, 4, **HI)]

# ---------------------------------------------------------------- hand items
@item("balloon", 60, 110)
def _():
    return [path("M30 66 Q24 82 32 92 Q38 100 30 108", "none", stroke=OL, stroke_width=2.5, stroke_linecap="round"),
            ellipse(30, 34, 24, 30, RED, D4), path("M26 66 L34 66 L32 72 L28 72 Z", RED, D3), ellipse(20, 22, 6, 10, transform="rotate(20 20 22)", **HI)]

@item("flower", 60, 100)
def _():
    out = [path("M30 46 Q26 72 30 96", "none", stroke=OL, stroke_width=8, stroke_linecap="round"), path("M30 46 Q26 72 30 96", "none", stroke=LEAF, stroke_width=4, stroke_linecap="round"),
           path("M29 74 Q14 62 8 70 Q16 82 29 78 Z", LEAF, 3)]
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        out.append(circle(30 + 14 * math.cos(a), 28 + 14 * math.sin(a), 11, PINK, D3))
    out += [circle(30, 28, 9, YEL, D3), ellipse(20, 14, 4, 3, **HI)]
    return out

@item("book", 90, 70)
def _():
    return [path("M45 14 Q26 4 8 10 L8 60 Q26 54 45 64 Q64 54 82 60 L82 10 Q64 4 45 14 Z", WH, D4),
            path("M8 10 L8 60 Q26 54 45 64 L45 68 Q26 58 6 64 Z", SKY, 3), path("M82 10 L82 60 Q64 54 45 64 L45 68 Q64 58 84 64 Z", SKY, 3),
            line(45, 14, 45, 62, OL, 3), path("M16 22 Q28 18 38 22 M16 32 Q28 28 38 32 M52 22 Q62 18 74 22 M52 32 Q62 28 74 32", "none", stroke=METD, stroke_width=3, stroke_linecap="round"),
            circle(63, 46, 6, RED)]

# ---------------------------------------------------------------- lab bottles
def lab_bottle(col):
    return [rect(24, 4, 22, 14, 5, METD, D3), path("M26 18 L44 18 L44 34 L60 70 Q64 86 50 86 L20 86 Q6 86 10 70 L26 34 Z", WH, D4, fill_opacity=0.5),
            path("M18 56 L52 56 L58 72 Q60 82 50 82 L20 82 Q10 82 12 72 Z", col), circle(30, 70, 3, "#FFFFFF", opacity=0.7), circle(42, 64, 2, "#FFFFFF", opacity=0.7),
            path("M26 18 L44 18 L44 34 L60 70 Q64 86 50 86 L20 86 Q6 86 10 70 L26 34 Z", "none", D4), path("M20 64 L30 38 L32 40 L24 64 Z", **HI)]
for nm, c in (("red", RED), ("blue", SKY), ("green", MINT)):
    I["machine_bottle_" + nm] = (70, 90, (lambda c=c: lab_bottle(c)))

# ---------------------------------------------------------------- misc
@item("Towel", 90, 70)
def _():
    return [rect(8, 20, 74, 44, 10, PINK, D4), rect(14, 10, 62, 18, 8, PINK, D4), line(8, 50, 82, 50, WH, 5), line(8, 56, 82, 56, WH, 3),
            rect(14, 26, 20, 6, 3, **HI), rect(58, 36, 20, 8, 4, **SH)]

@item("FishFood", 60, 84)
def _():
    return [rect(10, 4, 40, 12, 6, RED, D4), rect(8, 14, 44, 66, 10, YEL, D4),
            path("M20 48 Q30 36 40 48 Q30 58 20 48 Z M40 48 L46 42 L46 54 Z", ORA, 3), circle(25, 46, 1.8, OL),
            circle(22, 28, 2, WOODD), circle(30, 24, 2, WOODD), circle(38, 28, 2, WOODD), rect(13, 20, 6, 40, 3, **HI)]

for nm, c in (("white", "#FFFFFF"), ("yellow", YEL), ("pink", PINK), ("blue", SKY), ("green", LEAF)):
    I["chalk_" + nm] = (70, 30, (lambda c=c: [rect(6, 8, 58, 16, 8, c, D3), rect(6, 8, 14, 16, 7, OL, opacity=0.12), rect(24, 11, 30, 4, 2, **HI)]))

@item("Duster", 90, 56)
def _():
    return [rect(6, 28, 78, 22, 8, "#3A3F58", D4), rect(6, 28, 78, 22, 8, LIL, fill_opacity=0.25), rect(12, 8, 66, 24, 10, WOOD, D4),
            rect(18, 12, 24, 6, 3, **HI), line(14, 42, 76, 42, "#FFFFFF", 3, opacity=0.3)]

@item("shadow", 100, 30)
def _():
    return [ellipse(50, 15, 46, 12, OL, opacity=0.25)]

for name, (w, h, fn) in I.items():
    write(ROOT, "items/" + name, svg(w, h, fn()))
