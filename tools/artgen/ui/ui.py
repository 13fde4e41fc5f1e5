from lib import *
import math
out = []

def btn_body(cx, cy, r, col):
    top = f"M {f(cx-r+7)},{f(cy)} A {f(r-7)} {f(r-7)} 0 0 1 {f(cx+r-7)},{f(cy)} Z"
    return (circle(cx, cy, r, col, 0) +
            f'<path d="{top}" fill="#FFFFFF" opacity="0.22"/>\n' +
            sh(crescent(cx, cy, r, -5, 95, 1.35)) +
            hl_ell(cx - r * 0.45, cy - r * 0.5, r * 0.22, r * 0.12, -40) +
            circle(cx, cy, r, "none", 6))

def round_btn(name, col, icon="", size=140):
    c = size / 2
    r = c - 4
    body = btn_body(c, c, r, col)
    if icon:
        body += g(icon, f"translate({f(c)} {f(c)}) scale({f(r/64)})")
    out.append(save("ui/" + name, size, size, body))

def capsule_body(w, h, col):
    r = (h - 12) / 2
    top = f"M 14,{f(h/2)} A {f(r-8)} {f(r-8)} 0 0 1 {f(6+r)},{f(14)} L {f(w-6-r)},14 A {f(r-8)} {f(r-8)} 0 0 1 {f(w-14)},{f(h/2)} Z"
    shade = f"M {f(w-6-r)},{f(h-6)} A {f(r)} {f(r)} 0 0 0 {f(w-6)},{f(h/2)} L {f(w-16)},{f(h/2)} A {f(r-6)} {f(r-6)} 0 0 1 {f(w-6-r)},{f(h-16)} L {f(6+r)},{f(h-16)} L {f(6+r)},{f(h-6)} Z"
    return (rect(6, 6, w - 12, h - 12, r, col, 0) +
            f'<path d="{top}" fill="#FFFFFF" opacity="0.22"/>\n' + sh(shade) +
            hl_ell(6 + r * 0.7, 6 + r * 0.45, r * 0.3, r * 0.13, -20) +
            rect(6, 6, w - 12, h - 12, r, "none", 6))

def capsule_btn(name, col, icon="", w=260, h=120):
    body = capsule_body(w, h, col)
    if icon:
        body += g(icon, f"translate({f(w/2)} {f(h/2)}) scale(1.45)")
    out.append(save("ui/" + name, w, h, body))

# ---- icons, centred on 0,0, about 70 across, for a radius-64 button ----
I_PLAY = oshape("M -16,-28 L 30,0 L -16,28 Z", WH, 4, 10)
I_HOME = (oshape("M -32,-2 L 0,-30 L 32,-2 L 23,-2 L 23,28 L -23,28 L -23,-2 Z", WH, 4, 6) +
          rect(-8, 8, 16, 21, 6, SKY, 3))
I_LEFT = oshape("M 30,-10 L 2,-10 L 2,-28 L -32,0 L 2,28 L 2,10 L 30,10 Z", WH, 4, 8)
I_RIGHT = g(I_LEFT, "scale(-1 1)")
I_CLOSE = oline("M -20,-20 L 20,20 M 20,-20 L -20,20", 14)
I_TICK = oline("M -24,2 L -7,19 L 24,-16", 14)

def arrow_arc(r=24, a0=-50, a1=215, w=12):
    p0 = (r * math.cos(math.radians(a0)), r * math.sin(math.radians(a0)))
    p1 = (r * math.cos(math.radians(a1)), r * math.sin(math.radians(a1)))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    d = f"M {f(p0[0])},{f(p0[1])} A {r} {r} 0 {large} 1 {f(p1[0])},{f(p1[1])}"
    # head at the start, pointing backwards along the arc (anticlockwise)
    t = (math.sin(math.radians(a0)), -math.cos(math.radians(a0)))
    n = (math.cos(math.radians(a0)), math.sin(math.radians(a0)))
    tip = (p0[0] + t[0] * 16, p0[1] + t[1] * 16)
    b1 = (p0[0] + n[0] * 15 - t[0] * 4, p0[1] + n[1] * 15 - t[1] * 4)
    b2 = (p0[0] - n[0] * 15 - t[0] * 4, p0[1] - n[1] * 15 - t[1] * 4)
    return line(d, w + 8) + oshape(pts([tip, b1, b2]), WH, 4, 5) + line(d, w, WH)
I_RETRY = arrow_arc()

def gear(col_hole):
    teeth = "".join(rect(-8, -36, 16, 18, 5, "X", 0, f' transform="rotate({a})"') for a in range(0, 360, 45))
    shapes = teeth + circle(0, 0, 25, "X", 0)
    return (g(shapes.replace('fill="X"', f'fill="{O}"').replace('stroke="none"', f'stroke="{O}" stroke-width="8" stroke-linejoin="round"')) +
            g(shapes.replace('fill="X"', f'fill="{WH}"')) + circle(0, 0, 10, col_hole, 4))
I_GEAR = gear(LIL)

def note(fill=WH):
    shapes = (ell(-14, 18, 12, 9, "X", 0, ' transform="rotate(-20 -14 18)"') +
              ell(20, 12, 12, 9, "X", 0, ' transform="rotate(-20 20 12)"') +
              rect(-5, -22, 7, 40, 3, "X", 0) + rect(29, -28, 7, 40, 3, "X", 0) +
              path("M -5,-22 L 36,-34 L 36,-20 L -5,-8 Z", "X", 0))
    return (g(shapes.replace('fill="X"', f'fill="{O}"').replace('stroke="none"', f'stroke="{O}" stroke-width="8" stroke-linejoin="round"'), "translate(-4 0)") +
            g(shapes.replace('fill="X"', f'fill="{fill}"'), "translate(-4 0)"))

def speaker(fill=WH):
    return oshape("M -34,-11 L -18,-11 L 2,-28 L 2,28 L -18,11 L -34,11 Z", fill, 4, 6)
I_SOUND_ON = speaker() + oline("M 12,-12 Q 20,0 12,12", 7) + oline("M 22,-24 Q 38,0 22,24", 7)
I_SOUND_OFF = speaker("#F4F6FA") + oline("M 14,-12 L 34,12 M 34,-12 L 14,12", 8, CORAL)
SLASH = oline("M -30,-30 L 30,30", 9, CORAL)
I_MUSIC_ON = note()
I_MUSIC_OFF = note("#F4F6FA") + SLASH
I_STAR = oshape(pts(star_pts(0, 2, 36, 16)), YEL, 4, 8)
I_MORE = (rect(-32, -32, 28, 28, 9, YEL, 4) + rect(4, -32, 28, 28, 9, MINT, 4) +
          rect(-32, 4, 28, 28, 9, SKY, 4) + rect(4, 4, 28, 28, 9, CORAL, 4))
I_GLOBE = (circle(0, 0, 32, SKY, 4) +
           path("M -22,-18 Q -10,-26 -2,-16 Q 4,-6 -8,-2 Q -14,8 -24,4 Q -30,-6 -22,-18 Z", LEAF, 3) +
           path("M 8,6 Q 20,0 26,10 Q 22,24 10,24 Q 2,16 8,6 Z", LEAF, 3) +
           ell(0, 0, 14, 32, "none", 3) + line("M -32,0 L 32,0", 3) + circle(0, 0, 32, "none", 4) +
           hl_ell(-14, -16, 8, 4))
I_SHIELD = (oshape("M 0,-32 Q 16,-22 30,-22 Q 32,14 0,32 Q -32,14 -30,-22 Q -16,-22 0,-32 Z", WH, 4, 4) +
            circle(0, -4, 8, O, 0) + path("M -4,0 L 4,0 L 6,14 L -6,14 Z", O, 0))
I_EXIT = (rect(-30, -30, 38, 60, 8, WOOD, 4) + circle(0, 2, 4, O, 0) +
          oshape("M 4,-8 L 18,-8 L 18,-20 L 36,0 L 18,20 L 18,8 L 4,8 Z", WH, 4, 5))

def jump(big):
    if big:
        d = "M -34,24 Q -6,-44 26,10"
        tip = [(34, 22), (14, 16), (30, 0)]
    else:
        d = "M -26,22 Q 0,-18 20,14"
        tip = [(28, 26), (10, 20), (24, 4)]
    base = ell(-30 if big else -22, 26, 9, 5, O, 0, ' opacity="0.25"')
    return base + line(d, 20) + oshape(pts(tip), WH, 4, 5) + line(d, 10, WH) + \
        circle(-28 if big else -20, 16, 10, YEL, 4)

def face_icon():
    return (circle(0, 4, 28, SKIN[0], 4) +
            path("M -28,2 Q -30,-30 0,-30 Q 30,-30 28,2 Q 18,-12 0,-14 Q -14,-12 -28,2 Z", HAIR[1], 4) +
            circle(-10, 6, 5, O, 0) + circle(10, 6, 5, O, 0) + circle(-11.5, 4.5, 1.8, WH, 0) +
            circle(8.5, 4.5, 1.8, WH, 0) + cheek(-17, 15, 5) + cheek(17, 15, 5) + smile(0, 16, 12, 3))

def people_icon():
    return g(face_icon(), "translate(-14 -2) scale(0.75)") + g(face_icon().replace(HAIR[1], HAIR[2]).replace(SKIN[0], SKIN[2]), "translate(16 8) scale(0.75)")

# ---- round and capsule buttons ----
round_btn("btn_play", MINT, I_PLAY, 240)
round_btn("btn_home", SKY, I_HOME)
round_btn("btn_back", SKY, I_LEFT)
round_btn("btn_next", SKY, I_RIGHT)
round_btn("btn_close", CORAL, I_CLOSE, 110)
round_btn("btn_retry", ORA, I_RETRY)
round_btn("btn_settings", LIL, I_GEAR)
round_btn("music_on", PINK, I_MUSIC_ON)
round_btn("music_off", MET, I_MUSIC_OFF)
round_btn("sound_on", SKY, I_SOUND_ON)
round_btn("sound_off", MET, I_SOUND_OFF)
round_btn("btn_rate", PINK, I_STAR)
round_btn("btn_more_games", LIL, I_MORE)
round_btn("btn_web", ORA, I_GLOBE)
round_btn("btn_privacy", MINT, I_SHIELD)
round_btn("btn_accept", MINT, I_TICK)
round_btn("btn_exit", CORAL, I_EXIT)
round_btn("btn_jump_left", ORA, jump(False))
round_btn("btn_jump_right", CORAL, jump(True))
round_btn("btn_characters", PINK, people_icon())
capsule_btn("btn_yes", MINT, I_TICK)
capsule_btn("btn_no", CORAL, I_CLOSE)
capsule_btn("btn_ok", SKY, I_TICK)
for nm, col in [("mint", MINT), ("coral", CORAL), ("sky", SKY), ("yellow", YEL), ("lilac", LIL), ("orange", ORA), ("pink", PINK)]:
    round_btn("btn_round_" + nm, col)
    capsule_btn("btn_capsule_" + nm, col)

# ---- panels ----
out.append(save("ui/panel_card", 200, 200, rect(3, 3, 194, 194, 24, WH, 6)))
for nm, col in [("sky", SKY), ("mint", MINT), ("coral", CORAL), ("lilac", LIL), ("yellow", YEL)]:
    body = (rect(3, 3, 394, 294, 40, col, 0) +
            f'<path d="M 20,60 Q 20,20 60,20 L 340,20 Q 380,20 380,60 L 380,40 Q 380,12 340,12 L 60,12 Q 20,12 20,40 Z" fill="#FFFFFF" opacity="0.3"/>\n' +
            rect(3, 3, 394, 294, 40, "none", 6) +
            rect(24, 24, 352, 252, 24, WH, 4) +
            rect(30, 250, 340, 20, 10, O, 0, ' opacity="0.06"'))
    out.append(save("ui/popup_frame_" + nm, 400, 300, body))
out.append(save("ui/veil", 64, 64, f'<rect x="0" y="0" width="64" height="64" fill="{O}" opacity="0.45"/>\n'))

# ---- coins ----
def coin(cx, cy, r):
    return (circle(cx, cy, r, YEL, 0) + circle(cx, cy, r * 0.74, ORA, 0, ' opacity="0.35"') +
            circle(cx, cy, r * 0.66, YEL, 0) +
            oshape(pts(star_pts(cx, cy + r * 0.04, r * 0.46, r * 0.2)), "#FFE7A3", 2.5, 3) +
            sh(crescent(cx, cy, r, -5, 95, 1.3)) + hl_ell(cx - r * 0.42, cy - r * 0.45, r * 0.26, r * 0.12, -40) +
            circle(cx, cy, r, "none", 4))
out.append(save("ui/coin", 100, 100, coin(50, 50, 44)))

def coin_side(cx, cy, rx=38, ry=13, th=12):
    return (path(f"M {cx-rx},{cy} L {cx-rx},{cy+th} A {rx} {ry} 0 0 0 {cx+rx},{cy+th} L {cx+rx},{cy} Z", "#F5B94A", 4) +
            ell(cx, cy, rx, ry, YEL, 4) + ell(cx, cy, rx * 0.62, ry * 0.58, ORA, 0, ' opacity="0.3"'))
stack = "".join(coin_side(70, y) for y in (118, 104, 90, 76))
stack += coin_side(62, 62) + g(coin(0, 0, 36), "translate(112 78)")
out.append(save("ui/coin_stack", 160, 150, stack))

# ---- locks ----
def lock(open_):
    sh_ = "M 30,62 L 30,42 A 30 30 0 0 1 90,42 L 90,62"
    if open_:
        sh_ = "M 30,44 L 30,28 A 30 30 0 0 1 90,28 L 90,64"
        shackle = line(sh_, 22) + line(sh_, 12, MET) + line("M 36,26 A 24 24 0 0 1 52,6", 4, WH, ' opacity="0.6"')
    else:
        shackle = line(sh_, 22) + line(sh_, 12, MET) + line("M 36,40 A 24 24 0 0 1 52,20", 4, WH, ' opacity="0.6"')
    body = (rect(14, 60, 92, 72, 18, YEL if not open_ else LEAF, 0) +
            sh("M 106,96 L 106,114 Q 106,132 88,132 L 40,132 Q 80,124 92,96 Z") +
            hl("M 24,74 Q 26,66 36,66 L 70,66 Q 40,70 28,90 Z") + rect(14, 60, 92, 72, 18, "none", 5))
    if open_:
        body += oline("M 42,96 L 55,108 L 78,84", 8)
    else:
        body += circle(60, 90, 10, O, 0) + path("M 55,94 L 65,94 L 68,114 L 52,114 Z", O, 0)
    return shackle + body
out.append(save("ui/lock", 140, 160, g(lock(False), "translate(10 20)")))
out.append(save("ui/unlock", 140, 160, g(lock(True), "translate(10 20)")))

# ---- video button: a little TV with a play triangle and a "+ coin" badge ----
vb = (line("M 60,34 L 44,12 M 96,34 L 112,12", 5) + circle(44, 12, 6, CORAL, 4) + circle(112, 12, 6, CORAL, 4) +
      rect(14, 32, 128, 100, 26, LIL, 0) + hl("M 26,58 Q 26,42 42,42 L 110,42 Q 60,46 34,70 Z") +
      sh("M 142,80 L 142,106 Q 142,132 116,132 L 40,132 Q 120,124 132,70 Z") +
      rect(14, 32, 128, 100, 26, "none", 6) +
      rect(30, 46, 96, 72, 16, SKY, 4) + hl("M 40,56 L 70,56 Q 50,62 40,80 Z") +
      oshape("M 66,64 L 92,82 L 66,100 Z", WH, 3, 6) +
      g(circle(0, 0, 26, YEL, 0) + circle(0, 0, 18, ORA, 0, ' opacity="0.3"') +
        oshape(pts(star_pts(0, 1, 11, 5)), "#FFE7A3", 2, 2) + circle(0, 0, 26, "none", 4) +
        hl_ell(-9, -11, 7, 3.5), "translate(136 124)") +
      g(circle(0, 0, 17, MINT, 4) + oline("M -8,0 L 8,0 M 0,-8 L 0,8", 5), "translate(104 142)"))
out.append(save("ui/video_button", 170, 164, vb))

# ---- rate bird, two wing frames, facing right ----
def bird(up):
    b = ""
    tail = path("M 52,86 L 22,72 Q 18,90 30,100 L 22,110 Q 40,116 58,100 Z", SKY, 4)
    back_wing = (path("M 92,70 Q 80,22 112,14 Q 118,40 112,72 Z", "#3DB2DA", 4) if up else
                 path("M 92,96 Q 80,140 110,150 Q 122,124 114,94 Z", "#3DB2DA", 4))
    body = (ell(100, 92, 50, 42, SKY, 0) + ell(110, 108, 30, 22, "#E8F8FF", 0) +
            sh("M 146,100 Q 140,130 100,134 Q 130,120 140,90 Z") + hl_ell(82, 66, 16, 8, -30) +
            ell(100, 92, 50, 42, "none", 4))
    crest = path("M 100,52 Q 96,36 108,34 Q 106,44 114,42 Q 112,52 106,54 Z", YEL, 3)
    face = (eye(122, 80, 10, (0.3, 0)) + cheek(134, 98, 7) +
            path("M 146,84 Q 168,88 148,98 Q 142,92 146,84 Z", ORA, 3))
    front_wing = (path("M 86,86 Q 60,30 96,20 Q 112,50 106,88 Z", "#7FDBF7", 4) if up else
                  path("M 82,92 Q 62,140 96,150 Q 114,124 106,92 Z", "#7FDBF7", 4))
    feet = line("M 96,132 L 94,142 M 108,132 L 110,142", 4)
    return back_wing + tail + feet + crest + body + face + front_wing
out.append(save("ui/rate_bird_1", 180, 160, bird(True)))
out.append(save("ui/rate_bird_2", 180, 160, bird(False)))

# ---- carousel pictures of the five rooms: framed thumbnails 320x240 ----
def frame(inner, wall, floor, frame_col=WOOD):
    body = (rect(4, 4, 312, 232, 28, frame_col, 0) +
            hl("M 16,40 Q 16,16 40,16 L 280,16 Q 60,22 22,60 Z") +
            rect(4, 4, 312, 232, 28, "none", 6) +
            rect(22, 22, 276, 196, 14, wall, 0) +
            path("M 22,160 L 298,160 L 298,204 Q 298,218 284,218 L 36,218 Q 22,218 22,204 Z", floor, 0) +
            line("M 22,160 L 298,160", 3) + inner + rect(22, 22, 276, 196, 14, "none", 4))
    return body

def window(x, y, w=70, h=60):
    return (rect(x, y, w, h, 10, "#BDEBFF", 3) + cloud(x + w * 0.45, y + h * 0.55, 0.28, WH, 0) +
            line(f"M {x+w/2},{y} L {x+w/2},{y+h} M {x},{y+h/2} L {x+w},{y+h/2}", 3))

nursery = (window(40, 40) +
           # crib
           rect(150, 110, 130, 70, 12, WOOD, 4) + rect(156, 96, 118, 26, 10, WH, 3) +
           "".join(line(f"M {x},122 L {x},172", 4, WOODD) for x in range(172, 270, 20)) +
           rect(146, 100, 14, 90, 6, WOODD, 3) + rect(270, 100, 14, 90, 6, WOODD, 3) +
           # mobile
           line("M 215,22 L 215,44 M 190,52 L 240,52 M 190,52 L 190,62 M 240,52 L 240,62", 3) +
           oshape(pts(star_pts(190, 68, 10, 4.5)), YEL, 3, 2) + oshape(pts(star_pts(240, 68, 10, 4.5)), SKY, 3, 2) +
           circle(215, 50, 6, CORAL, 3) +
           # teddy on floor
           circle(86, 168, 20, WOOD, 3) + circle(72, 150, 8, WOOD, 3) + circle(100, 150, 8, WOOD, 3) +
           circle(86, 146, 16, WOOD, 3) + circle(81, 143, 2.5, O, 0) + circle(91, 143, 2.5, O, 0) +
           ell(86, 151, 5, 3.5, "#F3D2B0", 2))
out.append(save("ui/room_nursery", 320, 240, frame(nursery, "#FDE2EC", "#E7B7C8")))

ward = (window(200, 40) +
        # bed with patient blanket
        rect(44, 112, 150, 40, 14, WH, 4) + rect(44, 124, 150, 28, 12, SKY, 4) +
        rect(52, 100, 44, 22, 10, WH, 3) +
        rect(36, 84, 14, 104, 6, MET, 3) + rect(188, 104, 14, 84, 6, MET, 3) +
        rect(44, 150, 150, 12, 6, METD, 3) +
        # monitor on a stand
        line("M 250,120 L 250,196 M 236,196 L 264,196", 5, METD) +
        rect(226, 108, 50, 36, 8, GLASS, 4) + line("M 232,128 L 244,128 L 249,116 L 255,138 L 260,126 L 270,126", 3, MINT) +
        # heart picture
        rect(84, 36, 60, 48, 10, WH, 3) + oshape("M 114,72 Q 94,58 100,50 Q 106,42 114,52 Q 122,42 128,50 Q 134,58 114,72 Z", CORAL, 2.5, 2))
out.append(save("ui/room_ward", 320, 240, frame(ward, "#E9F7E4", "#B5D9A8")))

hall = (# clock
        circle(160, 58, 24, WH, 4) + line("M 160,58 L 160,44 M 160,58 L 170,64", 4) +
        # reception desk
        rect(96, 118, 132, 64, 12, CORAL, 4) + rect(88, 108, 148, 18, 8, WOOD, 4) +
        hl("M 104,136 L 150,136 Q 120,140 104,160 Z") +
        rect(146, 136, 32, 32, 8, WH, 3) + rect(155, 141, 14, 22, 3, CORAL, 0) + rect(149, 145, 26, 14, 3, CORAL, 0) +
        # plant
        path("M 256,176 L 262,146 L 290,146 L 296,176 Z", ORA, 4) +
        path("M 276,146 Q 250,120 258,96 Q 276,112 276,146 Z", LEAF, 3) +
        path("M 276,146 Q 302,122 292,100 Q 276,118 276,146 Z", LEAF, 3) +
        # chairs
        rect(36, 136, 40, 36, 10, SKY, 4) + rect(36, 116, 14, 56, 6, SKY, 4) +
        window(40, 40, 66, 54))
out.append(save("ui/room_hall", 320, 240, frame(hall, "#FFF3D6", "#E9C48A")))

lab = (# shelf with flasks
       rect(40, 82, 110, 10, 5, WOOD, 3) +
       path("M 56,82 L 56,62 L 52,56 L 68,56 L 64,62 L 64,82 Z", "#E8F8FF", 3) + rect(55, 70, 10, 12, 3, MINT, 0) +
       path("M 92,82 L 84,82 L 96,58 L 96,44 L 104,44 L 104,58 L 116,82 Z", "#E8F8FF", 3) + path("M 88,82 L 94,70 L 106,70 L 112,82 Z", PINK, 0) +
       circle(134, 70, 12, "#E8F8FF", 3) + rect(130, 46, 8, 16, 3, "#E8F8FF", 3) + path("M 123,72 A 11 11 0 0 0 145,72 Z", LIL, 0) +
       # table
       rect(150, 146, 140, 14, 6, WH, 4) + rect(160, 160, 10, 36, 4, MET, 3) + rect(270, 160, 10, 36, 4, MET, 3) +
       # microscope
       rect(190, 136, 48, 10, 4, METD, 3) + path("M 200,136 Q 196,104 218,90", "none", 8) + line("M 200,136 Q 196,104 218,90", 4, MET) +
       rect(212, 76, 18, 40, 8, SKY, 3, ' transform="rotate(30 221 96)"') + rect(216, 118, 22, 6, 3, METD, 2) +
       # bubbling beaker
       rect(250, 116, 28, 30, 8, "#E8F8FF", 3) + rect(253, 126, 22, 17, 6, MINT, 0) +
       circle(258, 106, 5, MINT, 2) + circle(268, 96, 4, MINT, 2) + circle(262, 86, 3, MINT, 2) +
       window(190, 36, 64, 44))
out.append(save("ui/room_laboratory", 320, 240, frame(lab, "#DDF3F5", "#9FCFD6")))

testroom = (# height chart with coloured bands
            rect(40, 40, 30, 130, 10, WH, 3) +
            "".join(rect(44, 48 + i * 24, 22, 14, 5, c, 0) for i, c in enumerate([CORAL, ORA, YEL, MINT, SKY])) +
            # scale
            rect(86, 172, 70, 18, 8, MET, 4) + rect(108, 100, 10, 74, 4, METD, 3) + circle(113, 94, 20, WH, 4) +
            line("M 113,94 L 122,84", 3, CORAL) +
            # x-ray cabin with a friendly skeleton on screen
            rect(176, 38, 108, 150, 16, LIL, 4) + rect(190, 52, 80, 104, 10, GLASS, 4) +
            circle(230, 76, 12, WH, 0) + circle(226, 74, 2.5, GLASS, 0) + circle(234, 74, 2.5, GLASS, 0) +
            line("M 230,88 L 230,130 M 216,100 L 244,100 M 218,110 L 242,110 M 230,130 L 220,148 M 230,130 L 240,148 M 216,100 L 208,120 M 244,100 L 252,120", 4, WH) +
            smile(230, 79, 8, 2, 3))
out.append(save("ui/room_testroom", 320, 240, frame(testroom, "#E4EBFF", "#AEB9E6")))

# ---- icons of the six mini-games: rounded tiles 220x220 ----
def tile(col, inner):
    return (rect(6, 6, 208, 208, 44, col, 0) +
            f'<path d="M 10,110 L 10,50 Q 10,10 50,10 L 170,10 Q 210,10 210,50 L 210,110 Z" fill="#FFFFFF" opacity="0.2"/>\n' +
            hl_ell(46, 34, 20, 8, -25) + inner + rect(6, 6, 208, 208, 44, "none", 6))

burger = (path("M 46,150 L 174,150 Q 174,176 150,178 L 70,178 Q 46,176 46,150 Z", WOOD, 4) +
          rect(40, 134, 140, 20, 10, "#8D5A3B", 4) +
          path("M 42,132 L 178,132 L 168,146 L 154,136 L 138,148 L 122,136 L 106,148 L 90,136 L 74,148 L 58,136 Z", YEL, 4) +
          path("M 40,124 Q 60,110 80,124 Q 100,110 120,124 Q 140,110 160,124 Q 172,114 182,124 L 178,132 L 42,132 Z", LEAF, 4) +
          path("M 44,116 Q 44,52 110,50 Q 176,52 176,116 Q 176,124 166,124 L 54,124 Q 44,124 44,116 Z", WOOD, 4) +
          hl("M 62,96 Q 66,66 100,62 Q 74,74 72,98 Z") +
          "".join(ell(x, y, 5, 3, "#FFF3D6", 2, f' transform="rotate({r} {x} {y})"') for x, y, r in [(88, 80, -20), (112, 72, 0), (136, 82, 20), (104, 96, 10), (128, 100, -10)]))
out.append(save("ui/game_burger", 220, 220, tile(ORA, burger)))

def bomb_draw(cx, cy, r):
    return (line(f"M {cx+r*0.5},{cy-r*0.7} Q {cx+r*0.9},{cy-r*1.3} {cx+r*1.3},{cy-r*1.1}", 5, WOODD) +
            oshape(pts(star_pts(cx + r * 1.35, cy - r * 1.15, r * 0.42, r * 0.18, 6)), YEL, 3, 2) +
            rect(cx + r * 0.2, cy - r * 0.95, r * 0.55, r * 0.45, 4, METD, 3, f' transform="rotate(35 {cx+r*0.47} {cy-r*0.72})"') +
            circle(cx, cy, r, "#4A5070", 4) + hl_ell(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.15))
bombs = (rect(28, 150, 90, 28, 12, WOOD, 4) + rect(28, 146, 90, 14, 7, LEAF, 4) +
         rect(132, 118, 62, 28, 12, WOOD, 4) + rect(132, 114, 62, 14, 7, LEAF, 4) +
         bomb_draw(158, 84, 22) +
         ball(68, 118, 24, CORAL) + eye(60, 114, 6, (0.3, 0), 2) + eye(76, 114, 6, (0.3, 0), 2) + smile(68, 126, 10, 2.5) +
         line("M 34,86 Q 60,40 96,70", 4, WH, ' stroke-dasharray="6 8"'))
out.append(save("ui/game_bombs", 220, 220, tile(SKY, bombs)))

def bowl(cx, cy, col, w=70):
    return (path(f"M {cx-w/2},{cy} L {cx+w/2},{cy} Q {cx+w/2-4},{cy+w*0.45} {cx},{cy+w*0.48} Q {cx-w/2+4},{cy+w*0.45} {cx-w/2},{cy} Z", col, 4) +
            ell(cx, cy, w / 2, w * 0.1, col, 4) + ell(cx, cy, w / 2 - 6, w * 0.06, O, 0, ' opacity="0.25"'))
colours = (ball(62, 62, 20, SKY) + ball(110, 50, 20, ORA) + ball(158, 62, 20, PINK) + ball(110, 100, 20, MINT) +
           line("M 110,124 L 110,138", 4) + bowl(110, 148, MINT, 90))
out.append(save("ui/game_colours", 220, 220, tile(LIL, colours)))

diff = (rect(26, 50, 80, 96, 12, WH, 4) + rect(114, 50, 80, 96, 12, WH, 4) +
        circle(66, 80, 14, YEL, 3) + rect(40, 110, 52, 24, 8, LEAF, 3) + oshape(pts(star_pts(84, 64, 8, 3.5)), CORAL, 2, 2) +
        circle(154, 80, 14, YEL, 3) + rect(128, 110, 52, 24, 8, LEAF, 3) +
        line("M 156,164 L 180,188", 14) + line("M 156,164 L 180,188", 6, WOODD) +
        circle(142, 150, 24, "#DDF7FF", 0) + hl_ell(134, 142, 8, 4) + circle(142, 150, 24, "none", 6) +
        circle(172, 64, 14, "none", 5, f' stroke="{CORAL}"'))
diff = diff.replace(f'fill="none" stroke="{O}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round" stroke="{CORAL}"', f'fill="none" stroke="{CORAL}" stroke-width="5"')
out.append(save("ui/game_difference", 220, 220, tile(MINT, diff)))

def dog_head(cx, cy, s=1.0):
    b = (ell(cx - 26 * s, cy - 4 * s, 11 * s, 22 * s, WOODD, 3, f' transform="rotate(15 {cx-26*s} {cy-4*s})"') +
         ell(cx + 26 * s, cy - 4 * s, 11 * s, 22 * s, WOODD, 3, f' transform="rotate(-15 {cx+26*s} {cy-4*s})"') +
         circle(cx, cy, 26 * s, WOOD, 3) + ell(cx, cy + 12 * s, 14 * s, 10 * s, "#F3D2B0", 2.5) +
         eye(cx - 9 * s, cy - 6 * s, 5.5 * s, (0.1, 0.1), 2) + eye(cx + 9 * s, cy - 6 * s, 5.5 * s, (0.1, 0.1), 2) +
         ell(cx, cy + 6 * s, 5 * s, 3.5 * s, O, 0) + smile(cx, cy + 13 * s, 8 * s, 2))
    return b
def bone(cx, cy, s=1.0, rot=0):
    d = (f"M {-22},{-5} L 22,-5 A 7 7 0 1 1 26,-14 A 7 7 0 1 1 30,4 A 7 7 0 1 1 22,5 L -22,5 "
         f"A 7 7 0 1 1 -30,4 A 7 7 0 1 1 -26,-14 A 7 7 0 1 1 -22,-5 Z")
    return g(path(d, WH, 3), f"translate({cx} {cy}) rotate({rot}) scale({s})")
lines_ = (rect(24, 40, 64, 64, 16, WH, 4) + dog_head(56, 74, 0.9) +
          rect(132, 116, 64, 64, 16, WH, 4) + bone(164, 148, 0.8, -20) +
          line("M 92,84 Q 120,90 128,140", 12) + line("M 92,84 Q 120,90 128,140", 5, CORAL) +
          circle(92, 84, 9, CORAL, 4) + circle(128, 140, 9, CORAL, 4) +
          rect(24, 130, 64, 50, 16, WH, 4, ' opacity="0.5"') + rect(132, 40, 64, 50, 16, WH, 4, ' opacity="0.5"'))
out.append(save("ui/game_lines", 220, 220, tile(YEL, lines_)))

def heart_d(cx, cy, s):
    return (f"M {cx},{cy+18*s} C {cx-30*s},{cy-2*s} {cx-20*s},{cy-26*s} {cx},{cy-12*s} "
            f"C {cx+20*s},{cy-26*s} {cx+30*s},{cy-2*s} {cx},{cy+18*s} Z")
cards_ = (g(rect(0, 0, 76, 100, 14, LIL, 4) + rect(10, 10, 56, 80, 10, "none", 3, f' stroke="{WH}"').replace(f'stroke="{O}" stroke-width="3"', 'stroke-width="3"') +
            oshape(pts(star_pts(38, 50, 16, 7)), WH, 2.5, 2), "translate(34 62) rotate(-12 38 50)") +
          g(rect(0, 0, 76, 100, 14, WH, 4) + oshape(heart_d(38, 48, 1.1), CORAL, 3, 3) + hl_ell(28, 40, 5, 3), "translate(108 58) rotate(10 38 50)"))
out.append(save("ui/game_cards", 220, 220, tile(PINK, cards_)))

# ---- loading bar and progress bars (the fills are plain rounded rects) ----
out.append(save("ui/loading_frame", 640, 100,
                rect(4, 4, 632, 92, 46, WH, 6) + rect(18, 18, 604, 64, 32, "#D5DCE8", 0) +
                rect(18, 18, 604, 22, 11, O, 0, ' opacity="0.08"')))
out.append(save("ui/loading_fill", 604, 64,
                rect(0, 0, 604, 64, 32, MINT, 0) + rect(16, 10, 572, 14, 7, WH, 0, ' opacity="0.35"')))
out.append(save("ui/progress_frame_h", 571, 84,
                rect(3, 3, 565, 78, 39, WH, 6) + rect(16, 16, 539, 52, 26, "#D5DCE8", 0)))
out.append(save("ui/progress_fill_h", 539, 52,
                rect(0, 0, 539, 52, 26, MINT, 0) + rect(14, 8, 511, 11, 5.5, WH, 0, ' opacity="0.35"')))
out.append(save("ui/progress_frame_v", 84, 571,
                rect(3, 3, 78, 565, 39, WH, 6) + rect(16, 16, 52, 539, 26, "#D5DCE8", 0)))
out.append(save("ui/progress_fill_v", 52, 539,
                rect(0, 0, 52, 539, 26, MINT, 0) + rect(8, 14, 11, 511, 5.5, WH, 0, ' opacity="0.35"')))
out.append(save("ui/timebar_fill_h", 539, 52,
                rect(0, 0, 539, 52, 26, ORA, 0) + rect(14, 8, 511, 11, 5.5, WH, 0, ' opacity="0.35"')))

# ---- tick and cross ----
out.append(save("ui/tick", 100, 100, ball(50, 50, 44, MINT, 5) + oline("M 28,52 L 43,66 L 72,36", 11)))
out.append(save("ui/cross", 100, 100, ball(50, 50, 44, CORAL, 5) + oline("M 33,33 L 67,67 M 67,33 L 33,67", 11)))

# ---- hint hand pointing up-left (fingertip at about 18,10) ----
hand = (f'<g transform="rotate(-20 60 80)">\n' +
        path("M 34,150 L 34,118 Q 20,100 22,84 Q 26,74 36,80 L 42,88 L 42,28 Q 42,14 54,14 Q 66,14 66,28 L 66,70 "
             "Q 70,62 80,64 Q 90,66 90,76 Q 96,70 104,74 Q 112,78 110,88 Q 120,86 122,98 L 120,124 Q 116,140 104,150 Z",
             SKIN[0], 5) +
        line("M 66,70 L 66,92 M 90,76 L 90,94 M 110,88 L 110,100", 3.5) +
        sh("M 104,150 Q 116,140 120,124 L 121,104 Q 110,130 80,146 Z") + hl("M 46,28 Q 47,18 54,18 Q 50,26 50,60 L 46,60 Z") +
        path("M 46,28 Q 46,18 54,18 Q 62,18 62,28 Q 54,32 46,28 Z", WH, 2.5, ' opacity="0.8"') +
        rect(30, 146, 80, 24, 10, SKY, 5) + "</g>\n")
out.append(save("ui/hand_pointer", 150, 190, hand))

# ---- win effects ----
out.append(save("ui/star_burst", 200, 200,
                oshape(pts(star_pts(100, 100, 90, 52, 12)), YEL, 5, 8) +
                oshape(pts(star_pts(100, 102, 46, 20, 5)), WH, 4, 6) + hl_ell(66, 60, 16, 7, -40)))
out.append(save("ui/star_small", 80, 80, oshape(pts(star_pts(40, 42, 34, 15)), YEL, 4, 6) + hl_ell(30, 28, 7, 3.5, -40)))
for i, (col, shape) in enumerate([(CORAL, "rect"), (SKY, "wave"), (MINT, "circle"), (LIL, "rect"), (YEL, "wave"), (PINK, "circle")], 1):
    if shape == "rect":
        b = rect(14, 26, 32, 18, 8, col, 3, f' transform="rotate(-25 30 35)"')
    elif shape == "wave":
        b = oline("M 10,40 Q 20,22 30,36 Q 40,50 50,30", 7, col, 3)
    else:
        b = circle(30, 35, 13, col, 3)
    out.append(save(f"ui/confetti_{i}", 60, 70, b))

ribbon = (path("M 60,70 L 4,70 L 26,104 L 4,138 L 84,138 Z", "#E05555", 5) +
          path("M 440,70 L 496,70 L 474,104 L 496,138 L 416,138 Z", "#E05555", 5) +
          path("M 60,118 L 84,138 L 84,110 Z", O, 0, ' opacity="0.35"') + path("M 440,118 L 416,138 L 416,110 Z", O, 0, ' opacity="0.35"') +
          path("M 48,40 Q 250,0 452,40 L 452,118 Q 250,78 48,118 Z", CORAL, 0) +
          hl("M 60,50 Q 250,14 440,50 L 440,62 Q 250,26 60,62 Z") +
          path("M 48,40 Q 250,0 452,40 L 452,118 Q 250,78 48,118 Z", "none", 5) +
          "".join(oshape(pts(star_pts(x, y, 18, 8)), YEL, 3, 3) for x, y in [(150, 58), (250, 50), (350, 58)]))
out.append(save("ui/win_ribbon", 500, 160, ribbon))

face = (ball(80, 80, 70, YEL, 5) +
        line("M 42,70 Q 52,62 62,70 M 98,70 Q 108,62 118,70", 5) +
        cheek(40, 92, 11) + cheek(120, 92, 11) +
        line("M 62,112 Q 80,100 98,112", 5) +
        path("M 124,24 Q 132,10 140,24 Q 144,34 132,36 Q 120,34 124,24 Z", SKY, 3))
out.append(save("ui/fail_face", 160, 160, face))

wifi = (circle(70, 70, 64, WH, 6) +
        line("M 30,62 Q 70,28 110,62", 10, METD) + line("M 44,78 Q 70,56 96,78", 10, METD) + line("M 58,94 Q 70,84 82,94", 10, METD) +
        circle(70, 108, 7, METD, 0) + oline("M 36,36 L 104,104", 9, CORAL))
out.append(save("ui/wifi_off", 140, 140, wifi))

bubble = (path("M 40,12 L 200,12 Q 228,12 228,40 L 228,116 Q 228,144 200,144 L 96,144 L 58,172 L 64,144 L 40,144 Q 12,144 12,116 L 12,40 Q 12,12 40,12 Z", WH, 6) +
          sh("M 228,90 L 228,116 Q 228,144 200,144 L 150,144 Q 214,130 220,80 Z"))
out.append(save("ui/speech_bubble", 240, 180, bubble))

# ---- the parental gate's pause: an alarm clock, the time left as a wedge over its face, hands ----
alarm = (line("M 58,168 L 44,186 M 142,168 L 156,186", 10) +
         path("M 30,62 A 30 30 0 0 1 76,28 Z", CORAL, 5) + path("M 170,62 A 30 30 0 0 0 124,28 Z", CORAL, 5) +
         line("M 100,30 L 100,18 M 86,16 L 114,16", 7) +
         circle(100, 110, 80, SKY, 0) + sh(crescent(100, 110, 80, -5, 95, 1.3)) +
         hl_ell(58, 66, 18, 9, -40) + circle(100, 110, 80, "none", 6) +
         circle(100, 110, 62, WH, 5) +
         "".join(line(f"M {f(100 + 52 * math.sin(math.radians(a)))},{f(110 - 52 * math.cos(math.radians(a)))} "
                      f"L {f(100 + 44 * math.sin(math.radians(a)))},{f(110 - 44 * math.cos(math.radians(a)))}",
                      6 if a % 90 == 0 else 4, O) for a in range(0, 360, 30)))
out.append(save("ui/gate_clock", 200, 200, alarm))
out.append(save("ui/gate_clock_wait", 124, 124, circle(62, 62, 60, CORAL, 0, ' opacity="0.55"')))
out.append(save("ui/gate_clock_hands", 124, 124,
                line("M 62,62 L 62,24", 9) + line("M 62,62 L 88,62", 9) + circle(62, 62, 8, O, 0)))
