from animals import *
B = "minigames/lines/"
def tile(pic, col, s=1.0, dy=0):
    return (rect(6, 6, 148, 148, 36, WH, 0) + rect(16, 16, 128, 128, 28, col, 0, ' opacity="0.3"') +
            sh("M 154,110 L 154,118 Q 154,154 118,154 L 50,154 Q 140,146 150,90 Z") + rect(6, 6, 148, 148, 36, "none", 5) +
            g(pic, f"translate(80 {82+dy}) scale({s})"))
pairs = [(dog(), SKY, bone(), SKY), (cat(), ORA, fish(), ORA), (bunny(), PINK, carrot(), PINK),
         (monkey(), YEL, banana(), YEL), (mouse(), LIL, cheese_wedge(), LIL)]
for i, (q, qc, a, ac) in enumerate(pairs, 1):
    qs, qdy = {2: (1.05, 4), 3: (0.9, 16)}.get(i, (1.15, 0))
    save(B + f"q{i}", 160, 160, tile(q, qc, qs, qdy))
    save(B + f"a{i}", 160, 160, tile(a, MINT, 1.2))
save(B + "dot", 60, 60, ball(30, 30, 22, CORAL, 5))
save(B + "line_start", 60, 60, circle(30, 30, 14, WH, 5) + circle(30, 30, 6, CORAL, 0))
bg = (rect(0, 0, 1500, 1000, 0, "url(#lb)", 0) +
      "".join(line(f"M 0,{y} L 1500,{y}", 3, SKY, ' opacity="0.25"') for y in range(80, 1000, 80)) +
      line("M 120,0 L 120,1000", 4, CORAL, ' opacity="0.35"') +
      "".join(oshape(pts(star_pts(x, y, 18, 8)), YEL, 3, 3) for x, y in [(1400, 90), (80, 920), (1420, 900)]) +
      cloud(1300, 480, 0.6, WH, 0, "0.6") + cloud(200, 450, 0.6, WH, 0, "0.6"))
save(B + "background", 1500, 1000, bg, lingrad("lb", "#FFFDF6", "#FFF3D6"))
