from animals import *
B = "minigames/difference/"
W, H = 700, 600

def page_frame(body, defs_id):
    return rect(0, 0, W, H, 0, f"url(#{defs_id})", 0) + body

# page 1: park
p1 = (circle(560, 120, 0, YEL, 0) +
      cloud(160, 110, 1.1, WH, 0, "0.9") + cloud(420, 80, 0.8, WH, 0, "0.9") +
      path("M 0,380 Q 180,320 360,370 Q 540,320 700,360 L 700,600 L 0,600 Z", LEAF, 5) +
      path("M 0,470 Q 350,420 700,480 L 700,600 L 0,600 Z", "#6CC47C", 0) +
      path("M 280,600 Q 330,480 360,380 L 400,380 Q 400,480 460,600 Z", "#F3E2B8", 4) +
      # tree
      rect(72, 250, 36, 150, 14, WOODD, 5) + circle(90, 210, 80, "#5FB870", 5) + circle(50, 240, 40, "#5FB870", 0) +
      hl_ell(64, 170, 26, 12) +
      # bench
      rect(480, 400, 170, 20, 8, WOOD, 4) + rect(480, 370, 170, 20, 8, WOOD, 4) + rect(496, 420, 14, 40, 5, WOODD, 4) + rect(620, 420, 14, 40, 5, WOODD, 4) +
      # pond
      ell(190, 520, 120, 40, SKY, 5) + hl_ell(150, 510, 40, 8, 0))
save(B + "page1", W, H, page_frame(p1, "p1"), lingrad("p1", "#8FD8FF", "#CFF1FF"))
items1 = {
    "page1_item1": (100, 100, circle(50, 50, 44, YEL, 0, ' opacity="0.35"') + ball(50, 50, 32, YEL, 4) + eye(40, 46, 5, (0, 0), 2) + eye(60, 46, 5, (0, 0), 2) + smile(50, 58, 12, 2.5)),  # sun
    "page1_item2": (100, 80, path("M 20,40 Q 30,14 56,20 Q 66,8 78,18 Q 86,24 80,30 Q 84,56 56,64 Q 30,66 20,40 Z", CORAL, 4) +
                    path("M 40,34 Q 50,12 64,30 Z", "#E05555", 3) + eye(70, 26, 4.5, (0.3, 0), 2) + path("M 80,18 L 96,24 L 80,30 Z", ORA, 3) + path("M 6,36 L 22,38 L 10,50 Z", CORAL, 3)),  # bird
    "page1_item3": (80, 110, line("M 40,56 L 40,104", 6, "#5FB870") + path("M 40,84 Q 22,70 16,86 Q 28,96 40,90 Z", LEAF, 3) +
                    "".join(circle(40 + 18 * math.cos(math.radians(a)), 40 + 18 * math.sin(math.radians(a)), 13, PINK, 4) for a in range(0, 360, 72)) +
                    circle(40, 40, 11, YEL, 4)),  # flower
    "page1_item4": (90, 90, ball(45, 45, 38, WH, 4) + path("M 45,7 A 38 38 0 0 1 83,45 L 45,45 Z", CORAL, 0) + path("M 45,83 A 38 38 0 0 1 7,45 L 45,45 Z", SKY, 0) + circle(45, 45, 38, "none", 4) + circle(45, 45, 8, YEL, 3)),  # beach ball
    "page1_item5": (100, 130, line("M 50,86 Q 30,100 50,112 Q 70,122 52,128", 3) +
                    path("M 50,6 L 90,46 L 50,86 L 10,46 Z", LIL, 4) + path("M 50,6 L 50,86 M 10,46 L 90,46", "none", 3) +
                    path("M 50,6 L 90,46 L 50,46 Z", "#9C82F0", 0) + path("M 10,46 L 50,86 L 50,46 Z", "#9C82F0", 0) + path("M 50,6 L 90,46 L 50,86 L 10,46 Z", "none", 4) +
                    oshape("M 46,112 L 40,106 L 40,118 Z", YEL, 2, 2)),  # kite
}
# page 2: kitchen
p2 = (rect(0, 380, W, 220, 0, "#F0D7B5", 0) + line("M 0,380 L 700,380", 5) +
      "".join(rect(x, 10 + (i % 2) * 0, 60, 60, 10, WH, 0, ' opacity="0.4"') for i, x in enumerate(range(10, 700, 70))) +
      rect(40, 90, 250, 130, 20, "#BDEBFF", 5) + line("M 165,90 L 165,220", 5) + cloud(110, 160, 0.45, WH, 0) +
      rect(20, 300, 660, 40, 12, WOOD, 5) + rect(40, 340, 620, 150, 16, "#F6C48F", 5) +
      rect(60, 360, 280, 110, 12, "#F9D5A6", 4) + rect(360, 360, 280, 110, 12, "#F9D5A6", 4) +
      circle(320, 415, 7, O, 0) + circle(380, 415, 7, O, 0) +
      rect(430, 90, 220, 30, 12, WOODD, 4) + rect(440, 60, 40, 30, 8, MINT, 4) + rect(500, 50, 40, 40, 8, CORAL, 4))
save(B + "page2", W, H, page_frame(p2, "p2"), lingrad("p2", "#FFF3D6", "#FFE8C0"))
items2 = {
    "page2_item1": (100, 90, path("M 16,20 L 72,20 L 68,74 Q 66,84 56,84 L 32,84 Q 22,84 20,74 Z", SKY, 4) + line("M 72,34 Q 94,34 90,52 Q 86,66 70,62", 7) + line("M 72,34 Q 94,34 90,52 Q 86,66 70,62", 2, SKY) +
                    oshape("M 44,58 C 30,48 32,36 44,44 C 56,36 58,48 44,58 Z", WH, 2, 2) + line("M 34,12 Q 30,4 36,0 M 52,12 Q 48,4 54,0", 3, METD)),  # cup
    "page2_item2": (90, 100, line("M 45,26 Q 46,14 52,8", 5, WOODD) + path("M 50,20 Q 62,6 74,14 Q 64,26 50,20 Z", LEAF, 3) +
                    path("M 45,28 Q 20,14 10,40 Q 4,74 30,90 Q 40,96 45,90 Q 50,96 60,90 Q 86,74 80,40 Q 70,14 45,28 Z", CORAL, 4) + hl_ell(28, 44, 8, 12, 20)),  # apple
    "page2_item3": (100, 100, circle(50, 50, 42, WH, 5) + circle(50, 50, 34, "none", 3, ' opacity="0.3"') +
                    "".join(circle(50 + 30 * math.cos(math.radians(a)), 50 + 30 * math.sin(math.radians(a)), 3, O, 0) for a in range(0, 360, 90)) +
                    line("M 50,50 L 50,26 M 50,50 L 66,58", 5) + circle(50, 50, 5, CORAL, 0)),  # clock
    "page2_item4": (120, 90, rect(18, 30, 84, 50, 14, CORAL, 4) + rect(12, 22, 96, 14, 7, "#E05555", 4) + rect(50, 10, 20, 12, 6, O, 0) +
                    line("M 4,46 L 18,46 M 102,46 L 116,46", 8) + hl("M 26,44 L 40,44 Q 32,56 30,70 Q 24,56 26,44 Z")),  # pot
    "page2_item5": (110, 80, banana().replace('', '') and g(banana(), "translate(56 38) scale(0.9)")),  # banana
}
# page 3: bedroom
p3 = (rect(0, 400, W, 200, 0, "#E7B7C8", 0) + line("M 0,400 L 700,400", 5) +
      "".join(rect(x, 0, 30, 400, 0, WH, 0, ' opacity="0.25"') for x in range(20, 700, 80)) +
      rect(60, 70, 150, 120, 20, "#BDEBFF", 5) + path("M 60,90 Q 90,140 60,180 Z", PINK, 3) + path("M 210,90 Q 180,140 210,180 Z", PINK, 3) +
      cloud(140, 140, 0.35, WH, 0) +
      # bed
      rect(300, 300, 360, 120, 20, WOOD, 5) + rect(300, 230, 40, 200, 14, WOODD, 5) + rect(620, 270, 40, 160, 14, WOODD, 5) +
      rect(340, 290, 280, 60, 20, LIL, 5) + rect(350, 262, 90, 40, 16, WH, 4) +
      # rug and shelf
      ell(180, 520, 150, 40, SKY, 5) + ell(180, 520, 100, 24, WH, 0, ' opacity="0.4"') +
      rect(20, 260, 230, 20, 8, WOOD, 4))
save(B + "page3", W, H, page_frame(p3, "p3"), lingrad("p3", "#FDE2EC", "#F9D2E0"))
items3 = {
    "page3_item1": (100, 110, g(bear(), "translate(50 56) scale(0.95)")),  # teddy
    "page3_item2": (90, 120, path("M 20,50 L 70,50 L 58,12 L 32,12 Z", YEL, 4) + rect(40, 50, 10, 50, 4, METD, 3) + rect(22, 98, 46, 14, 7, WOOD, 4) +
                    circle(45, 60, 0, YEL, 0) + hl("M 34,18 L 44,18 L 36,44 L 28,44 Z")),  # lamp
    "page3_item3": (110, 80, rect(10, 20, 90, 50, 10, SKY, 4) + rect(18, 14, 80, 50, 10, WH, 4) + rect(10, 10, 88, 50, 10, MINT, 4) +
                    oshape(pts(star_pts(54, 35, 12, 5)), YEL, 2, 2)),  # book
    "page3_item4": (100, 90, rect(8, 8, 84, 74, 12, WOOD, 4) + rect(20, 20, 60, 50, 6, "#BDEBFF", 3) +
                    path("M 20,70 L 40,44 L 54,60 L 64,50 L 80,70 Z", LEAF, 3) + circle(66, 32, 6, YEL, 2)),  # picture
    "page3_item5": (120, 80, path("M 14,52 L 14,38 Q 14,30 24,30 L 36,30 L 48,14 L 80,14 L 94,30 L 100,30 Q 108,30 108,40 L 108,52 Z", CORAL, 4) +
                    path("M 52,20 L 76,20 L 86,32 L 48,32 Z", "#BDEBFF", 3) + ball(34, 58, 12, O, 3) + circle(34, 58, 5, MET, 0) +
                    ball(88, 58, 12, O, 3) + circle(88, 58, 5, MET, 0)),  # toy car
}
for dct in (items1, items2, items3):
    for nm, (w, h, body) in dct.items():
        save(B + nm, w, h, body)
save(B + "found_marker", 120, 120, circle(60, 60, 50, "none", 0, f' stroke="{O}" stroke-width="16"').replace('stroke="none"', '') +
     circle(60, 60, 50, "none", 0, f' stroke="{MINT}" stroke-width="9"').replace('stroke="none"', '') +
     circle(60, 60, 50, "none", 0, ' stroke="#FFFFFF" stroke-width="3" opacity="0.5" stroke-dasharray="14 20"').replace('stroke="none"', ''))
