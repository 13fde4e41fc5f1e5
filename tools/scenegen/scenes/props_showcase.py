"""Every prop on one stage: the blackboard with five chalks and a duster, the car, a crab, the
aquarium, the toy train, shuffled toys, floating, pulsing and swinging decorations, the
television's picture cycle and a lab machine slot with bottles. The rooms take their props
from props_prefabs.py the same way."""
from scenegen import comp, obj

import prefabs as p
import props_prefabs as pp

SCENE = "Props Showcase"

CANVAS = "Canvas"
ITEMS = CANVAS + "/Items"
FLOOR = CANVAS + "/Floor"

BOARD = (-380, 230)
BOARD_SCALE = 0.75


def build():
    limits, no_stand = p.floor_limits(lower_left=(-735, -395), upper_right=(735, -140), no_stand={})

    board, board_templates = pp.blackboard("Blackboard", CANVAS + "/Blackboard", BOARD)
    board.scale = [BOARD_SCALE, BOARD_SCALE, 1]
    tray_y = BOARD[1] - 135 * BOARD_SCALE
    chalks = pp.chalks([(-620 + 55 * i, tray_y) for i in range(5)])

    toys = [p.item("ToyDuck", "items/ToyDuck", 90, 76, (0, 0)),
            p.item("Ball", "items/ball", 70, 70, (0, 0)),
            p.item("Teddy", "items/teddy", 80, 96, (0, 0), item_type="hand")]
    places = [(-90, -215), (40, -215), (170, -215)]
    for t, place in zip(toys, places):
        t.pos = [place[0], place[1], 0]  # where they stand before the first shuffle

    bottles = [pp.machine_bottle("MachineBottleRed", "red", (470, -230)),
               pp.machine_bottle("MachineBottleBlue", "blue", (560, -230))]

    items = obj("Items", *chalks, pp.duster((-290, tray_y)), *toys, *bottles, size=[1500, 1000])

    canvas = obj(
        CANVAS,
        obj("Backdrop", size=[1500, 1000], comps=[comp("Image", sprite="rooms/hall", raycastTarget=False)]),
        obj("Floor", *limits),
        board,
        pp.floating("Cloud", "props/deco/cloud", 200, 123, (40, 410), rise=0, drift=160, time=6.0),
        pp.tv("TV", (300, 250), pace=1.2),
        pp.pulsing("Star", "props/deco/star", 110, 110, (560, 420)),
        pp.swinging("Sun", "props/deco/sun", 110, 110, (-40, 250)),
        pp.floating("Balloon", "props/deco/balloon", 80, 150, (690, 220), rise=50, time=2.0),
        pp.aquarium("Aquarium", CANVAS + "/Aquarium", (60, -10)),
        *pp.machine_slot("MachineSlot", (560, 20)),
        pp.train("Train", CANVAS + "/Train", (-420, -70), left=-560, right=-250, moving=True),
        pp.car("Car", CANVAS + "/Car", (-300, -330), left=-620, right=-120),
        pp.crab("Crab", CANVAS + "/Crab", (480, -350), left=260, right=660),
        items,
        pp.toy_shuffle("ToyShuffle", [ITEMS + "/" + t.name for t in toys], places),
        # World render mode so that strokes and smoke (world drawings) show over the room.
        scale=[0.01, 0.01, 1],
        comps=[comp("Canvas", camera="Main Camera", renderMode="World", sortingOrder=0)],
    )
    # The aquarium is scaled down to fit; its fish keep their own swim range inside it.
    for o in canvas.children:
        if o.name == "Aquarium":
            o.scale = [0.55, 0.55, 1]
    return [p.camera(), canvas, p.drag_controller(ITEMS, None), p.ground_limits(FLOOR, no_stand),
            p.audio_manager()], board_templates
