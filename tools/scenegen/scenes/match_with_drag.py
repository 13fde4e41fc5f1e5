"""Match With Drag: five animals on the left, the food each one likes on the right, shuffled. The
child draws a line from an animal to a food; a tick or a cross appears beside the animal. Four or
more ticks win.

Questions and answers are world sprites seen by the game's camera; the result images, the hint,
the home button and the panels are the game's UI. Each question's line end marker is its child
1 ("Marker"); it carries the pair's tag, as does the answer it belongs to."""
from frame_prefabs import cheer_player, effects_camera, fail_popup, falling_confetti, tap_shield, win_popup
from scenegen import comp, obj
from scenes.shell_ui import button, call

SCENE = "Match With Drag"

X = 78.0  # where the game lives in world space, far from the rooms
FX_Y = 30.0  # the win effects live above, seen by their own camera drawn over the panels
SHIELD_Y = -30.0  # an empty spot for the camera of the tap shield
CAMERA_Z = -10.0
ROWS = [3.2, 1.5, -0.2, -1.9, -3.6]  # world y of the five rows
KNOB_X = X - 4.0  # where each line starts
PICTURE_DX = -1.05  # the animal, left of its knob
ANSWER_X = X + 4.6
RESULT_X = X - 6.8  # tick or cross, left of the animal
PICTURE_SCALE = 0.9  # 160-unit pictures drawn 1.44 units across
# Pair tag, question sprite, answer sprite, line colour.
PAIRS = [
    ("Dog", "q1", "a1", "#FF6B6B"),
    ("Cat", "q2", "a2", "#4CC9F0"),
    ("Rabbit", "q3", "a3", "#06D6A0"),
    ("Monkey", "q4", "a4", "#FF9F43"),
    ("Mouse", "q5", "a5", "#B197FC"),
]
ANSWER_ORDER = [2, 4, 0, 3, 1]  # which pair's answer sits on each row, top to bottom
# The board the line end may roam, in world units around the game's centre.
BOARD = (KNOB_X - 0.4, ANSWER_X + 1.1, -4.6, 4.6)
ITEM = "MatchItem"
LINE = "DragAndDrawLine"
CONTROLLER = "GameController"


def canvas_pos(wx, wy):
    return ((wx - X) * 100.0, wy * 100.0)


def question(i, tag, sprite, colour):
    y = ROWS[i]
    name = "Q%d" % (i + 1)
    here = "Questions/" + name
    picture = obj("Picture", pos=[PICTURE_DX, 0, 0], scale=[PICTURE_SCALE, PICTURE_SCALE, 1],
                  comps=[comp("SpriteRenderer", sprite="minigames/lines/" + sprite,
                              sortingOrder=2)])
    # The marker's box is smaller than the gap between two targets' boxes: it touches one at most.
    marker = obj("Marker", tag=tag, comps=[
        comp("SpriteRenderer", sprite="minigames/lines/dot", sortingOrder=8),
        comp("BoxCollider3D", size=[0.36, 0.36, 2.0], isTrigger=True),
        comp("MatchingColliderHandler")])
    return obj(name, picture, marker, pos=[KNOB_X, y, 0], comps=[
        comp("SpriteRenderer", sprite="minigames/lines/line_start", sortingOrder=6),
        # A finger may press the animal or the knob.
        comp("BoxCollider", size=[2.2, 1.5], offset=[-0.75, 0]),
        comp("LineRenderer", points=[[0, 0, 0], [0, 0, 0]], useWorldSpace=False, width=0.14,
             color=colour, sortingOrder=4),
        comp(LINE, myLine=here, result="Canvas/Results/Result%d" % (i + 1),
             min_x=BOARD[0] - KNOB_X, max_x=BOARD[1] - KNOB_X,
             min_y=BOARD[2] - y, max_y=BOARD[3] - y)])


def answer(row, tag, sprite):
    picture = obj("Picture", scale=[PICTURE_SCALE, PICTURE_SCALE, 1], comps=[
        comp("SpriteRenderer", sprite="minigames/lines/" + sprite, sortingOrder=2)])
    # Deep enough to meet a marker held 90 in front of the camera or at z 90; 0.4 apart in y.
    return obj("A%s" % sprite[1:], picture, tag=tag, pos=[ANSWER_X, ROWS[row], 0], comps=[
        comp("BoxCollider3D", size=[1.7, 1.3, 60.0], center=[0, 0, 85.0]),
        comp("MatchedObject")])


def result(i):
    x, y = canvas_pos(RESULT_X, ROWS[i])
    return obj("Result%d" % (i + 1), tag="MatchAns", pos=[x, y, 0], size=[96, 96], comps=[
        comp("Image", sprite="ui/tick", raycastTarget=False, enabled=False)])


def hint():
    """A hand that draws the first line, over and over, until the first touch."""
    # The fingertip sits at (32, 20) of the 150 x 190 picture: up and left of its centre.
    tip = (-43 * 0.8, 75 * 0.8)
    x0, y0 = canvas_pos(KNOB_X, ROWS[0])
    x1, y1 = canvas_pos(ANSWER_X, ROWS[ANSWER_ORDER.index(0)])
    start = [x0 - tip[0], y0 - tip[1]]
    end = [x1 - tip[0], y1 - tip[1]]
    clip = {"name": "Show", "length": 2.4, "wrap": "Loop", "curves": [
        {"path": "", "property": "localPosition",
         "keys": [[0, start], [0.3, start], [1.6, end], [2.4, end]]}]}
    return obj("Tutorial", pos=[start[0], start[1], 0], size=[120, 152], comps=[
        comp("Image", sprite="ui/hand_pointer", raycastTarget=False),
        comp("Animation", playAutomatically=True, defaultClip="Show", clips=[clip])])


def build():
    effects = falling_confetti(X, FX_Y + 5.2)
    questions = obj("Questions", *[question(i, t, q, c) for i, (t, q, _a, c) in enumerate(PAIRS)])
    answers = obj("Answers", *[answer(row, PAIRS[p][0], PAIRS[p][2])
                               for row, p in enumerate(ANSWER_ORDER)])
    board = obj("Background", pos=[X, 0, 0], comps=[
        comp("SpriteRenderer", sprite="minigames/lines/background", sortingOrder=-100)])
    home, retry = call(CONTROLLER, "LoadMain", ITEM), call(CONTROLLER, "Retry", ITEM)
    ui = obj("Canvas",
             obj("Results", *[result(i) for i in range(len(PAIRS))]),
             hint(),
             button("HomeBtn", "ui/btn_home", (660, 410), (130, 130), home),
             win_popup(home, retry), fail_popup(home, retry),
             comps=[comp("Canvas", camera="Game Camera")])
    # The host's UI lies under the game's world: the shield keeps presses on the board from it.
    shield, shield_cam = tap_shield(X, SHIELD_Y, CAMERA_Z)
    fx_cam = effects_camera(X, depth=2.0)
    fx_cam.pos = [X, FX_Y, CAMERA_Z]  # over the effects, away from the board
    cams = [shield_cam,
            obj("Game Camera", pos=[X, 0, CAMERA_Z],
                comps=[comp("Camera", orthographicSize=5.0, depth=1.0, background="#E4EBFF")]),
            fx_cam]
    controller = obj(CONTROLLER, comps=[comp(
        ITEM, tutorial="Canvas/Tutorial", next="Canvas/WinPanel", fail="Canvas/FailPanel",
        tick="ui/tick", cross="ui/cross",
        controllers_matching=["Questions/Q%d" % (i + 1) for i in range(len(PAIRS))],
        winParticles=[e.name for e in effects])])
    # The effects timer sits at local x 0: the win loop tweens its x to 0.
    return cams + [shield, board, answers, questions, ui, controller,
                   obj("Sounds", pos=[0, 0, 0]), cheer_player(), *effects], []
