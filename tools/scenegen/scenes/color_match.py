"""ColorMatch: the colour machine. Four big colour buttons on the machine drop a ball from its
nozzle onto a conveyor that carries a row of four bowls of random colours; five balls in bowls
of their own colour fill the bar and win. Intro and win panels, the home button, the tap
shield over the host's UI."""
from frame_prefabs import (canvas_confetti, demo_hand, popup_frame as popup, tap_shield,
                            taps_keys, win_panel)
from scenegen import comp, obj
from scenes.shell_ui import OUTLINE, breathing, button, call, image, said, text, veil

SCENE = "ColorMatch"

NOZZLE = (96.45, 1.55)  # every ball starts here (fixed by the game)
X = NOZZLE[0]  # the camera looks straight down the nozzle
CY = 1.7  # camera centre height: the machine's dome at the top, the belt at the foot
SHIELD_Y = -30.0  # an empty spot for the camera of the tap shield

COLOURS = ["Blue", "Orange", "Pink", "Green"]  # the machine's children, in this order
MACHINE_SCALE = 1.3  # big buttons for small fingers
SOCKETS_X = [80, 160, 240, 320]  # machine sprite, canvas units
SOCKET_Y = 250
NOZZLE_MOUTH = (200, 392)

BOWL_Y = -1.75  # bowl centres
BELT_Y = -2.62  # conveyor surface under the bowls
BELT_TILE = 3.0
SPEED = 2.5  # belt speed, world units a second
SPACING = 3.2  # between the bowls of a row
HIDDEN = 8.3  # a bowl this far from the view's centre line is out of sight
BELTS = ["Belt1", "Belt3", "Belt4", "Belt5"]  # first one leads the row

BAR_X, BAR_Y = 6.55, 2.0  # from the camera centre
BAR_TROUGH_FOOT = -2.695  # the fill's foot inside the frame (frame 571 high, trough 16 up)

BOWL = "BowlCheck"
TAP = "MachineTap"


def machine_y():
    # The nozzle mouth sits on the fixed drop point.
    return NOZZLE[1] + (NOZZLE_MOUTH[1] - 200) / 100.0 * MACHINE_SCALE


def cycle_length():
    # The row enters fully hidden on the left and leaves fully hidden on the right.
    return (2 * HIDDEN + SPACING * (len(BELTS) - 1)) / SPEED


def belt_start(k):
    return -HIDDEN - SPACING * k


def machine(refs):
    buttons = []
    for colour, sx in zip(COLOURS, SOCKETS_X):
        buttons.append(obj(colour, pos=[(sx - 200) / 100.0, (200 - SOCKET_Y) / 100.0, 0], comps=[
            comp("SpriteRenderer", sprite="minigames/colour/button_" + colour.lower(),
                 sortingOrder=6),
            # The hit areas tile the socket row and reach above and below the button.
            comp("BoxCollider", size=[0.8, 1.3], isTrigger=True),
            comp(TAP, **refs)]))
    return obj("Machine", *buttons, pos=[X, machine_y(), 0],
               scale=[MACHINE_SCALE, MACHINE_SCALE, 1],
               comps=[comp("SpriteRenderer", sprite="minigames/colour/machine", sortingOrder=5)])


def ball(colour):
    return obj("Ball" + colour, active=False, pos=[NOZZLE[0], NOZZLE[1], 0], comps=[
        comp("SpriteRenderer", sprite="minigames/colour/ball_" + colour.lower(), sortingOrder=3),
        comp("BoxCollider", size=[0.62, 0.62]),
        comp("Rigidbody", bodyType="Dynamic", gravityScale=1.0)])


def bowl(colour, shown, refs):
    # The bowl's own box fills its mouth, so a ball resting on it sits half inside, drawn
    # behind the bowl's front. The rims are bodies of their own: they push a ball along with
    # the belt but never count a ball that only brushes them.
    rims = [obj("Rim" + side, pos=[dx, 0.35, 0], comps=[
        comp("Rigidbody", bodyType="Kinematic", gravityScale=0.0),
        comp("BoxCollider", size=[0.1, 0.45])]) for side, dx in (("Left", -0.72), ("Right", 0.72))]
    return obj(colour, *rims, active=shown, comps=[
        comp("SpriteRenderer", sprite="minigames/colour/bowl_" + colour.lower(), sortingOrder=4),
        comp("Rigidbody", bodyType="Kinematic", gravityScale=0.0),
        comp("BoxCollider", size=[1.36, 0.5], offset=[0, -0.1]),
        comp(BOWL, **refs)])


def bowls(refs):
    length = cycle_length()
    belts, curves = [], []
    for k, name in enumerate(BELTS):
        x0 = belt_start(k)
        # Each belt starts with another colour showing; the first cycle draws new ones anyway.
        belts.append(obj(name, *[bowl(c, i == k, refs) for i, c in enumerate(COLOURS)],
                         pos=[x0, 0, 0]))
        curves.append({"path": name, "property": "localPositionX",
                       "keys": [[0, x0], [length, x0 + SPEED * length]]})
    # New colours at the first play and at the end of every crossing, when the row is hidden
    # (a loop's time-0 event fires on the first play only).
    cycle = {"name": "Cycle", "length": length, "wrap": "Loop", "curves": curves,
             "events": [{"time": 0, "op": "startCycle"}, {"time": length, "op": "startCycle"}]}
    here = "BowlBelts/"
    return obj("BowlBelts", *belts, pos=[X, BOWL_Y, 0], comps=[
        comp("GenerateBowls", **{"belt%s" % n[-1]: here + n for n in BELTS}),
        # Off until the intro's play button, like the belt itself.
        comp("Animation", enabled=False, playAutomatically=True, defaultClip="Cycle",
             clips=[cycle])])


def conveyor():
    # Scenery only: enough tiles that the rolling belt reaches both edges of a 21:9 screen.
    tiles = [obj("Tile%d" % i, pos=[BELT_TILE * (i - 4), 0, 0], comps=[
        comp("SpriteRenderer", sprite="minigames/colour/belt", sortingOrder=2)]) for i in range(10)]
    roll = {"name": "Roll", "length": BELT_TILE / SPEED, "wrap": "Loop", "curves": [
        {"path": "Tiles", "property": "localPositionX", "keys": [[0, -BELT_TILE],
                                                                 [BELT_TILE / SPEED, 0]]}]}
    return obj("Conveyor", obj("Tiles", *tiles, pos=[-BELT_TILE, 0, 0]), pos=[X, BELT_Y, 0],
               comps=[comp("Animation", enabled=False, playAutomatically=True, defaultClip="Roll",
                           clips=[roll])])


def progress_bar():
    return obj(
        "BarEmpty",
        obj("Fill", pos=[0, BAR_TROUGH_FOOT, 0], comps=[
            comp("SpriteRenderer", sprite="ui/progress_fill_v", drawMode="Sliced",
                 size=[0.52, 0.0], border=[0, 26, 0, 26], sortingOrder=11),
            comp("BarPin", bottomEdge=BAR_TROUGH_FOOT)]),
        obj("Goal", pos=[0, 3.25, 0], comps=[
            comp("SpriteRenderer", sprite="ui/star_small", sortingOrder=12)]),
        pos=[X + BAR_X, CY + BAR_Y - 2.0, 0],
        comps=[comp("SpriteRenderer", sprite="ui/progress_frame_v", sortingOrder=10)])


def panels(controller):
    def op(name, target=controller, kind=BOWL):
        return call(target, name, kind)

    sample = [image("Ball", "minigames/colour/ball_pink", (-150, 90), (90, 90)),
              image("Arrow", "ui/btn_next", (0, 20), (90, 90)),
              image("Bowl", "minigames/colour/bowl_pink", (150, 0), (190, 126)),
              image("Tick", "ui/tick", (150, 110), (70, 70))]
    intro = obj(
        "IntroPanel", veil(),
        popup("Frame", "sky", (820, 640),
              text("Title", said("colours.intro"), (0, 235), (700, 90), font_size=60, color=OUTLINE),
              *sample,
              demo_hand(taps_keys([(-150, 90), (150, 0)], 1.3), 2.6),
              button("PlayBtn", "ui/btn_play", (0, -175), (200, 200),
                     call("Machine/Blue", "StartGamePlay", TAP))),
        comps=[breathing()])
    return intro, win_panel(op("next12"), op("Retry"))


def build():
    effects = canvas_confetti()
    win_at = "Canvas/WinPanel"
    taps = dict(blue="Balls/BallBlue", orange="Balls/BallOrange", pink="Balls/BallPink",
                green="Balls/BallGreen", popUp="Canvas/IntroPanel", nextBtn=win_at,
                beltAnimator=["Conveyor", "BowlBelts"])
    checks = dict(next=win_at, levelWinParticles=["Canvas/" + e.name for e in effects])
    controller = "BowlBelts/Belt1/Blue"  # the panels' buttons reach the frame through it
    intro, win = panels(controller)
    # Home stays over the intro's veil, so a child can leave before playing. The confetti
    # come last: effects inside a canvas draw in hierarchy order.
    ui = obj("Canvas", intro,
             button("HomeBtn", "ui/btn_home", (-650, 410), (130, 130),
                    call(controller, "LoadMain", BOWL)),
             win, *effects,
             comps=[comp("Canvas", camera="Game Camera")])
    # The host's UI lies under the game's world: the shield keeps taps on the machine from it.
    shield, shield_cam = tap_shield(X, SHIELD_Y)
    cams = [shield_cam,
            obj("Game Camera", pos=[X, CY, -10],
                comps=[comp("Camera", orthographicSize=5.0, depth=1.0, background="#EDE3FA")])]
    backdrop = obj("Backdrop", pos=[X, CY, 0], comps=[
        comp("SpriteRenderer", sprite="minigames/colour/background", sortingOrder=-100)])
    balls = obj("Balls", *[ball(c) for c in COLOURS])
    # Balls that miss every bowl fall into the sink below the view.
    sink = obj("Sink", pos=[X, CY - 7.0, 0], comps=[
        comp("BoxCollider", size=[40.0, 2.0], isTrigger=True), comp("BallSink")])
    # The effects timer sits at local x 0: the win loop tweens its x to 0.
    return cams + [shield, backdrop, conveyor(), bowls(checks), machine(taps), balls,
                   progress_bar(), sink, ui, obj("Sounds", pos=[0, 0, 0])], []
