"""MatchCard: the memory game. Fourteen cards in rows of 5, 5 and 4 on a table, seven pairs of
pictures, the shrinking time bar, the intro, win and fail panels. Every card carries `Check`
with the same references; the intro's play button makes the first card the driver."""
import random

from frame_prefabs import (demo_hand, effects_camera, fail_popup, falling_confetti, popup_frame as popup,
                            taps_keys, tap_shield, win_panel)
from scenegen import comp, obj
from scenes.shell_ui import OUTLINE, breathing, button, call, image, said, text, veil

SCENE = "MatchCard"

X = 90.0  # where the game lives in world space, far from the rooms
FX_Y = 30.0  # the win effects live above, seen by their own camera drawn over the panels
SHIELD_Y = -30.0  # an empty spot for the camera of the tap shield
FACES = ["bandage", "bear", "bunny", "cat", "duck", "heart", "stethoscope"]
ROWS = [5, 5, 4]
PITCH = (1.85, 2.25)  # card centres, card-local units (a card is 1.6 x 2.0)
GRID_SCALE = 1.2
GRID_Y = -0.55
BAR_Y = 4.3
BAR_LEFT = -2.695  # the fill's left end inside the frame's trough
CARD = "Check"


def card_names():
    return ["Card%02d" % (i + 1) for i in range(sum(ROWS))]


def layout():
    """(name, face, local position) of every card; the deal is fixed by the scene data."""
    faces = FACES + FACES
    random.Random(6).shuffle(faces)
    cards, i = [], 0
    for row, count in enumerate(ROWS):
        y = PITCH[1] * (1 - row)
        for col in range(count):
            x = PITCH[0] * (col - (count - 1) / 2)
            cards.append((card_names()[i], faces[i], (x, y)))
            i += 1
    return cards


def card(name, face, pos, refs):
    # Child 0 of child 0 is the face: its sprite name is the picture the pair shares.
    front = obj("Front", obj("Face", comps=[
        comp("SpriteRenderer", sprite="minigames/cards/face_" + face, sortingOrder=1)]))
    return obj(name, front, pos=[pos[0], pos[1], 0], comps=[
        comp("SpriteRenderer", sprite="minigames/cards/back", sortingOrder=2),
        comp("BoxCollider", size=[1.6, 2.0]),
        comp(CARD, **refs)])


def panels(driver):
    def op(name, target=driver):
        return call(target, name, CARD)

    sample = [image("Sample%d" % i, "minigames/cards/face_" + f, (x, 30), (128, 160))
              for i, (f, x) in enumerate([("bear", -170), ("bear", 0), ("heart", 170)])]
    intro = obj(
        "IntroPanel", veil(),
        popup("Frame", "sky", (820, 640),
              text("Title", said("cards.intro"), (0, 235), (700, 90), font_size=60, color=OUTLINE),
              *sample,
              image("Tick", "ui/tick", (-85, 120), (70, 70)),
              demo_hand(taps_keys([(-170, 30), (0, 30)], 1.4), 2.8),
              button("PlayBtn", "ui/btn_play", (0, -165), (200, 200), op("StartGamePlay"))),
        comps=[breathing()])
    win = win_panel(op("play12"), op("Retry"))
    fail = fail_popup(op("play12"), op("Retry"), note=said("cards.fail"))
    return intro, win, fail


def build():
    names = card_names()
    driver = "Cards/" + names[0]
    effects = falling_confetti(X, FX_Y + 5.2)
    refs = dict(fillBar="TimeBar/Fill", gameobjects=["Cards/" + n for n in names],
                nextButton="Canvas/WinPanel", popUp="Canvas/IntroPanel",
                failPopup="Canvas/FailPanel",
                winParticles=[e.name for e in effects])
    cards = obj("Cards", *[card(n, f, p, refs) for n, f, p in layout()],
                pos=[X, GRID_Y, 0], scale=[GRID_SCALE, GRID_SCALE, 1])
    table = obj("Table", pos=[X, 0, 0], comps=[
        comp("SpriteRenderer", sprite="minigames/cards/table", sortingOrder=-100)])
    bar = obj(
        "TimeBar",
        obj("Fill", comps=[
            comp("SpriteRenderer", sprite="ui/timebar_fill_h", drawMode="Sliced",
                 size=[5.39, 0.52], border=[26, 0, 26, 0], sortingOrder=1),
            comp("TimeBarPin", leftEdge=BAR_LEFT)]),
        pos=[X, BAR_Y, 0],
        comps=[comp("SpriteRenderer", sprite="ui/progress_frame_h", sortingOrder=0)])
    intro, win, fail = panels(driver)
    # Home stays over the intro's veil, so a child can leave before playing.
    ui = obj("Canvas", intro,
             button("HomeBtn", "ui/btn_home", (-650, 410), (130, 130),
                    call(driver, "play12", CARD)),
             win, fail,
             comps=[comp("Canvas", camera="Game Camera")])
    # The host's UI lies under the game's world: the shield keeps taps on the table from it.
    shield, shield_cam = tap_shield(X, SHIELD_Y)
    cams = [shield_cam,
            obj("Game Camera", pos=[X, 0, -10],
                comps=[comp("Camera", orthographicSize=5.0, depth=1.0, background="#BFEBD9")]),
            effects_camera(X, depth=2.0)]
    cams[-1].pos = [X, FX_Y, -10]  # over the effects, away from the cards
    # The effects timer sits at local x 0: the win loop tweens its x to 0.
    return cams + [shield, table, bar, cards, ui, obj("Sounds", pos=[0, 0, 0]), *effects], []
