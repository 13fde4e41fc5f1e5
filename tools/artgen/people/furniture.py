import sys
sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
from common import *
ROOT = sys.argv[1]
W6, D4, D3 = 6, 4, 3
WOOD, WOODD = "#D9A066", "#B07A45"
MET, METD = "#C9D3E0", "#8C99AD"
WH, WHS = "#FFFFFF", "#E8ECF4"
HI = dict(fill="#FFFFFF", opacity=0.3)
SH = dict(fill=OL, opacity=0.12)
F = {}

def chair_wood():
    return 130, 160, [
        rect(22, 90, 14, 64, 7, WOODD, W6), rect(94, 90, 14, 64, 7, WOODD, W6),
        rect(20, 8, 90, 70, 16, WOOD, W6), rect(34, 22, 62, 12, 6, WOODD, D3),
        rect(34, 44, 62, 12, 6, WOODD, D3), rect(28, 14, 18, 10, 5, **HI),
        rect(10, 76, 110, 26, 13, WOOD, W6), rect(18, 80, 30, 8, 4, **HI), rect(80, 88, 32, 8, 4, **SH)]

def chair_plastic():
    return 130, 160, [
        path("M30 100 L18 152 M100 100 L112 152", "none", stroke=OL, stroke_width=14, stroke_linecap="round"),
        path("M30 100 L18 152 M100 100 L112 152", "none", stroke=MET, stroke_width=6, stroke_linecap="round"),
        path("M22 70 Q18 10 65 8 Q112 10 108 70 Z", "#06D6A0", W6),
        ellipse(46, 28, 14, 9, opacity=0.3, fill="#FFFFFF", transform="rotate(-30 46 28)"),
        rect(8, 68, 114, 30, 15, "#06D6A0", W6), rect(18, 73, 34, 8, 4, **HI), rect(78, 84, 36, 8, 4, **SH)]

def bed_hospital():
    b = [rect(18, 40, 22, 120, 11, MET, W6), rect(340, 70, 22, 90, 11, MET, W6),
         rect(10, 30, 38, 18, 9, METD, W6), rect(332, 62, 38, 16, 8, METD, W6),
         rect(30, 120, 320, 30, 12, MET, W6), rect(40, 124, 80, 8, 4, **HI),
         rect(36, 92, 308, 34, 16, WH, W6), rect(300, 100, 40, 18, 9, **SH),
         rect(50, 70, 86, 36, 18, WH, W6), rect(60, 76, 30, 8, 4, fill=WHS),
         path("M150 96 Q150 84 164 84 L332 84 Q346 84 346 98 L346 116 Q346 128 332 128 L164 128 Q150 128 150 116 Z", "#7BD389", W6),
         line(168, 100, 330, 100, "#FFFFFF", 5, opacity=0.5), rect(300, 110, 38, 12, 6, **SH)]
    for x in (60, 320):
        b += [circle(x, 170, 14, METD, W6), circle(x, 170, 4, OL)]
    b.append(line(60, 150, 60, 156, OL, W6)); b.append(line(320, 150, 320, 156, OL, W6))
    b += [rect(176, 136, 28, 20, 8, "#FF6B6B", D4)] + plus(190, 146, 12, "#FFFFFF")
    return 380, 190, b

def plus(cx, cy, s, col):
    a = s / 3.0
    d = "M%s %s h%s v%s h%s v%s h%s v%s h%s v%s h%s v%s h%s Z" % tuple(map(fmt, (cx - a / 2, cy - s / 2, a, a, a, a, -a, a, -a, -a, -a, -a, a)))
    return [path(d, col)]

def cot():
    b = [rect(14, 20, 20, 160, 10, WOOD, W6), rect(206, 20, 20, 160, 10, WOOD, W6),
         rect(24, 96, 192, 26, 13, "#FF8FB1", W6), rect(34, 100, 50, 7, 3.5, **HI)]
    for x in range(50, 200, 26):
        b.append(rect(x - 5, 34, 10, 76, 5, WOOD, D4))
    b += [rect(20, 26, 200, 16, 8, WOOD, W6), rect(28, 29, 60, 5, 2.5, **HI),
          rect(20, 116, 200, 20, 10, WOODD, W6), rect(160, 120, 50, 8, 4, **SH),
          circle(24, 16, 12, WOOD, W6), circle(216, 16, 12, WOOD, W6),
          circle(86, 150, 9, "#FFD166", D4), circle(120, 152, 9, "#4CC9F0", D4), circle(154, 150, 9, "#FF8FB1", D4)]
    return 240, 190, b

def bath_tub():
    b = [rect(40, 140, 20, 26, 8, METD, W6), rect(220, 140, 20, 26, 8, METD, W6),
         path("M14 60 L266 60 L258 118 Q252 150 218 150 L62 150 Q28 150 22 118 Z", WH, W6),
         rect(10, 48, 260, 22, 11, WH, W6), rect(22, 52, 160, 14, 7, "#4CC9F0"),
         rect(30, 78, 60, 10, 5, **HI), path("M226 82 L250 82 L244 118 Q240 136 220 138 Z", **SH)]
    for x, y, r in ((60, 46, 12), (82, 38, 9), (110, 44, 14), (140, 36, 8), (164, 46, 11)):
        b += [circle(x, y, r, "#FFFFFF", D3), circle(x - r * 0.35, y - r * 0.35, r * 0.25, "#4CC9F0", opacity=0.5)]
    b += [path("M236 48 L236 20 Q236 10 246 10 L256 10", "none", stroke=OL, stroke_width=12, stroke_linecap="round"),
          path("M236 48 L236 20 Q236 10 246 10 L256 10", "none", stroke=MET, stroke_width=5, stroke_linecap="round")]
    return 280, 170, b

def baby_seat():
    b = [path("M36 120 L18 214 M104 120 L122 214", "none", stroke=OL, stroke_width=16, stroke_linecap="round"),
         path("M36 120 L18 214 M104 120 L122 214", "none", stroke=WOOD, stroke_width=8, stroke_linecap="round"),
         line(28, 176, 112, 176, OL, 14), line(28, 176, 112, 176, WOOD, 6),
         rect(30, 14, 80, 100, 24, "#FFD166", W6), rect(40, 22, 20, 30, 10, **HI),
         rect(44, 36, 52, 62, 16, "#FF9F43", D4),
         rect(22, 96, 96, 30, 14, WOOD, W6), rect(30, 100, 30, 8, 4, **HI), rect(84, 110, 28, 8, 4, **SH),
         rect(10, 80, 120, 18, 9, WH, W6), rect(18, 83, 30, 6, 3, fill=WHS)]
    return 140, 220, b

def shelf():
    return 300, 70, [
        path("M40 26 L40 60 L66 26 Z", WOODD, D4), path("M260 26 L260 60 L234 26 Z", WOODD, D4),
        rect(6, 12, 288, 22, 11, WOOD, W6), rect(16, 15, 100, 6, 3, **HI), rect(200, 24, 84, 6, 3, **SH),
        circle(40, 23, 3, OL), circle(260, 23, 3, OL)]

def fridge_body():
    b = [rect(10, 8, 170, 316, 22, WH, W6), rect(26, 24, 138, 260, 14, "#DDF3F5", D4),
         rect(30, 28, 24, 80, 10, **HI), rect(136, 40, 22, 232, 11, **SH)]
    for y in (92, 160, 228):
        b += [rect(28, y, 134, 10, 5, "#4CC9F0", D3, fill_opacity=0.6)]
    b += [rect(30, 290, 130, 22, 10, WHS, D4), line(70, 301, 120, 301, OL, D3, opacity=0.5),
          rect(18, 322, 22, 12, 6, METD, D4), rect(150, 322, 22, 12, 6, METD, D4)]
    return 190, 340, b

def fridge_door_open():
    b = [path("M10 10 L60 30 Q66 32 66 40 L66 304 Q66 312 60 314 L10 334 Q4 336 4 328 L4 16 Q4 8 10 10 Z", WH, W6),
         path("M14 28 L54 42 L54 300 L14 314 Z", WHS, D4),
         path("M16 90 L52 100 L52 112 L16 104 Z", "#4CC9F0", D3), path("M16 190 L52 196 L52 208 L16 204 Z", "#4CC9F0", D3),
         rect(8, 30, 8, 70, 4, **HI)]
    return 70, 344, b

def fridge_door_closed():
    b = [rect(10, 8, 170, 316, 22, WH, W6), line(12, 120, 178, 120, OL, D4),
         rect(150, 40, 14, 56, 7, MET, D4), rect(150, 140, 14, 90, 7, MET, D4),
         rect(24, 18, 24, 90, 12, **HI), rect(140, 240, 24, 70, 12, **SH),
         circle(60, 70, 12, "#FF6B6B", D3), circle(84, 180, 10, "#FFD166", D3), rect(40, 200, 30, 22, 6, "#7BD389", D3),
         rect(18, 322, 22, 12, 6, METD, D4), rect(150, 322, 22, 12, 6, METD, D4)]
    return 190, 340, b

def fridge_slot():
    return 140, 24, [rect(4, 6, 132, 12, 6, "#4CC9F0", D3, fill_opacity=0.6), rect(10, 8, 40, 4, 2, fill="#FFFFFF", opacity=0.5)]

def bin_pedal():
    b = [path("M20 40 L100 40 L92 128 Q90 136 82 136 L38 136 Q30 136 28 128 Z", MET, W6),
         path("M24 34 Q24 16 60 16 Q96 16 96 34 Z", METD, W6), rect(52, 8, 16, 10, 5, METD, D4),
         rect(14, 30, 92, 14, 7, METD, W6), rect(30, 50, 10, 60, 5, **HI), path("M80 50 L88 50 L82 124 L76 124 Z", **SH),
         rect(44, 126, 32, 12, 6, OL), rect(48, 128, 24, 6, 3, METD)]
    b += [line(44, 62, 48, 112, OL, D3, opacity=0.35), line(76, 62, 72, 112, OL, D3, opacity=0.35)]
    return 120, 146, b

def bin_pedal_lid():
    return 120, 40, [path("M24 30 Q24 12 60 12 Q96 12 96 30 Z", METD, W6), rect(52, 4, 16, 10, 5, METD, D4), rect(14, 26, 92, 12, 6, METD, W6)]

def bin_basket():
    b = [path("M16 30 L104 30 L94 126 Q92 134 84 134 L36 134 Q28 134 26 126 Z", "#7BD389", W6),
         rect(10, 22, 100, 16, 8, "#7BD389", W6)]
    for x in (40, 60, 80):
        b.append(rect(x - 5, 50, 10, 68, 5, OL, opacity=0.25))
    b += [rect(22, 42, 10, 60, 5, **HI)]
    return 120, 142, b

def table_round():
    return 200, 150, [
        rect(88, 40, 24, 92, 10, WOODD, W6), ellipse(100, 136, 56, 10, WOODD, W6),
        ellipse(100, 36, 92, 26, WOOD, W6), ellipse(70, 28, 36, 9, **HI), ellipse(140, 46, 30, 7, **SH)]

def desk():
    b = [rect(20, 50, 22, 100, 10, WOODD, W6), rect(238, 50, 22, 100, 10, WOODD, W6),
         rect(160, 50, 84, 96, 12, WOOD, W6), rect(170, 62, 64, 32, 10, WOODD, D4), rect(170, 102, 64, 32, 10, WOODD, D4),
         rect(192, 72, 20, 8, 4, MET, D3), rect(192, 112, 20, 8, 4, MET, D3),
         rect(8, 30, 264, 26, 13, WOOD, W6), rect(20, 34, 90, 7, 3.5, **HI), rect(210, 44, 56, 7, 3.5, **SH)]
    return 280, 156, b

def scale_floor():
    return 170, 90, [
        rect(8, 22, 154, 60, 22, WH, W6), rect(18, 28, 134, 20, 10, "#06D6A0", D4), rect(26, 31, 36, 6, 3, **HI),
        rect(58, 52, 54, 22, 8, "#2B3A55", D4), rect(63, 56, 18, 5, 2.5, fill="#FFFFFF", opacity=0.25),
        rect(124, 60, 30, 14, 7, **SH), rect(20, 82, 18, 6, 3, OL), rect(132, 82, 18, 6, 3, OL)]

def scale_display():
    return 120, 60, [rect(6, 6, 108, 48, 14, "#2B3A55", W6), rect(16, 14, 40, 8, 4, fill="#FFFFFF", opacity=0.2),
                     rect(16, 40, 88, 6, 3, fill="#06D6A0", opacity=0.35)]

def cabinet():
    b = [rect(10, 10, 160, 220, 18, WH, W6), rect(22, 26, 64, 124, 10, "#DDF3F5", D4), rect(94, 26, 64, 124, 10, "#DDF3F5", D4),
         line(24, 88, 84, 88, OL, D3), line(96, 88, 156, 88, OL, D3),
         rect(34, 62, 14, 24, 5, "#FF9F43", D3), rect(54, 68, 12, 18, 5, "#4CC9F0", D3), rect(110, 64, 22, 22, 6, "#FF8FB1", D3),
         rect(36, 116, 30, 20, 6, "#7BD389", D3), rect(110, 120, 14, 16, 5, "#FFD166", D3),
         path("M28 34 L44 34 L28 60 Z", fill="#FFFFFF", opacity=0.5), path("M100 34 L116 34 L100 60 Z", fill="#FFFFFF", opacity=0.5),
         rect(22, 160, 136, 56, 12, WHS, D4), rect(74, 180, 32, 10, 5, MET, D3),
         rect(18, 18, 20, 40, 10, **HI), rect(142, 150, 20, 70, 10, **SH)]
    b += [circle(90, 10, 0.1, "none")]
    return 180, 240, b

def sofa():
    return 300, 150, [
        rect(30, 130, 16, 16, 6, WOODD, D4), rect(254, 130, 16, 16, 6, WOODD, D4),
        rect(28, 16, 244, 80, 26, "#B197FC", W6), rect(40, 24, 50, 12, 6, **HI),
        rect(34, 74, 232, 60, 20, "#B197FC", W6), line(150, 80, 150, 128, OL, D4),
        rect(6, 56, 44, 84, 22, "#B197FC", W6), rect(250, 56, 44, 84, 22, "#B197FC", W6),
        rect(14, 62, 12, 30, 6, **HI), rect(268, 80, 16, 52, 8, **SH), rect(200, 110, 48, 14, 7, **SH)]

def bench():
    return 260, 110, [
        rect(30, 60, 16, 46, 8, METD, W6), rect(214, 60, 16, 46, 8, METD, W6),
        rect(16, 8, 228, 30, 14, WOOD, W6), rect(26, 12, 60, 7, 3.5, **HI),
        rect(8, 44, 244, 26, 13, WOOD, W6), rect(18, 48, 70, 7, 3.5, **HI), rect(180, 58, 62, 7, 3.5, **SH)]

def character_panel():
    b = [rect(6, 6, 648, 288, 40, "#FFFFFF", W6), rect(20, 200, 620, 80, 30, "#B197FC", opacity=0.18),
         rect(30, 26, 180, 14, 7, **HI), rect(520, 262, 110, 14, 7, **SH)]
    for i in range(6):
        cx = 55 + i * 110  # a finger's 110 apart
        b += [ellipse(cx, 248, 44, 16, "#B197FC", D4, fill_opacity=0.5), ellipse(cx - 12, 243, 16, 5, fill="#FFFFFF", opacity=0.4)]
    return 660, 300, b

def panel_slot():
    return 100, 40, [ellipse(50, 20, 44, 16, "#B197FC", D4, fill_opacity=0.5),
                     ellipse(38, 15, 16, 5, fill="#FFFFFF", opacity=0.4)]

for fn in (chair_wood, chair_plastic, bed_hospital, cot, bath_tub, baby_seat, shelf, fridge_body, fridge_door_open,
           fridge_door_closed, fridge_slot, bin_pedal, bin_pedal_lid, bin_basket, table_round, desk, scale_floor,
           scale_display, cabinet, sofa, bench, character_panel, panel_slot):
    w, h, b = fn()
    write(ROOT, "furniture/" + fn.__name__, svg(w, h, b))
