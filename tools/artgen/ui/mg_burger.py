from lib import *
B = "minigames/burger/"
BUN = "#F0B467"; BUND = "#D9964A"; PATTY = "#8D5A3B"; SES = "#FFF3D6"

def sesame(pos):
    return "".join(ell(x, y, 5, 3, SES, 2, f' transform="rotate({r} {x} {y})"') for x, y, r in pos)

# slices are 160 wide; their drawn thickness is about 26-34 so a stack grows by a slice a catch
save(B + "cheese", 160, 56,
     path("M 8,12 L 152,12 Q 156,12 154,18 L 146,30 L 140,46 Q 136,52 132,44 L 124,30 L 96,30 L 88,42 Q 84,48 80,42 L 72,30 L 40,30 L 32,40 Q 28,46 24,40 L 18,30 L 6,18 Q 4,12 8,12 Z", YEL, 4) +
     hl("M 16,16 L 120,16 Q 60,20 22,26 Z") + circle(110, 21, 4, "#F2B84B", 0) + circle(54, 22, 3, "#F2B84B", 0))
save(B + "cucumber", 160, 50,
     "".join(ell(x, 25, 22, 16, "#5FB870", 4) + ell(x, 25, 16, 11, "#C8F0C0", 0) +
             "".join(circle(x + dx, 25 + dy, 2, "#7BB86A", 0) for dx, dy in [(-6, -3), (6, -3), (0, 5)]) for x in (28, 80, 132)))
save(B + "leaf", 170, 50,
     path("M 6,24 Q 14,6 30,16 Q 44,2 60,14 Q 76,2 90,14 Q 106,2 120,14 Q 136,2 150,16 Q 166,8 164,26 Q 158,40 144,34 Q 130,46 116,36 Q 100,48 86,36 Q 70,48 56,36 Q 40,48 26,36 Q 8,42 6,24 Z", LEAF, 4) +
     line("M 20,26 Q 80,20 150,26", 3, "#5FB870") + hl("M 20,20 Q 30,12 40,18 Q 30,18 22,26 Z"))
save(B + "patty", 160, 50,
     rect(6, 6, 148, 38, 19, PATTY, 0) + sh("M 154,22 L 154,25 Q 154,44 135,44 L 30,44 Q 130,38 150,16 Z") +
     hl("M 20,12 L 110,12 Q 50,16 18,24 Z") + rect(6, 6, 148, 38, 19, "none", 4) +
     line("M 30,30 L 44,30 M 66,32 L 82,32 M 104,29 L 118,29", 3, "#6E4329"))
top = (path("M 8,82 Q 6,10 80,8 Q 154,10 152,82 Q 152,90 142,90 L 18,90 Q 8,90 8,82 Z", BUN, 0) +
       sh("M 152,82 Q 152,90 142,90 L 40,90 Q 140,80 146,36 Q 154,56 152,82 Z") +
       hl("M 26,60 Q 28,26 68,18 Q 40,36 40,64 Z") +
       path("M 8,82 Q 6,10 80,8 Q 154,10 152,82 Q 152,90 142,90 L 18,90 Q 8,90 8,82 Z", "none", 4) +
       sesame([(58, 34, -20), (82, 26, 0), (106, 36, 20), (70, 54, 10), (98, 58, -10), (40, 56, -30), (124, 58, 30)]))
save(B + "top", 160, 96, top)
# tray with the bottom bun on it
tray = (rect(4, 64, 232, 30, 14, SKY, 0) + hl("M 16,70 L 200,70 Q 60,74 16,84 Z") + rect(4, 64, 232, 30, 14, "none", 5) +
        rect(24, 84, 192, 6, 3, O, 0, ' opacity="0.2"') +
        path("M 42,20 L 198,20 Q 200,62 176,64 L 64,64 Q 40,62 42,20 Z", BUN, 0) +
        sh("M 198,20 Q 200,62 176,64 L 110,64 Q 180,56 188,20 Z") +
        path("M 42,20 L 198,20 Q 200,62 176,64 L 64,64 Q 40,62 42,20 Z", "none", 4) +
        rect(40, 12, 160, 16, 8, "#F7CD8E", 4))
save(B + "tray", 240, 100, tray)

bg = (rect(0, 0, 1500, 1000, 0, "url(#bb)", 0) +
      # tiled wall stripe and a counter at the bottom
      "".join(rect(x, 560, 90, 60, 10, WH, 0, ' opacity="0.35"') for x in range(10, 1500, 100)) +
      "".join(rect(x + 50, 630, 90, 60, 10, WH, 0, ' opacity="0.35"') for x in range(-40, 1500, 100)) +
      rect(-10, 760, 1520, 260, 0, "#E9A96B", 6) + rect(-10, 760, 1520, 36, 0, "#F6C48F", 6) +
      # awning: runs on past the picture (and above it) to every screen's edges
      "".join(path(f"M {x},-80 L {x+150},-80 L {x+150},90 Q {x+112},130 {x+75},90 Q {x+38},130 {x},90 Z", CORAL if x % 300 == 0 else WH, 5) for x in range(-450, 1950, 150)) +
      # menu boards with food pictures
      rect(120, 220, 260, 200, 28, WH, 6) + g(top, "translate(170 260) scale(1)") + rect(170, 350, 160, 30, 15, PATTY, 4) +
      rect(1120, 220, 260, 200, 28, WH, 6) + circle(1250, 320, 60, YEL, 5) + path("M 1220,300 Q 1250,260 1280,300", "none", 5) +
      circle(750, 260, 90, YEL, 0, ' opacity="0.3"') + circle(750, 260, 60, WH, 6) +
      line("M 750,260 L 750,222 M 750,260 L 778,276", 6))
save(B + "background", 1500, 1000, bg, lingrad("bb", "#FFF3D6", "#FFE2B8"))
