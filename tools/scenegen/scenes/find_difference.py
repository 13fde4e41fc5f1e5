"""FindDiference: two copies of a picture side by side, one of three pages shown. Five items of
each page stand at the same place in both copies; the game hides three of them in the right
copy and turns on their buttons. Each item image has the found ring as child 0 and a clear,
larger hit pad as child 1 so a small finger finds it. A short intro, the win panel, confetti."""
from frame_prefabs import (canvas_confetti, cheer_player, demo_hand, popup_frame as popup,
                            taps_keys, win_panel)
from scenegen import comp, obj
from scenes.shell_ui import breathing, button, call, hit_pad, image, veil

SCENE = "FindDiference"

X = 66.0  # where the game lives in world space, far from the rooms
ART = "minigames/difference/"
CTL = "GameController"
KIND = "SpotDifferemce"
PICTURE = (700, 600)
PICTURE_Y = -70
PICTURE_X = 362  # centre of the right picture; the left one mirrors it
PAD = 40  # hit pad margin round an item, canvas units
MIN_PAD = 150  # the smallest hit pad side

# Per page: (id, [(item id, sprite size, centre in picture pixels from the top left)]).
PAGES = [
    ("Park", [("Sun", (100, 100), (600, 90)),
              ("Bird", (100, 80), (250, 170)),
              ("Flower", (80, 110), (215, 405)),
              ("Ball", (90, 90), (575, 530)),
              ("Kite", (100, 130), (440, 290))]),
    ("Kitchen", [("Cup", (100, 90), (115, 255)),
                 ("Apple", (90, 100), (130, 545)),
                 ("Clock", (100, 100), (360, 120)),
                 ("Pot", (120, 90), (580, 257)),
                 ("Banana", (110, 80), (470, 550))]),
    ("Bedroom", [("Teddy", (100, 110), (520, 235)),
                 ("Lamp", (90, 120), (130, 200)),
                 ("Books", (110, 80), (180, 515)),
                 ("Picture", (100, 90), (330, 110)),
                 ("Car", (120, 80), (520, 510))]),
]


def local(centre):
    """Picture pixels from the top left to canvas units from the picture's centre."""
    return (centre[0] - PICTURE[0] / 2, PICTURE[1] / 2 - centre[1])


def pad_size(size):
    return (max(size[0] + 2 * PAD, MIN_PAD), max(size[1] + 2 * PAD, MIN_PAD))


def check_pads(items):
    """Hit pads must not overlap: the topmost pad takes a tap, which could hide the item below."""
    boxes = []
    for name, size, centre in items:
        (w, h), (x, y) = pad_size(size), local(centre)
        for other, (ox, oy, ow, oh) in boxes:
            if abs(x - ox) * 2 < w + ow and abs(y - oy) * 2 < h + oh:
                raise ValueError("hit pads of %s and %s overlap" % (name, other))
        boxes.append((name, (x, y, w, h)))


def item(page_no, index, name, size, centre):
    # Child 0 is the found marker, child 1 the hit pad; the button waits until the item is hidden.
    ring = max(size) + 30
    x, y = local(centre)
    return obj(name,
               image("Found", ART + "found_marker", (0, 0), (ring, ring), active=False),
               hit_pad(pad_size(size)),
               pos=[x, y, 0], size=list(size),
               comps=[comp("Image", sprite="%spage%d_item%d" % (ART, page_no, index + 1),
                           raycastTarget=False),
                      comp("Button", enabled=False,
                           onClick=[call(CTL, "CorrectDifferacneClicked", KIND, index)])])


def picture(page_no, side, items):
    x = PICTURE_X if side == "Right" else -PICTURE_X
    return image(side, ART + "page%d" % page_no, (x, PICTURE_Y), PICTURE,
                 *[item(page_no, i, n, s, c) for i, (n, s, c) in enumerate(items)])


def page(page_no, items):
    frames = [image(side + "Frame", "ui/panel_card", (x, PICTURE_Y),
                    (PICTURE[0] + 24, PICTURE[1] + 24), imageType="Sliced",
                    border=[30, 30, 30, 30])
              for side, x in (("Left", -PICTURE_X), ("Right", PICTURE_X))]
    return obj("Page%d" % page_no, *frames, picture(page_no, "Left", items),
               picture(page_no, "Right", items), size=[1500, 1000])


def page_records():
    records = []
    for p, (page_id, items) in enumerate(PAGES, start=1):
        base = "Canvas/Pages/Page%d/" % p
        records.append({"id": page_id, "hideAbleItems": [
            {"id": name, "l_Item": base + "Left/" + name, "r_Item": base + "Right/" + name}
            for name, _size, _centre in items]})
    return records


def panels():
    def op(name):
        return call(CTL, name, KIND)

    rings = [image("Ring%d" % i, ART + "found_marker", (x, -40), (110, 110))
             for i, x in enumerate((-140, 0, 140))]
    intro = obj(
        "IntroPanel", veil(),
        popup("Frame", "sky", (760, 600),
              image("Icon", "ui/game_difference", (0, 150), (240, 240)), *rings,
              demo_hand(taps_keys([(-140, -40), (0, -40), (140, -40)], 1.2), 3.6),
              button("PlayBtn", "ui/btn_play", (0, -190), (190, 190),
                     call("Canvas/IntroPanel", "SetActive", "SceneObject", False))),
        comps=[breathing()])
    win = win_panel(op("NextBtnClicked"), op("Retry"))
    return intro, win


def build():
    for _id, items in PAGES:
        check_pads(items)
    intro, win = panels()
    # Effects inside a canvas draw in hierarchy order: the confetti come last, over the panel.
    effects = canvas_confetti()
    # The backdrop takes every tap the pictures leave, so none reaches the host's UI beneath.
    ui = obj(
        "Canvas",
        image("Backdrop", None, (0, 0), (1500, 1000), raycast=True, color="#CFEFE3"),
        image("Title", "ui/game_difference", (0, 400), (170, 170)),
        obj("Pages", *[page(p, items) for p, (_id, items) in enumerate(PAGES, start=1)],
            size=[1500, 1000]),
        button("HomeBtn", "ui/btn_home", (-650, 410), (130, 130), call(CTL, "LoadMain", KIND)),
        intro, win, *effects,
        comps=[comp("Canvas", camera="Game Camera")])
    cam = obj("Game Camera", pos=[X, 0, -10],
              comps=[comp("Camera", orthographicSize=5.0, depth=1.0, background="#CFEFE3")])
    sounds = cheer_player()
    controller = obj(CTL, comps=[comp(
        KIND, pages=page_records(), next="Canvas/WinPanel",
        winParticles=["Canvas/Confetti%d" % i for i in range(3)])])
    # The effects timer sits at local x 0: the win loop tweens its x to 0.
    return [cam, ui, obj("Sounds", pos=[0, 0, 0]), sounds, controller], []
