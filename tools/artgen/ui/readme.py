import os, re, sys
from lib import ROOT

UI = {
 "btn_play": "Big play button (mint, 240 across): white play triangle. Main menu start.",
 "btn_home": "Home button (sky): a little house. Back to the hall or the menu.",
 "btn_back": "Back / left arrow (sky). Carousel back, leave a screen.",
 "btn_next": "Next / right arrow (sky). Carousel next.",
 "btn_close": "Close X (coral, small 110). Closes panels and popups.",
 "btn_retry": "Retry (orange): a round arrow. Play the mini-game again.",
 "btn_settings": "Settings gear (lilac). Folds the music and sound toggles out and in.",
 "music_on": "Music toggle face, on (pink, white note). Sprite `musicOn`.",
 "music_off": "Music toggle face, off (greyed, note with a coral slash). Sprite `musicOff`.",
 "sound_on": "Sound toggle face, on (sky, speaker with waves). Sprite `soundOn`.",
 "sound_off": "Sound toggle face, off (greyed, speaker with a coral x). Sprite `soundOff`.",
 "btn_rate": "Rate button (pink, yellow star).",
 "btn_more_games": "More games (lilac, four coloured tiles).",
 "btn_web": "Web site (orange, a globe).",
 "btn_privacy": "Privacy policy (mint, a shield with a keyhole).",
 "btn_accept": "Accept / OK tick (mint). The consent panel's accept button.",
 "btn_exit": "Exit (coral, a door with an arrow going out). Opens the exit dialog.",
 "btn_jump_left": "Short jump (orange, a ball with a small hop arrow). Sits on the left in the bomb game.",
 "btn_jump_right": "Long jump (coral, a ball with a big hop arrow). Sits on the right in the bomb game.",
 "btn_characters": "Character panel open button (pink, two children's faces).",
 "btn_yes": "Yes capsule (mint, tick), 260x120.",
 "btn_no": "No capsule (coral, X), 260x120.",
 "btn_ok": "OK capsule (sky, tick) for notices, 260x120.",
 "panel_card": "White card panel, plain rounded rect with 24 corners and a 6 outline. 9-slice: 30 on every side.",
 "veil": "Dim veil: outline colour at 45 %, stretch over the screen behind a panel.",
 "coin": "Coin icon (yellow with a star).",
 "coin_stack": "A stack of coins with one coin in front (prices, rewards).",
 "lock": "Closed padlock shown over a locked item. Same box as `unlock`.",
 "unlock": "Open padlock (green body, tick), for the moment an item is bought. Same box as `lock`.",
 "video_button": "Drifting video-offer button: a TV with a play triangle, a coin and a mint + badge.",
 "rate_bird_1": "Rate bird, wings up. Animation frame 1 of 2 (flies to the right).",
 "rate_bird_2": "Rate bird, wings down. Animation frame 2 of 2.",
 "room_nursery": "Carousel picture of the nursery (crib, mobile, teddy) in a wooden frame.",
 "room_ward": "Carousel picture of the ward (bed, heart monitor).",
 "room_hall": "Carousel picture of the reception hall (desk with a cross, clock, plant).",
 "room_laboratory": "Carousel picture of the laboratory (flasks, microscope, bubbling beaker).",
 "room_testroom": "Carousel picture of the test room (height chart, scale, x-ray cabin with a friendly skeleton).",
 "game_burger": "Mini-game icon: burger stacking.",
 "game_bombs": "Mini-game icon: avoid the bombs (ball hopping over platforms, a bomb).",
 "game_colours": "Mini-game icon: colour match (four balls and a bowl).",
 "game_difference": "Mini-game icon: find the difference (two pictures and a magnifier).",
 "game_lines": "Mini-game icon: match with drag (dog joined to a bone by a line).",
 "game_cards": "Mini-game icon: card matching (a card back and a heart card).",
 "loading_frame": "Loading bar frame (white capsule with a grey trough). The fill sits at (18, 18) inside it.",
 "loading_fill": "Loading bar fill: plain mint capsule, filled horizontally by the game. Same size as the frame's trough.",
 "progress_frame_h": "Horizontal progress bar frame; the trough is 539x52 at (16, 16).",
 "progress_fill_h": "Horizontal progress fill (mint), 539x52: 5.39 world units when full. Slice 26 at each end.",
 "progress_frame_v": "Vertical progress bar frame; the trough is 52x539 at (16, 16).",
 "progress_fill_v": "Vertical progress fill (mint), 52x539. Slice 26 at each end.",
 "timebar_fill_h": "Horizontal time-bar fill (orange), for the card game's shrinking time. Slice 26 at each end.",
 "tick": "Right-answer tick (mint disc).",
 "cross": "Wrong-answer cross (coral disc).",
 "hand_pointer": "Hint hand pointing up and left; the fingertip is near (32, 20).",
 "star_burst": "Big yellow star burst for win effects.",
 "star_small": "Small star for win effects and particles.",
 "win_ribbon": "Win panel decoration: a coral ribbon banner with three stars.",
 "fail_face": "Gentle fail face: a yellow face with closed eyes, a small frown and a sweat drop.",
 "wifi_off": "No-internet icon: grey wifi waves with a coral slash on a white disc.",
 "speech_bubble": "White speech bubble with a tail at the lower left.",
 "gate_clock": "The parental gate's pause: a sky alarm clock with coral bells and an empty white face (centre 100, 110; face radius 62).",
 "gate_clock_wait": "The time left of the gate's pause: a coral disc at 55 %, drawn radially filled over the clock's face.",
 "gate_clock_hands": "The gate clock's hands and centre dot, drawn over the wait disc.",
}
for i in range(1, 7):
    UI[f"confetti_{i}"] = "Confetti piece for win effects (strip, wave or dot; six colours)."
for c in ["mint", "coral", "sky", "yellow", "lilac", "orange", "pink"]:
    UI[f"btn_round_{c}"] = f"Blank round button, {c}, 140 across (put an icon or a number on it)."
    UI[f"btn_capsule_{c}"] = f"Blank capsule button, {c}, 260x120 (for a price or a label)."
for c in ["sky", "mint", "coral", "lilac", "yellow"]:
    UI[f"popup_frame_{c}"] = f"Popup frame: {c} border round a white card. 9-slice: 44 on every side."

MG = {
 "bombs/ball": "The player's ball: a coral ball with a happy face.",
 "bombs/platform_short": "Grass-topped platform, 200 wide.",
 "bombs/platform_medium": "Grass-topped platform, 320 wide.",
 "bombs/platform_long": "Grass-topped platform, 480 wide.",
 "bombs/bomb": "Cartoon bomb with a lit fuse spark.",
 "bombs/explosion_1": "Explosion frame 1 of 3: small flash.",
 "bombs/explosion_2": "Explosion frame 2 of 3: big flash over a smoke puff.",
 "bombs/explosion_3": "Explosion frame 3 of 3: soft smoke puffs.",
 "bombs/sky": "Background: sky gradient, sun, clouds, green hills (1500x1000).",
 "bombs/flag": "Progress flag on a pole (goal marker at the end of the bar).",
 "colour/machine": "Colour machine body. Button sockets centred at x 80, 160, 240, 320, y 250; nozzle mouth at (200, 392).",
 "colour/belt": "Conveyor belt segment, 300 wide, tiles left to right.",
 "colour/background": "Background: lilac factory wall with pipes and a gauge (1500x1000).",
 "burger/cheese": "Cheese slice with drips.",
 "burger/cucumber": "Three cucumber slices.",
 "burger/leaf": "Lettuce leaf.",
 "burger/patty": "Burger patty.",
 "burger/top": "Top bun with sesame seeds (the template named \"top\").",
 "burger/tray": "The tray the player drags, with the bottom bun on it.",
 "burger/background": "Background: diner wall, striped awning, menu boards, clock, counter (1500x1000).",
 "cards/back": "Card back (lilac with a red cross badge).",
 "cards/table": "Table background: mint cloth with dots and wooden edges (1500x1000).",
 "difference/page1": "Page 1 picture without its items: a park (tree, path, bench, pond).",
 "difference/page2": "Page 2 picture without its items: a kitchen (window, counter, cupboards, shelf).",
 "difference/page3": "Page 3 picture without its items: a bedroom (window, bed, rug, shelf).",
 "difference/page1_item1": "Park item: smiling sun.",
 "difference/page1_item2": "Park item: red bird.",
 "difference/page1_item3": "Park item: pink flower.",
 "difference/page1_item4": "Park item: beach ball.",
 "difference/page1_item5": "Park item: kite.",
 "difference/page2_item1": "Kitchen item: cup with a heart.",
 "difference/page2_item2": "Kitchen item: apple.",
 "difference/page2_item3": "Kitchen item: wall clock.",
 "difference/page2_item4": "Kitchen item: cooking pot.",
 "difference/page2_item5": "Kitchen item: banana.",
 "difference/page3_item1": "Bedroom item: teddy bear.",
 "difference/page3_item2": "Bedroom item: lamp.",
 "difference/page3_item3": "Bedroom item: books.",
 "difference/page3_item4": "Bedroom item: framed picture.",
 "difference/page3_item5": "Bedroom item: toy car.",
 "difference/found_marker": "Found marker: a mint ring drawn over a found item (child 0 of each item image).",
 "lines/dot": "Line end marker that follows the finger.",
 "lines/line_start": "Small ring marking where a line starts at a question.",
 "lines/background": "Background: lined paper (1500x1000).",
}
for nm in ["blue", "orange", "pink", "green"]:
    MG[f"colour/button_{nm}"] = f"Machine colour button, {nm}."
    MG[f"colour/ball_{nm}"] = f"Ball, {nm}."
    MG[f"colour/bowl_{nm}"] = f"Bowl, {nm}."
for nm in ["bear", "cat", "bunny", "duck", "heart", "bandage", "stethoscope", "thermometer"]:
    MG[f"cards/face_{nm}"] = f"Card face: {nm}."
for i, (q, a) in enumerate([("dog", "bone"), ("cat", "fish"), ("rabbit", "carrot"), ("monkey", "banana"), ("mouse", "cheese")], 1):
    MG[f"lines/q{i}"] = f"Question {i}: {q} (matches a{i})."
    MG[f"lines/a{i}"] = f"Answer {i}: {a} (matches q{i})."

def table(folder, desc):
    rows, missing = [], []
    base = os.path.join(ROOT, folder)
    files = sorted(os.path.relpath(os.path.join(dp, fn), base)[:-4]
                   for dp, _, fns in os.walk(base) for fn in fns if fn.endswith(".svg"))
    cur = None
    for rel in files:
        head = rel.split("/")[0] if "/" in rel else None
        if head != cur and head:
            rows.append(f"\n### {head}/\n\n| sprite | viewBox | what it is |\n|---|---|---|")
            cur = head
        txt = open(os.path.join(base, rel + ".svg")).read()
        vb = re.search(r'viewBox="([^"]+)"', txt).group(1)
        d = desc.get(rel)
        if d is None:
            missing.append(rel)
        rows.append(f"| `{folder}/{rel}` | {vb} | {d} |")
    extra = set(desc) - set(files)
    if missing or extra:
        sys.exit(f"{folder}: no description for {missing}; described but missing {sorted(extra)}")
    return "\n".join(rows)

ui_head = """# UI sprites

Buttons, panels, icons and effects of the menus, popups and mini-game frames. Drawn by hand
in the house style (outline #3A3F58, palette colours, a lighter top half on buttons). Main
buttons are 140 across (the play button 240), small ones 110; capsules are 260x120.

Animations: `rate_bird_1` and `rate_bird_2` are the rate bird's two wing frames (loop 1, 2).
Toggle faces: the music toggle swaps `music_on` / `music_off`, the sound toggle `sound_on` /
`sound_off`. Bars: each fill is a plain rounded rect sized to its frame's trough.

| sprite | viewBox | what it is |
|---|---|---|
"""
mg_head = """# Mini-game sprites

One folder per mini-game. Backgrounds are 1500x1000; the find-the-difference pages are
700x600 pictures drawn without their hideable items, which the game places on both the left
and the right picture (same place on both).

Animations: `bombs/explosion_1`, `_2`, `_3` play once in that order when a bomb goes off.
Card faces pair by sprite name: each face sprite is used on two cards.
Match with drag pairs `lines/qN` with `lines/aN`.
"""
with open(os.path.join(ROOT, "ui/README.md"), "w") as fh:
    fh.write(ui_head + table("ui", UI).lstrip("\n") + "\n")
with open(os.path.join(ROOT, "minigames/README.md"), "w") as fh:
    fh.write(mg_head + table("minigames", {k: v for k, v in MG.items()}) + "\n")
print("ok")
