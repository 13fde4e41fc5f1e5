from lib import *
# Animal heads centred on (0, 0), about 100 across.
def face(eyes_y=-4, dx=15, er=8):
    return (eye(-dx, eyes_y, er, (0.1, 0.1), 2.5) + eye(dx, eyes_y, er, (0.1, 0.1), 2.5) +
            cheek(-28, 16, 7) + cheek(28, 16, 7))

def bear():
    c = WOOD
    return (circle(-32, -32, 16, c, 4) + circle(32, -32, 16, c, 4) + circle(-32, -32, 8, "#F3D2B0", 0) + circle(32, -32, 8, "#F3D2B0", 0) +
            circle(0, 0, 44, c, 4) + sh(crescent(0, 0, 44)) + ell(0, 18, 18, 13, "#F3D2B0", 3) + face(-6) +
            ell(0, 11, 7, 5, O, 0) + smile(0, 21, 10, 3))

def cat():
    c = ORA
    return (path("M -40,-10 L -36,-50 L -8,-36 Z", c, 4) + path("M 40,-10 L 36,-50 L 8,-36 Z", c, 4) +
            path("M -34,-20 L -33,-40 L -18,-32 Z", PINK, 0) + path("M 34,-20 L 33,-40 L 18,-32 Z", PINK, 0) +
            ell(0, 4, 46, 40, c, 4) + sh(crescent(0, 4, 40)) + face(-4) +
            path("M -5,10 L 5,10 L 0,16 Z", PINK, 2) + line("M 0,16 Q -6,22 -11,18 M 0,16 Q 6,22 11,18", 3) +
            line("M -22,14 L -44,10 M -22,19 L -44,22 M 22,14 L 44,10 M 22,19 L 44,22", 2.5) +
            line("M -8,-36 L -6,-26 M 0,-38 L 0,-28 M 8,-36 L 6,-26", 3, "#E07F2A"))

def bunny():
    c = WH
    return (ell(-16, -46, 11, 32, c, 4) + ell(16, -46, 11, 32, c, 4) + ell(-16, -44, 5, 22, PINK, 0) + ell(16, -44, 5, 22, PINK, 0) +
            circle(0, 8, 40, c, 4) + sh(crescent(0, 8, 40)) + face(2, 14, 7.5) +
            ell(0, 16, 5, 4, PINK, 2) + line("M 0,20 L 0,25 M -7,27 Q 0,32 7,27", 3) +
            rect(-6, 27, 12, 9, 3, WH, 2.5))

def duck():
    return (circle(0, 4, 42, YEL, 4) + sh(crescent(0, 4, 42)) + path("M -6,-36 Q -4,-52 8,-48 Q 0,-44 2,-36 Z", YEL, 3) +
            eye(-15, -6, 8, (0.1, 0.1), 2.5) + eye(15, -6, 8, (0.1, 0.1), 2.5) + cheek(-28, 12, 7) + cheek(28, 12, 7) +
            path("M -18,12 Q 0,4 18,12 Q 16,24 0,26 Q -16,24 -18,12 Z", ORA, 3) + line("M -14,15 Q 0,19 14,15", 2.5))

def dog():
    return (ell(-38, -4, 13, 26, WOODD, 4, ' transform="rotate(15 -38 -4)"') + ell(38, -4, 13, 26, WOODD, 4, ' transform="rotate(-15 38 -4)"') +
            circle(0, 0, 40, WOOD, 4) + sh(crescent(0, 0, 40)) + ell(-16, -12, 12, 14, "#F3D2B0", 0) +
            ell(0, 18, 20, 14, "#F3D2B0", 3) + face(-8, 14, 7.5) + ell(0, 10, 8, 5.5, O, 0) + smile(0, 20, 12, 3) +
            path("M -4,24 Q 0,34 4,24 Z", CORAL, 2))

def monkey():
    c = "#A8754A"
    return (circle(-42, 2, 14, c, 4) + circle(42, 2, 14, c, 4) + circle(-42, 2, 7, "#F3D2B0", 0) + circle(42, 2, 7, "#F3D2B0", 0) +
            circle(0, 0, 40, c, 4) + sh(crescent(0, 0, 40)) +
            path("M 0,-20 Q -12,-32 -24,-18 Q -34,-4 -26,12 Q -28,34 0,34 Q 28,34 26,12 Q 34,-4 24,-18 Q 12,-32 0,-20 Z", "#F3D2B0", 3) +
            eye(-12, -6, 7.5, (0.1, 0.1), 2.5) + eye(12, -6, 7.5, (0.1, 0.1), 2.5) +
            circle(-4, 10, 2.5, O, 0) + circle(4, 10, 2.5, O, 0) + smile(0, 20, 16, 3) + cheek(-22, 16, 5) + cheek(22, 16, 5) +
            path("M -4,-40 Q 2,-52 10,-44", "none", 4))

def mouse():
    c = MET
    return (circle(-32, -28, 20, c, 4) + circle(32, -28, 20, c, 4) + circle(-32, -28, 12, PINK, 0) + circle(32, -28, 12, PINK, 0) +
            ell(0, 6, 38, 34, c, 4) + sh(crescent(0, 6, 36)) + face(0, 14, 7.5) +
            circle(0, 16, 5, PINK, 2.5) + line("M -20,18 L -40,14 M -20,22 L -40,26 M 20,18 L 40,14 M 20,22 L 40,26", 2.5) + smile(0, 24, 10, 2.5))

# --- foods and objects, about 100 across, centred on (0,0) ---
def bone():
    d = ("M -26,-7 L 26,-7 A 10 10 0 1 1 34,-20 A 10 10 0 1 1 38,6 A 10 10 0 1 1 26,7 L -26,7 "
         "A 10 10 0 1 1 -38,6 A 10 10 0 1 1 -34,-20 A 10 10 0 1 1 -26,-7 Z")
    return g(path(d, WH, 4) + hl("M -24,-3 L 20,-3 L 20,0 L -24,0 Z"), "rotate(-20)")

def fish():
    return (path("M 26,0 L 46,-18 Q 40,0 46,18 Z", SKY, 4) +
            ell(-4, 0, 34, 22, SKY, 4) + path("M -4,-22 Q 6,-34 16,-18 Z", "#3DB2DA", 3) +
            line("M 12,-12 Q 18,0 12,12", 3) + eye(-20, -4, 6, (0.1, 0), 2) + smile(-30, 8, 8, 2.5, 2) +
            hl_ell(-6, -10, 10, 4, -10))

def carrot():
    return (path("M -6,-30 Q -20,-52 -8,-54 Q 0,-44 0,-32 Q 4,-50 16,-50 Q 20,-38 6,-28 Z", LEAF, 4) +
            path("M -18,-30 Q 0,-38 18,-30 Q 10,10 2,44 Q 0,48 -2,44 Q -10,10 -18,-30 Z", ORA, 4) +
            line("M -10,-12 L -2,-12 M 4,4 L 10,4 M -6,18 L 0,18", 3, "#D9782A") + hl("M -12,-28 Q -8,-30 -4,-30 Q -6,0 -6,14 Q -10,-6 -12,-28 Z"))

def banana():
    return (path("M -40,-28 Q -36,-34 -30,-30 Q -20,10 20,18 Q 40,22 44,12 Q 50,18 42,28 Q 20,46 -10,32 Q -40,14 -40,-28 Z", YEL, 4) +
            line("M -32,-20 Q -26,14 8,26", 3, "#E8B64C") + rect(-44, -38, 12, 12, 4, WOODD, 3) +
            hl("M -34,-22 Q -30,4 -14,16 Q -30,10 -36,-12 Z"))

def cheese_wedge():
    return (path("M -44,24 L -44,-4 L 40,-28 L 44,-14 L 44,24 Z", YEL, 4) +
            path("M -44,-4 L 40,-28 L 44,-14 L -40,4 Z", "#FFE19A", 3) +
            circle(-20, 12, 7, "#F2B84B", 0) + circle(10, 6, 5, "#F2B84B", 0) + circle(26, 16, 6, "#F2B84B", 0) + circle(-4, 20, 3, "#F2B84B", 0))

def heart():
    return oshape("M 0,36 C -60,-4 -40,-52 0,-24 C 40,-52 60,-4 0,36 Z", CORAL, 4, 4) + hl_ell(-20, -18, 10, 5, -40)

def bandage():
    return g(rect(-46, -16, 92, 32, 16, "#F7C8A0", 4) + rect(-16, -16, 32, 32, 6, WH, 3) +
             "".join(circle(x, y, 2, "#E0A878", 0) for x in (-34, -26, 26, 34) for y in (-5, 5)) +
             "".join(circle(x, y, 1.8, "#C9D3E0", 0) for x in (-7, 0, 7) for y in (-7, 0, 7)), "rotate(-30)")

def stethoscope():
    return (line("M -22,-40 L -22,-10 Q -22,18 0,18 Q 22,18 22,-10 L 22,-40", 12) +
            line("M -22,-40 L -22,-10 Q -22,18 0,18 Q 22,18 22,-10 L 22,-40", 5, SKY) +
            line("M 0,18 L 0,28 Q 0,44 18,44", 12) + line("M 0,18 L 0,28 Q 0,44 18,44", 5, SKY) +
            circle(-22, -44, 6, METD, 3) + circle(22, -44, 6, METD, 3) +
            circle(28, 40, 14, MET, 4) + circle(28, 40, 7, WH, 3))

def thermometer():
    return g(rect(-10, -46, 20, 76, 10, WH, 4) + rect(-4, -30, 8, 56, 4, CORAL, 0) +
             line("M 4,-30 L 10,-30 M 4,-18 L 10,-18 M 4,-6 L 10,-6 M 4,6 L 10,6", 2.5) +
             circle(0, 36, 14, CORAL, 4) + hl_ell(-4, 31, 4, 2.5), "rotate(25)")
