from animals import *
B = "minigames/cards/"
back = (rect(4, 4, 152, 192, 22, LIL, 0) + hl("M 14,40 Q 14,14 40,14 L 120,14 Q 40,20 20,70 Z") +
        sh("M 156,150 L 156,174 Q 156,196 134,196 L 40,196 Q 140,186 150,130 Z") + rect(4, 4, 152, 192, 22, "none", 5) +
        rect(18, 18, 124, 164, 14, "none", 0, f' stroke="{WH}" stroke-width="4" stroke-dasharray="10 8"').replace('stroke="none"', '') +
        circle(80, 100, 34, WH, 4) + rect(72, 80, 16, 40, 4, CORAL, 0) + rect(60, 92, 40, 16, 4, CORAL, 0) +
        "".join(circle(x, y, 5, WH, 0, ' opacity="0.5"') for x, y in [(40, 46), (120, 46), (40, 154), (120, 154)]))
save(B + "back", 160, 200, back)

def face_card(pic, bgcol):
    return (rect(4, 4, 152, 192, 22, WH, 0) + rect(16, 16, 128, 168, 16, bgcol, 0, ' opacity="0.35"') +
            sh("M 156,150 L 156,174 Q 156,196 134,196 L 40,196 Q 140,186 150,130 Z") + rect(4, 4, 152, 192, 22, "none", 5) +
            g(pic, "translate(80 102) scale(1.2)"))
for nm, pic, col in [("bear", bear(), WOOD), ("cat", cat(), ORA), ("bunny", bunny(), PINK), ("duck", duck(), SKY),
                     ("heart", heart(), CORAL), ("bandage", bandage(), YEL), ("stethoscope", stethoscope(), MINT),
                     ("thermometer", thermometer(), LIL)]:
    save(B + "face_" + nm, 160, 200, face_card(pic, col))

table = (rect(0, 0, 1500, 1000, 0, "url(#tb)", 0) +
         "".join(circle(x + (y // 100 % 2) * 50, y, 10, WH, 0, ' opacity="0.25"') for y in range(50, 1000, 100) for x in range(50, 1500, 100)) +
         rect(0, 0, 1500, 40, 0, WOOD, 0) + rect(0, 960, 1500, 40, 0, WOOD, 0) +
         line("M 0,40 L 1500,40 M 0,960 L 1500,960", 6))
save(B + "table", 1500, 1000, table, radgrad("tb", "#A8E8D0", "#7BD3B2", 1, 1))
