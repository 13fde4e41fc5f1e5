"""Builders for the props: the blackboard with its chalks and duster, the car, the crab, the
aquarium with fish, the toy train, the toy shuffle, floating and pulsing decorations, the
television's picture cycle and the lab machine slot with its bottles.

Positions and sizes are canvas units (100 to a world unit) relative to the parent, y up, as in
prefabs.py. Builders that refer to their own children take the prop's path in the scene.

Strokes (LineRenderer) and particles (the car's smoke, the train's puffs) are world drawings:
they show over a room only when the room's canvas is a World canvas (scale 0.01) with a lower
sortingOrder than theirs; under a ScreenSpace canvas they are drawn behind it.
"""
from scenegen import comp, obj

import prefabs as p

IGNORE_RAYCAST = p.IGNORE_RAYCAST

# White, Green, Yellow, Orange, Blue: the chalks' names pick these by index.
CHALK_COLOURS = ["#FFFFFF", "#8CF08C", "#FFE45C", "#FF9A7A", "#7CC8FF"]
CHALKS = [("White", "items/chalk_white"), ("Green", "items/chalk_green"),
          ("Yellow", "items/chalk_yellow"), ("Orange", "items/chalk_pink"),
          ("Blue", "items/chalk_blue")]
WORLD_DRAWING_ORDER = 10  # above a World room canvas at sortingOrder 0


def _pos(pos):
    return [pos[0], pos[1], 0]


# ---- blackboard -------------------------------------------------------------------------------

def blackboard(name, path, pos, mode="Dots", max_dots=500, chalk_sound="extra/chalk", duster_sound="extra/duster"):
    """The board (a fixture on the ignore layer) with its drawing layer and the duster hint on
    its tray. Returns (board, templates): add the templates to the scene's templates."""
    hint = obj("DusterHint", pos=[292, 196, 0], size=[72, 45], comps=[
        comp("Image", sprite="items/Duster", raycastTarget=False),
        comp("Animation", defaultClip="Wipe", playAutomatically=False, clips=[
            {"name": "Wipe", "length": 0.6, "wrap": "Loop", "curves": [
                {"path": "", "property": "localPosition",
                 "keys": [[0, [292, 196]], [0.3, [250, 186]], [0.6, [292, 196]]]},
                {"path": "", "property": "localEuler", "keys": [[0, 0], [0.3, 12], [0.6, 0]]}]}])])
    board = obj(name, obj("Drawing", size=[700, 480]), hint,
                layer=IGNORE_RAYCAST, pos=_pos(pos), size=[700, 480],
                comps=[comp("Image", sprite="props/blackboard/board", raycastTarget=False),
                       # The drawing area of the picture (x 46-648, y 46-374 of 700 x 480).
                       comp("BoxCollider", size=[602, 328], offset=[-3, 30], isTrigger=True),
                       comp("AudioSource", playOnAwake=False, volume=0.7),
                       comp("BlackBoardHandler", lineType=mode, maxDots=max_dots,
                            pointPrefabs="template:ChalkDot", dotContainer=path + "/Drawing",
                            duster=path + "/DusterHint", chalkSound=chalk_sound,
                            dusterSound=duster_sound, chalkColor=CHALK_COLOURS,
                            line="template:ChalkStroke")])
    dot = obj("ChalkDot", tag="Dot", size=[18, 18], comps=[
        comp("Image", sprite="props/blackboard/chalk_dot", raycastTarget=False),
        comp("BoxCollider", size=[18, 18], isTrigger=True)])
    stroke = obj("ChalkStroke", comps=[comp("LineRenderer", width=0.07, color="#F4F4F0",
                                            sortingOrder=WORLD_DRAWING_ORDER)])
    return board, [dot, stroke]


def chalks(positions, width=70):
    """The five chalks (tag "Pointer", named after their colour) for the item layer."""
    return [p.item(n, sprite, width, 30, pos, tag="Pointer")
            for (n, sprite), pos in zip(CHALKS, positions)]


def duster(pos, name="Duster"):
    """The duster (tag "Duster"): its GroundDetect erases the dots it touches."""
    return p.item(name, "items/Duster", 90, 56, pos, tag="Duster")


# ---- driving props ---------------------------------------------------------------------------

def _tap(target, *ops):
    return comp("Button", onClick=[{"target": target, "kind": "MoveLeftRight", "op": op} for op in ops])


def car(name, path, pos, left, right, speed=220, horn="extra/carhorn"):
    """The toy car: body picture, two turning wheels, exhaust smoke behind it, a horn. A tap
    starts or stops it and sounds the horn (5 s at most): the horn clip loops a "beep-beep" and a
    rest, so those 5 s are three honks, not one long tone."""
    wheels = [obj("Wheel%d" % (i + 1), pos=[x, -55, 0], size=[80, 80],
                  comps=[comp("Image", sprite="props/car/wheel", raycastTarget=False)])
              for i, x in enumerate((-74, 76))]
    smoke = obj("Smoke", pos=[170, -45, 0], size=[20, 20], comps=[
        comp("ParticleSystem", sprite="props/car/smoke", playOnAwake=False, rate=5, lifetime=1.2,
             speed=0.5, direction=70, spread=25, size=0.35, endSize=0.7, startColor="#FFFFFFD0",
             endColor="#FFFFFF00", sortingOrder=WORLD_DRAWING_ORDER)])
    return obj(name, *wheels, smoke, pos=_pos(pos), size=[320, 190], comps=[
        comp("Image", sprite="props/car/body"),
        comp("AudioSource", clip=horn, playOnAwake=False, loop=True),
        comp("MoveLeftRight", Left_X_Pos=left, Right_X_Pos=right, tempScale=1, MovingSpeed=speed,
             tyre1=path + "/Wheel1", tyre2=path + "/Wheel2", Smoke=path + "/Smoke", carHorn=path),
        _tap(path, "StartCar", "PlayCarHorn")])


def crab(name, path, pos, left, right, speed=90, sound="extra/crabwalk", scale=0.6, moving=True):
    """The crab shuffling along the floor; a tap switches its noise on or off."""
    return obj(name, pos=_pos(pos), size=[260, 190], scale=[scale, scale, 1], comps=[
        comp("Image", sprite="props/crab"),
        comp("AudioSource", clip=sound, playOnAwake=False, loop=True),
        comp("MoveLeftRight", Left_X_Pos=left, Right_X_Pos=right, tempScale=scale, MovingSpeed=speed,
             isStart=moving, carHorn=path),
        _tap(path, "PlayCrabSound")])


def aquarium(name, path, pos, fish=(("fish_1", -80, 40, 70), ("fish_2", 60, -40, 55), ("fish_3", 0, 110, 90))):
    """The fish tank with swimming fish (sprite, start x, y, speed); a tap on the tank hurries
    every fish for 5 s. Fish swim within the water (x 30-570 of the 600-wide picture)."""
    s = 0.5
    swimmers = [obj("Fish%d" % (i + 1), pos=[x, y, 0], size=[200, 140], scale=[s, s, 1], comps=[
        comp("Image", sprite="props/fish/" + sprite, raycastTarget=False),
        comp("MoveLeftRight", Left_X_Pos=-220, Right_X_Pos=220, tempScale=s, MovingSpeed=speed,
             isStart=True)]) for i, (sprite, x, y, speed) in enumerate(fish)]
    calls = [{"target": "%s/Fish%d" % (path, i + 1), "kind": "MoveLeftRight", "op": "AquraimClicked"}
             for i in range(len(swimmers))]
    # The glass is drawn over the fish so that they swim inside it.
    glass = obj("Glass", size=[600, 420], comps=[comp("Image", sprite="props/aquarium", color="#FFFFFF40",
                                                      raycastTarget=False)])
    return obj(name, *swimmers, glass, pos=_pos(pos), size=[600, 420], comps=[
        comp("Image", sprite="props/aquarium"), comp("Button", onClick=calls)])


def train(name, path, pos, left, right, speed=150, moving=False):
    """The toy train: engine and wagon driving as one, a puff of smoke from the chimney. The
    nursery switches it with `isStart` and runs the smoke itself; a showcase sets `moving`."""
    smoke = obj("Smoke", pos=[-72, 86, 0], size=[20, 20], comps=[
        comp("ParticleSystem", sprite="props/train/smoke", playOnAwake=moving, rate=3, lifetime=1.5,
             speed=0.6, direction=90, spread=15, size=0.3, endSize=0.6, startColor="#FFFFFFE0",
             endColor="#FFFFFF00", sortingOrder=WORLD_DRAWING_ORDER)])
    return obj(name,
               obj("Engine", pos=[-120, 0, 0], size=[340, 240],
                   comps=[comp("Image", sprite="props/train/engine", raycastTarget=False)]),
               obj("Wagon", pos=[170, -20, 0], size=[240, 200],
                   comps=[comp("Image", sprite="props/train/wagon", raycastTarget=False)]),
               smoke, pos=_pos(pos), size=[580, 240], scale=[0.6, 0.6, 1], comps=[
                   comp("MoveLeftRight", Left_X_Pos=left, Right_X_Pos=right, tempScale=0.6,
                        MovingSpeed=speed, isStart=moving)])


def toy_shuffle(name, toy_paths, places):
    """Shuffles the toys over the places (world units: canvas units / 100, relative to a canvas
    centred on the camera) each time the scene starts."""
    return obj(name, comps=[comp("RandomizePosition", toys=list(toy_paths),
                                 positionX=[x / 100.0 for x, _ in places],
                                 positionY=[y / 100.0 for _, y in places])])


# ---- decorations -----------------------------------------------------------------------------

def floating(name, sprite, w, h, pos, rise=40, time=2.0, drift=0):
    """A decoration bobbing up and down (and drifting sideways by `drift`) for ever."""
    return obj(name, pos=_pos(pos), size=[w, h], comps=[
        comp("Image", sprite=sprite, raycastTarget=False),
        comp("PlovixMoveHelper", EaseType="InOutSine", loopType="pingPong", islocal=True,
             EndPoint=[pos[0] + drift, pos[1] + rise, 0], time=time)])


def pulsing(name, sprite, w, h, pos, to=1.15, time=0.8):
    return obj(name, pos=_pos(pos), size=[w, h], comps=[
        comp("Image", sprite=sprite, raycastTarget=False),
        comp("PlovixScaleHelper", EaseType="InOutSine", loopType="pingPong", EndPoint=[to, to, 1], time=time)])


def swinging(name, sprite, w, h, pos, angle=12, time=1.2):
    """Swings from -angle to +angle about its centre."""
    return obj(name, pos=_pos(pos), rot=-angle, size=[w, h], comps=[
        comp("Image", sprite=sprite, raycastTarget=False),
        comp("PlovixRotateHelper", EaseType="InOutSine", loopType="pingPong", EndingRotation=[0, 0, angle],
             time=time)])


# ---- frame-by-frame pictures -------------------------------------------------------------------

def tv(name, pos, pace=1.5, playing=True):
    """The television cycling the six mini-game pictures on its screen."""
    frames = ["props/tv/%d" % i for i in range(1, 7)]
    return obj(name, obj("Screen", size=[420, 340], comps=[
        comp("Image", sprite=frames[0]),
        comp("CustumSpriteAnimation", spriteAnimation=frames, loop=True, playAnimation=playing,
             spriteSwitchSpeed=pace)]),
        pos=_pos(pos), size=[420, 340], comps=[comp("Image", sprite="props/tv/body", raycastTarget=False)])


def animated(name, frames, w, h, pos, pace=0.4, mode="loop", playing=True):
    """Any frame-by-frame picture (heart monitor, microphone, bells): mode is loop, pingPong or
    playSingleTime."""
    return obj(name, pos=_pos(pos), size=[w, h], comps=[
        comp("Image", sprite=frames[0], raycastTarget=False),
        comp("CustumSpriteAnimation", spriteAnimation=list(frames), playAnimation=playing,
             spriteSwitchSpeed=pace, **{mode: True})])


# ---- lab machine slot --------------------------------------------------------------------------

def machine_slot(name, pos, shows="green"):
    """A bottle slot: its frame picture and, on the ignore layer over the frame's window, the
    slot's own picture (a bottle of the colour it holds) with the trigger in its upper part, so
    that a bottle released at (0, -75) below it is clear of it. Each bottle dropped in leaves
    its colour and takes the one shown before."""
    window = (pos[0] - 1, pos[1] + 7)  # the frame's window: x 28-130, y 28-158 of 160 x 200
    return [p.picture(name + "Frame", "props/machine_slot/slot_frame", 160, 200, pos),
            obj(name, layer=IGNORE_RAYCAST, pos=_pos(window), size=[102, 130], comps=[
                comp("Image", sprite="items/machine_bottle_" + shows, preserveAspect=True,
                     raycastTarget=False),
                comp("BoxCollider", size=[100, 60], offset=[0, 35], isTrigger=True),
                comp("ChangeMachineIcon")])]


def machine_bottle(name, colour, pos):
    """A lab bottle (tag "MachineBottle"); it carries its picture itself, which the slot swaps."""
    return p.item(name, "items/machine_bottle_" + colour, 70, 90, pos, tag="MachineBottle", own_image=True)
