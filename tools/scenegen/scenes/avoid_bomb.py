"""AvoidBomb: a ball on a row of grass platforms under a scrolling camera, bombs in the gaps
and on some platforms, two big jump buttons, the progress bar with its flag under the camera,
and the intro, fail and win panels of the common frame."""
from frame_prefabs import demo_hand, fail_popup, tap_keys, win_panel
from scenegen import comp, obj
from scenes.shell_ui import OUTLINE, button, call, image, said, text, veil

SCENE = "AvoidBomb"

GAME = "Game"             # the controller's object
CAM = "Camera"
CANVAS = "Canvas"
START_X = 24.82           # the camera's first x (BallJump.f)
FIRST_PLATFORM_X = 25.3
SPACING = 3.0             # platform centres, world units
PLATFORMS = 18
# Platforms (1-based) that carry a bomb on their far half: jump over them with the long jump.
BOMB_ON = (5, 9, 13, 16)
# Gaps (after platform n) that hold a bomb low down, where a short fall ends.
BOMB_IN_GAP = (2, 7, 11, 14)


def sprite(name, ref, pos, *children, order=0, scale=None, active=None, comps=(), **fields):
    return obj(name, *children, pos=list(pos), scale=scale, active=active,
               comps=[comp("SpriteRenderer", sprite=ref, sortingOrder=order, **fields),
                      *comps])


def explosion():
    frames = ["minigames/bombs/explosion_%d" % i for i in (1, 2, 3)]
    keys = [{"time": t, "value": f} for t, f in zip((0, 0.15, 0.4), frames)]
    return sprite("Explosion", frames[0], (0, 0.2, 0), order=30, active=False, comps=[
        comp("Animation", defaultClip="Boom", clips=[{
            "name": "Boom", "length": 0.9, "wrap": "Once", "curves": [
                {"path": "", "component": "SpriteRenderer", "field": "sprite", "keys": keys},
                {"path": "", "property": "localScale",
                 "keys": [[0, [0.6, 0.6]], [0.4, [1.2, 1.2]], [0.9, [1.3, 1.3]]]}]}])])


def bomb(name, pos):
    """A bomb: its trigger, its sprite, and the explosion as child 0."""
    return sprite(name, "minigames/bombs/bomb", pos, explosion(), order=20, scale=[0.6, 0.6, 1],
                  comps=[comp("BoxCollider", size=[0.9, 0.9], offset=[0, -0.1], isTrigger=True),
                         comp("BombTrigger")])


def platforms():
    out = []
    for n in range(1, PLATFORMS + 1):
        x = FIRST_PLATFORM_X + SPACING * (n - 1)
        kids = [bomb("Bomb", (0, 0.72, 0))] if n in BOMB_ON else []
        out.append(sprite(
            "Platform%d" % n, "minigames/bombs/platform_short", (x, -1.0, 0), *kids, order=10,
            comps=[comp("BoxCollider", size=[1.9, 0.6], offset=[0, 0.02]),
                   comp("Platforms", camera=CAM, next=CANVAS + "/WinPanel", canvas=CANVAS,
                        levelWinParticles=[CAM + "/Confetti%d" % i for i in (1, 2, 3)])]))
    return obj("Platforms", *out)


def gap_bombs():
    return obj("Bombs", *[
        bomb("GapBomb%d" % n, (FIRST_PLATFORM_X + SPACING * (n - 0.5), -3.0, 0))
        for n in BOMB_IN_GAP])


def confetti(name, x, sprite_ref, direction):
    return obj(name, pos=[x, 4.8, 10], comps=[comp(
        "ParticleSystem", sprite=sprite_ref, playOnAwake=False, loop=False, burst=40, rate=0,
        duration=0.2, lifetime=2.4, speed=4.0, speedJitter=0.4, direction=direction, spread=35,
        size=0.35, gravity=[0, -4.0], startColor="#FFFFFF", endColor="#FFFFFF00",
        sortingOrder=80)])


def camera_rig():
    bar = sprite(
        "ProgressBar", "ui/progress_frame_h", (0, 3.9, 10),
        sprite("Fill", "ui/progress_fill_h", (-2.695, 0, 0), order=51, drawMode="Sliced",
               size=[0, 0.52], border=[26, 26, 26, 26]),
        sprite("Flag", "minigames/bombs/flag", (2.95, 0.35, 0), order=52, scale=[0.7, 0.7, 1]),
        order=50)
    return obj(CAM, bar,
               sprite("Sky", "minigames/bombs/sky", (0, 0, 20), order=-100),
               confetti("Confetti1", -4.5, "ui/confetti_1", -60),
               confetti("Confetti2", 4.5, "ui/confetti_3", -120),
               confetti("Confetti3", 0, "ui/star_small", -90),
               pos=[START_X, 0, -10],
               comps=[comp("Camera", orthographicSize=5.0, depth=10, clear="SolidColor",
                           background="#8FD8FF")])


def card(name, frame, size, *children):
    return image(name, frame, (0, 0), size, *children, imageType="Sliced",
                 border=[44, 44, 44, 44], raycast=True)


def jumping_ball():
    """The intro's ball: the hand taps the jump button, and the ball leaps over the bomb."""
    start, top, end = [-70, 80], [90, 215], [240, 80]
    clip = {"name": "Leap", "length": 2.2, "wrap": "Loop", "curves": [
        {"path": "", "property": "localPosition",
         "keys": [[0, start], [0.75, start], [1.15, top], [1.55, end], [2.1, end],
                  [2.2, start]]}]}
    return obj("Ball", pos=start + [0], size=[90, 90], comps=[
        comp("Image", sprite="minigames/bombs/ball", raycastTarget=False),
        comp("Animation", playAutomatically=True, defaultClip="Leap", clips=[clip])])


def panels():
    ctrl = GAME
    intro = obj(
        "IntroPanel", veil(),
        card("Card", "ui/popup_frame_sky", (760, 560),
             image("JumpBtn", "ui/btn_jump_right", (-250, 90), (120, 120)),
             image("Bomb", "minigames/bombs/bomb", (90, 80), (100, 100)),
             jumping_ball(),
             text("Title", said("bombs.intro"), (0, -45), (700, 60),
                  font_size=34, color=OUTLINE),
             demo_hand(tap_keys(-250, 90, 2.2), 2.2),
             button("PlayBtn", "ui/btn_play", (0, -165), (190, 190),
                    call(ctrl, "StartGamePlay", "BallJump"))),
        button("HomeBtn", "ui/btn_home", (-640, 390), (140, 140),
               call(ctrl, "LoadMain", "BallJump")))
    # The common frame's panels; "Card" and the win's "NextBtn" (home) keep their old names.
    fail = fail_popup(call(ctrl, "LoadMain", "BallJump"), call(ctrl, "Retry", "BallJump"),
                      frame="Card", note=said("bombs.fail"))
    win = win_panel(call("Platforms/Platform1", "next12", "Platforms"),
                    call(ctrl, "Retry", "BallJump"), frame="Card", home_name="NextBtn")
    return intro, fail, win


def build():
    intro, fail, win = panels()
    # Children 0 and 1 are the jump buttons: the end of play hides them.
    ui = obj(
        CANVAS,
        button("JumpLeft", "ui/btn_jump_left", (-560, -320), (260, 260),
               call(GAME, "singleJump", "BallJump"), image_fields={"preserveAspect": True}),
        button("JumpRight", "ui/btn_jump_right", (560, -320), (260, 260),
               call(GAME, "doubleJump", "BallJump"), image_fields={"preserveAspect": True}),
        intro, fail, win,
        comps=[comp("Canvas", camera=CAM, sortingOrder=10)])
    ball = sprite("ball", "minigames/bombs/ball", (FIRST_PLATFORM_X, 0.6, 0), order=25,
                  scale=[0.6, 0.6, 1],
                  comps=[comp("Rigidbody", bodyType="Dynamic", gravityScale=1.0),
                         comp("BoxCollider", size=[0.9, 0.9])])
    controller = obj(GAME, comps=[comp(
        "BallJump", ball="ball", singleJumpX=2.3, singleJumpY=6.5, doubleJumpX=4.05,
        doubleJumpY=7.2, camera=CAM, difficultyIncrement=0.015,
        platforms=["Platforms/Platform%d" % n for n in range(1, PLATFORMS + 1)],
        popUp=CANVAS + "/IntroPanel", failPanel=CANVAS + "/FailPanel",
        jumpBtns=[CANVAS + "/JumpLeft", CANVAS + "/JumpRight"])])
    # The win-effects loop times itself on "Sounds" (it tweens its local x to 0).
    sounds = obj("Sounds", pos=[0, 0, 0])
    return [camera_rig(), platforms(), gap_bombs(), ball, controller, sounds, ui], []
