from lib import *
out = []
B = "minigames/bombs/"
# ball: a cheerful coral ball with a face
out.append(save(B + "ball", 100, 100, ball(50, 50, 44, CORAL, 4) + eye(37, 44, 10, (0.3, 0)) + eye(63, 44, 10, (0.3, 0)) +
                cheek(28, 62, 7) + cheek(72, 62, 7) + smile(50, 64, 16, 3.5)))

def platform(w):
    h = 70
    body = (rect(4, 18, w - 8, h - 24, 20, WOOD, 0) +
            "".join(circle(x, 48, 5, WOODD, 0, ' opacity="0.6"') for x in range(30, w - 20, 46)) +
            sh(f"M {w-4},30 L {w-4},44 Q {w-4},64 {w-24},64 L 30,64 Q {w-30},56 {w-12},30 Z") +
            rect(4, 18, w - 8, h - 24, 20, "none", 5) +
            path(f"M 4,22 Q 4,6 20,6 L {w-20},6 Q {w-4},6 {w-4},22 Q {w-4},32 {w-14},32 " +
                 " ".join(f"Q {x+10},40 {x},32" for x in range(w - 34, 10, -20)) + " Q 4,32 4,22 Z", LEAF, 5) +
            hl(f"M 16,12 L {w-40},12 Q {w/2},16 16,20 Z"))
    return body
for nm, w in [("platform_short", 200), ("platform_medium", 320), ("platform_long", 480)]:
    out.append(save(B + nm, w, 70, platform(w)))

def bomb(cx, cy, r):
    return (line(f"M {cx+r*0.45},{cy-r*0.75} Q {cx+r*0.8},{cy-r*1.35} {cx+r*1.25},{cy-r*1.2}", 6, WOODD) +
            rect(cx + r * 0.12, cy - r * 1.02, r * 0.62, r * 0.46, 6, METD, 4, f' transform="rotate(35 {cx+r*0.43} {cy-r*0.79})"') +
            circle(cx, cy, r, "#4A5070", 0) + sh(crescent(cx, cy, r)) +
            hl_ell(cx - r * 0.36, cy - r * 0.4, r * 0.3, r * 0.15) + circle(cx, cy, r, "none", 4) +
            circle(cx + r * 1.28, cy - r * 1.22, r * 0.42, YEL, 0, ' opacity="0.35"') +
            oshape(pts(star_pts(cx + r * 1.28, cy - r * 1.22, r * 0.32, r * 0.13, 6)), YEL, 3, 2))
out.append(save(B + "bomb", 130, 130, bomb(52, 78, 40)))

def puff(cx, cy, r, fill, sw=4, op=None):
    parts = [(-0.45, 0.15, 0.5), (0.45, 0.15, 0.5), (0, -0.3, 0.55), (0, 0.35, 0.45)]
    under = "".join(circle(cx + r * dx, cy + r * dy, r * rr + sw / 2, O, 0) for dx, dy, rr in parts)
    over = "".join(circle(cx + r * dx, cy + r * dy, r * rr - sw / 2, fill, 0) for dx, dy, rr in parts)
    over += hl_ell(cx - r * 0.3, cy - r * 0.45, r * 0.2, r * 0.1)
    return g(under + over, "", f' opacity="{op}"' if op else "")
e1 = (oshape(pts(star_pts(100, 100, 56, 30, 8)), ORA, 5, 6) + oshape(pts(star_pts(100, 100, 34, 18, 8, -70)), YEL, 4, 4) +
      circle(100, 100, 10, WH, 0))
e2 = (puff(100, 104, 74, MET, 5) + oshape(pts(star_pts(100, 100, 78, 44, 10)), ORA, 5, 8) +
      oshape(pts(star_pts(100, 100, 50, 26, 10, -72)), YEL, 4, 6) + circle(100, 100, 20, WH, 0, ' opacity="0.8"') +
      "".join(circle(x, y, 7, YEL, 3) for x, y in [(24, 40), (176, 46), (30, 170), (172, 164)]))
e3 = (puff(70, 112, 42, WHS, 4) + puff(132, 104, 48, WHS, 4) + puff(100, 72, 36, WH, 4) +
      "".join(circle(x, y, 5, YEL, 3, ' opacity="0.8"') for x, y in [(18, 60), (186, 40), (30, 180), (180, 176)]))
for i, e in enumerate([e1, e2, e3], 1):
    out.append(save(B + f"explosion_{i}", 200, 200, e))

flag = (line("M 22,20 L 22,150", 12) + line("M 22,20 L 22,150", 5, MET) + circle(22, 16, 9, YEL, 4) +
        path("M 27,26 Q 60,18 92,32 Q 76,46 92,62 Q 60,50 27,62 Z", CORAL, 4) +
        oshape(pts(star_pts(54, 43, 9, 4)), WH, 2, 2) + ell(22, 152, 22, 7, LEAF, 4))
out.append(save(B + "flag", 110, 166, flag))

sky = (rect(0, 0, 1500, 1000, 0, "url(#sk)", 0) +
       circle(1260, 170, 120, WH, 0, ' opacity="0.45"') + circle(1260, 170, 84, YEL, 6) + hl_ell(1232, 138, 24, 12) +
       cloud(220, 180, 1.6, WH, 0, "0.95") + cloud(640, 120, 1.1, WH, 0, "0.9") + cloud(980, 260, 1.4, WH, 0, "0.9") +
       cloud(420, 380, 0.9, WH, 0, "0.8") + cloud(1380, 420, 1.0, WH, 0, "0.8") +
       path("M 0,760 Q 180,620 380,720 Q 560,600 760,710 Q 960,610 1140,720 Q 1320,630 1500,700 L 1500,1000 L 0,1000 Z", "#A8E6C2", 0) +
       path("M 0,850 Q 250,760 500,840 Q 760,760 1000,850 Q 1250,770 1500,840 L 1500,1000 L 0,1000 Z", LEAF, 0, ' opacity="0.8"'))
out.append(save(B + "sky", 1500, 1000, sky, lingrad("sk", "#8FD8FF", "#CFF1FF")))
