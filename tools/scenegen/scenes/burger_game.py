"""BurgerGame: ingredients drop one a second; the player drags the tray along the bottom to stack
them into a burger. The counter shows how many are still needed; the top bun comes last.

World layout (world units): the game sits around x 24.75 (drops fall at x 22 to 27.5 from y 4),
the tray runs at y -2.69, the progress bar stands on the right and the "Obj Destroyer" trigger
lies below the view. One camera draws it all over the host; the UI is a world canvas drawn above
the ingredients, and the confetti above the UI.
"""
from frame_prefabs import demo_hand, fail_popup, popup_frame, win_panel
from scenegen import comp, obj
from scenes.shell_ui import OUTLINE, button, call, image, said, text, veil

SCENE = "BurgerGame"

CX = 24.75          # centre of the game's view
TRAY_Y = -2.69
CAMERA = "Game Camera"
UI_ORDER = 200      # the canvas draws over every ingredient (their order rises one per drop)
FX_ORDER = 300

# name: collider centre offset y. The collider is one stack layer
# (0.2556 high) at the bottom of the ingredient's body, so drips and crusts overlap the
# layer below like a real burger.
LAYER = 0.2556
INGREDIENTS = {
    "cheese": 0.11,
    "cucumber": -0.03,
    "leaf": 0.02,
    "patty": -0.06,
    "top": -0.29,
}


def op(target, name, kind):
    return call(target, name, kind)


def ingredient(name):
    return obj(name, comps=[
        comp("SpriteRenderer", sprite="minigames/burger/" + name),
        comp("Rigidbody", bodyType="Dynamic", gravityScale=1.0),
        comp("BoxCollider", size=[1.4, LAYER], offset=[0, INGREDIENTS[name]])])


def panel(name, colour, size, *children, active=False):
    return obj(name, veil(), popup_frame("Frame", colour, size, *children), active=active)


def tray():
    # The tray sprite carries the bottom bun, whose top is 0.38 above the tray's centre; the
    # collider covers bun and plate. "Bun" is the tray's own piece: the bottom of the stack.
    return obj("Tray", obj("Bun", pos=[0, 0.38, 0]),
               pos=[CX, TRAY_Y, 0],
               comps=[comp("SpriteRenderer", sprite="minigames/burger/tray", sortingOrder=0),
                      comp("BoxCollider", size=[1.6, 0.82], offset=[0, -0.03]),
                      comp("Rigidbody", bodyType="Kinematic", gravityScale=0.0),
                      comp("BurgerDrag", failPanel="Canvas/FailPanel", winPanel="Canvas/WinPanel",
                           winParticles=["Confetti/Left", "Confetti/Right", "Confetti/Stars"],
                           counter="Canvas/CounterBox/Counter")])


def bar():
    # Child 1 is the progress sprite: 0.52 wide, its drawn height the progress (0 to 5.39),
    # standing on the bottom of the frame's trough.
    return obj("Bar",
               obj("Frame", comps=[comp("SpriteRenderer", sprite="ui/progress_frame_v",
                                        sortingOrder=UI_ORDER - 2)]),
               obj("Fill", pos=[0, -2.695, 0],
                   comps=[comp("SpriteRenderer", sprite="ui/progress_fill_v", drawMode="Sliced",
                               size=[0.52, 0], border=[26, 26, 26, 26],
                               sortingOrder=UI_ORDER - 1)]),
               pos=[CX + 6.55, -0.2, 0])


def confetti(name, dx, colour, sprite):
    return obj(name, pos=[CX + dx, 4.2, 0], comps=[comp(
        "ParticleSystem", sprite=sprite, playOnAwake=False, loop=False, burst=40, rate=0,
        lifetime=1.8, speed=4.0, speedJitter=0.5, direction=-90, spread=70, size=0.4,
        endSize=0.25, startColor=colour, endColor=[1, 1, 1, 0], gravity=[0, -3],
        duration=0.2, sortingOrder=FX_ORDER)])


def hint():
    # A hand swaying under the tray until the game is over: drag the tray sideways.
    sway = {"name": "Sway", "length": 1.6, "wrap": "Loop", "curves": [
        {"path": "", "property": "localPositionX",
         "keys": [[0, CX + 0.6], [0.8, CX + 1.6], [1.6, CX + 0.6]]}]}
    return obj("Hint", pos=[CX + 0.6, TRAY_Y - 1.2, 0], scale=0.8,
               comps=[comp("SpriteRenderer", sprite="ui/hand_pointer", sortingOrder=UI_ORDER - 3),
                      comp("Animation", playAutomatically=True, defaultClip="Sway", clips=[sway]),
                      comp("DestroyObjects")])


def ui():
    ctl = "Tray"
    intro = panel(
        "IntroPanel", "mint", (820, 660),
        image("Burger", "ui/game_burger", (0, 175), (230, 230)),
        # The tray follows the finger from side to side.
        demo_hand([(0, (-150, 110)), (1.0, (150, 110)), (2.0, (-150, 110))], 2.0),
        text("Title", said("burger.intro"), (0, 25), (740, 70), font_size=54, color=OUTLINE),
        image("Top", "minigames/burger/top", (-150, -75), (120, 72)),
        text("Last", said("burger.topLast"), (70, -75), (360, 60), font_size=40, color=OUTLINE),
        button("PlayBtn", "ui/btn_play", (0, -200), (160, 160),
               call("Generate", "StartGamePlay", "Generate")),
        active=True)
    win = win_panel(op(ctl, "next12", "BurgerDrag"), op(ctl, "Retry", "BurgerDrag"))
    fail = fail_popup(op(ctl, "LoadMain", "BurgerDrag"), op(ctl, "Retry", "BurgerDrag"))
    counter_box = obj(
        "CounterBox",
        image("Back", "ui/btn_capsule_yellow", (0, 0), (250, 110)),
        image("Icon", "ui/game_burger", (-70, 0), (90, 90)),
        text("Counter", "0", (40, 0), (130, 80), font_size=60, color=OUTLINE),
        pos=[580, 430, 0], size=[250, 110])
    return obj(
        "Canvas",
        counter_box,
        intro, win, fail,
        # Last, so it stays pressable over the panels' veils: the intro too can be left.
        button("HomeBtn", "ui/btn_home", (-650, 400), (140, 140),
               op(ctl, "LoadMain", "BurgerDrag")),
        # On the screen, over the kitchen: the veils and the buttons keep to the screen's shape.
        comps=[comp("Canvas", renderMode="ScreenSpace", camera=CAMERA, sortingOrder=UI_ORDER)])


def build():
    camera = obj(CAMERA, pos=[CX, 0, -10],
                 comps=[comp("Camera", orthographicSize=5.0, depth=1.0, background="#FFE8B0")])
    # The destroyer sits at local x 0 of the kitchen: the win effects time themselves by tweening
    # its local x to 0, which must leave it where it is.
    kitchen = obj(
        "Kitchen",
        obj("Background", comps=[comp("SpriteRenderer", sprite="minigames/burger/background",
                                      sortingOrder=-100)]),
        obj("Obj Destroyer", pos=[0, -7.0, 0],
            comps=[comp("BoxCollider", size=[40, 1.0], isTrigger=True), comp("ObjDestroyer")]),
        pos=[CX, 0, 0])
    dropper = obj("Generate", comps=[comp(
        "Generate", cheese="template:cheese", cucumber="template:cucumber", leaf="template:leaf",
        patty="template:patty", top="template:top", sortingOrder=0, popUp="Canvas/IntroPanel")])
    effects = obj("Confetti",
                  confetti("Left", -4.0, "#FFFFFF", "ui/confetti_1"),
                  confetti("Right", 4.0, "#FFFFFF", "ui/confetti_3"),
                  confetti("Stars", 0.0, "#FFD166", "ui/star_small"))
    objects = [camera, kitchen, dropper, tray(), bar(), hint(), effects, ui()]
    templates = [ingredient(n) for n in INGREDIENTS]
    return objects, templates
