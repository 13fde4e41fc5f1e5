from lib import *
B = "minigames/colour/"
COLS = [("blue", SKY), ("orange", ORA), ("pink", PINK), ("green", MINT)]

# machine body; the four buttons are separate sprites placed on its front panel
# (button sockets centred at x = 80, 160, 240, 320, y = 250); the nozzle's mouth is at (200, 392)
m = (rect(150, 300, 100, 70, 14, METD, 5) + path("M 164,366 L 236,366 L 222,396 L 178,396 Z", MET, 5) +
     rect(178, 388, 44, 10, 5, O, 0, ' opacity="0.6"') +
     rect(20, 70, 360, 250, 40, LIL, 0) +
     hl("M 36,120 Q 36,86 70,86 L 300,86 Q 90,96 44,170 Z") +
     sh("M 380,200 L 380,280 Q 380,320 340,320 L 120,320 Q 340,300 372,170 Z") +
     rect(20, 70, 360, 250, 40, "none", 6) +
     # glass dome with balls inside
     path("M 110,70 Q 110,8 200,8 Q 290,8 290,70 Z", "#DDF7FF", 5) +
     circle(160, 52, 18, SKY, 3) + circle(200, 40, 18, ORA, 3) + circle(240, 52, 18, PINK, 3) + circle(200, 62, 14, MINT, 3) +
     hl("M 128,62 Q 130,26 176,20 Q 140,34 140,62 Z") +
     path("M 110,70 Q 110,8 200,8 Q 290,8 290,70 Z", "none", 5) +
     # friendly screen face
     rect(130, 104, 140, 90, 20, GLASS, 5) + circle(172, 140, 9, MINT, 0) + circle(228, 140, 9, MINT, 0) +
     smile(200, 160, 34, 5, 16).replace(f'stroke="{O}"', f'stroke="{MINT}"') +
     # button panel
     rect(36, 212, 328, 78, 30, "#9C82F0", 4) +
     "".join(circle(x, 250, 36, O, 0, ' opacity="0.25"') for x in (80, 160, 240, 320)) +
     circle(60, 104, 10, YEL, 4) + circle(340, 104, 10, CORAL, 4))
save(B + "machine", 400, 400, m)

for nm, col in COLS:
    b = (circle(50, 56, 42, O, 0, ' opacity="0.3"') + circle(50, 50, 42, col, 0) +
         f'<path d="M 12,50 A 38 38 0 0 1 88,50 Z" fill="#FFFFFF" opacity="0.25"/>\n' +
         sh(crescent(50, 50, 42, -5, 95, 1.35)) + hl_ell(32, 30, 12, 6, -40) + circle(50, 50, 42, "none", 5) +
         circle(50, 50, 20, col, 3) + hl_ell(44, 44, 6, 3, -40))
    save(B + f"button_{nm}", 100, 106, b)
    save(B + f"ball_{nm}", 70, 70, ball(35, 35, 30, col, 4))
    bw = (path("M 10,34 L 150,34 Q 146,96 80,100 Q 14,96 10,34 Z", col, 0) +
          sh("M 150,34 Q 146,96 80,100 Q 130,80 136,34 Z") + hl("M 22,44 L 44,44 Q 40,70 52,86 Q 26,74 22,44 Z") +
          path("M 10,34 L 150,34 Q 146,96 80,100 Q 14,96 10,34 Z", "none", 5) +
          ell(80, 34, 72, 14, col, 5) + ell(80, 35, 62, 9, O, 0, ' opacity="0.3"') +
          rect(48, 60, 64, 12, 6, WH, 0, ' opacity="0.35"'))
    save(B + f"bowl_{nm}", 160, 106, bw)

# conveyor belt segment, tiles left to right (300 wide)
belt = (rect(0, 10, 300, 56, 0, "#5A6078", 0) +
        "".join(circle(x, 38, 18, MET, 4) + circle(x, 38, 6, METD, 0) for x in (40, 110, 190, 260)) +
        rect(0, 4, 300, 14, 0, "#6F768F", 0) + rect(0, 58, 300, 14, 0, "#6F768F", 0) +
        "".join(rect(x, 6, 18, 10, 4, "#8A90A8", 0) for x in range(6, 300, 40)) +
        line("M 0,4 L 300,4 M 0,72 L 300,72", 5))
save(B + "belt", 300, 76, belt)

bg = (rect(0, 0, 1500, 1000, 0, "url(#cb)", 0) +
      rect(0, 760, 1500, 240, 0, "#C9B8FF", 0) + rect(0, 760, 1500, 10, 0, O, 0, ' opacity="0.15"') +
      "".join(rect(x, 800 + (i % 2) * 60, 120, 40, 16, WH, 0, ' opacity="0.25"') for i, x in enumerate(range(40, 1500, 180))) +
      # pipes and gauges on the wall
      line("M 0,180 L 300,180 Q 340,180 340,220 L 340,500", 30, "#B9A6F5") +
      line("M 1500,240 L 1200,240 Q 1160,240 1160,280 L 1160,520", 30, "#B9A6F5") +
      circle(1300, 160, 50, WH, 6) + line("M 1300,160 L 1326,136", 6, CORAL) + circle(1300, 160, 8, O, 0) +
      "".join(circle(120 + i * 90, 620, 26, c, 0, ' opacity="0.35"') for i, c in enumerate([SKY, ORA, PINK, MINT])) +
      "".join(circle(1110 + i * 90, 640, 26, c, 0, ' opacity="0.35"') for i, c in enumerate([MINT, PINK, ORA, SKY])) +
      "".join(cloud(x, y, 0.8, WH, 0, "0.5") for x, y in [(560, 140), (980, 100), (760, 260)]))
save(B + "background", 1500, 1000, bg, lingrad("cb", "#F1EAFF", "#DCD0FF"))
