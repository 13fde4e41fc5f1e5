"""The laboratory: a blackboard with five chalks and a duster, the fire bell, two machine
slots taking the lab bottles, a shelf of bottles, a standing fan, two benches with the
computer, the telephone, the gas burner and the gram scale, whose pan holds whatever is put on
it; characters, a chair, a bin, loose items and the strip of extra items, and the room's UI.
Coins buy a third lab bottle on the floor and a cookie in the strip."""
from frame_prefabs import lock, lock_in_strip
from scenegen import comp, obj
from scenes.shell_ui import TOUCH, call, hit_pad, image, text

import prefabs as p
import props_prefabs as pp
import room_chrome

SCENE = "3.Laboratory"

CANVAS = "Canvas"
ITEMS = CANVAS + "/Items"
FLOOR = CANVAS + "/Floor"
STRIP = CANVAS + "/ItemStrip"
ROOM = "Laboratory"
LAB = "Laboratory"

BOARD = (-365, 250)
BOARD_SCALE = 0.58
BENCH_Y = -215       # the benches' centre; their top is at BENCH_TOP
BENCH_SCALE = 1.3
BENCH_TOP = BENCH_Y + 156 * BENCH_SCALE / 2 - 38
SCALE_AT = (600, BENCH_TOP + 40)  # the gram scale's base, on the right bench
PAN_TOP = SCALE_AT[1] + 40        # the surface items rest on
PAN_REST = 40                     # resting items' centres sit this far above the surface


def tap(*ops):
    return comp("Button", onClick=[call(ROOM, op, LAB) for op in ops])


def fan(pos, s=0.62):
    """The standing fan: body (tapped) with the blades turning on its hub."""
    return obj("Fan", obj("FanWing", pos=[0, 60, 0], size=[300, 300],
                          comps=[comp("Image", sprite="props/fan/blades", raycastTarget=False)]),
               pos=[pos[0], pos[1], 0], size=[300, 420], scale=[s, s, 1],
               comps=[comp("Image", sprite="props/fan/body"), tap("FanClick")])


def ringer(name, folder, pos, size, pace=0.14):
    """A prop that rings by flipping two frames; "Still" puts it back at rest."""
    frame = lambda t, f: {"time": t, "value": "props/%s/%s" % (folder, f)}  # noqa: E731
    sprite = {"path": "", "component": "Image", "field": "sprite"}
    clips = [{"name": "Ring", "length": 2 * pace, "wrap": "Loop",
              "curves": [dict(sprite, keys=[frame(0, "ring_1"), frame(pace, "ring_2")])]},
             {"name": "Still", "length": 0, "wrap": "Once",
              "curves": [dict(sprite, keys=[frame(0, "still")])]}]
    op = "FireBellClicked" if name == "FireBell" else "TelePhone"
    pad = hit_pad((max(size[0], TOUCH), max(size[1], TOUCH))) if min(size) < TOUCH else None
    return obj(name, pad, pos=[pos[0], pos[1], 0], size=list(size),
               comps=[comp("Image", sprite="props/%s/still" % folder),
                      comp("Animation", clips=clips, defaultClip="Ring", playAutomatically=False),
                      tap(op)])


def computer(pos, s=0.6):
    frames = ["props/computer/screen_%d" % i for i in (1, 2, 3)]
    return obj("Computer", obj("Screen", size=[380, 340], comps=[
        comp("Image", sprite=frames[0], raycastTarget=False),
        comp("CustumSpriteAnimation", spriteAnimation=frames, loop=True, playAnimation=True,
             spriteSwitchSpeed=1.6)]),
        pos=[pos[0], pos[1], 0], size=[380, 340], scale=[s, s, 1],
        comps=[comp("Image", sprite="props/computer/body"), tap("ComputerScreenClicked")])


def burner(pos, s=0.5):
    return obj("Burner", hit_pad((max(200, TOUCH / s), 320)),
               pos=[pos[0], pos[1], 0], size=[200, 320], scale=[s, s, 1],
               comps=[comp("Image", sprite="props/burner/burner_off"), tap("BurnerClicked")])


def gram_scale(on_pan):
    """The kitchen scale: its base and display on the bench, and the pan, a shelf whose
    children are the items lying on it. The pan's object sits where their centres go."""
    x, y = SCALE_AT
    base = p.picture("ScalePicture", "furniture/scale_floor", 170, 90, (x, y))
    plate = p.picture("ScalePan", "furniture/fridge_slot", 160, 26, (x, PAN_TOP - 8))
    display = image("ScaleDisplay", "furniture/scale_display", (x, y - 42), (130, 60),
                    text("WeightText", "", (0, 0), (120, 50), font_size=34, color="#7CFFB2",
                         active=None))
    pan = obj("MachineCollider", *on_pan, layer=p.IGNORE_RAYCAST,
              pos=[x, PAN_TOP + PAN_REST, 0], size=[150, 16],
              comps=[comp("BoxCollider", size=[150, 16], offset=[0, -PAN_REST - 8]),
                     comp("ShelfColliderController")])
    return [base, plate, display, pan]


def floor_items():
    I = p.item  # noqa: E741
    return [
        I("Stethoscope", "items/stethoscope", 90, 90, (-150, -300)),
        I("Thermometer", "items/thermometer", 40, 100, (-40, -335)),
        I("PillBox", "items/pill_box", 90, 60, (80, -360)),
        I("PlasterBox", "items/plaster_box", 90, 64, (200, -345)),
        I("Apple", "items/apple", 70, 74, (330, -360), tag="EatAbleItem"),
        I("JuiceCan", "items/JuiceCan", 56, 90, (430, -350), tag="EatAbleItem"),
        I("MaskSurgical", "items/mask_surgical", 70, 44, (-700, -360), item_type="mask"),
        I("HatHeadMirror", "items/hat_head_mirror", 70, 40, (540, -330), item_type="hat"),
        I("Book", "items/book", 90, 70, (650, -350), item_type="hand"),
        lock(pp.machine_bottle("MachineBottleBlue2", "blue", (-450, -345)), ITEMS, 50),
        p.dress("DressCoat", "doctor_coat", (-580, -360)),
    ]


def strip_items():
    I = p.item  # noqa: E741
    eat = "EatAbleItem"
    return [I("MedicineBottle2", "items/medicine_bottle", 56, 86, (0, 0)),
            I("BandageRoll", "items/bandage_roll", 80, 66, (0, 0), item_type="hand"),
            I("MaskOxygen", "items/mask_oxygen", 56, 64, (0, 0), item_type="mask"),
            I("HatNurseCap", "items/hat_nurse_cap", 60, 36, (0, 0), item_type="hat"),
            I("FirstAidKit", "items/FirstAidKit", 100, 80, (0, 0), tag="Kit", item_type="hand"),
            I("Banana", "items/banana", 90, 60, (0, 0), tag=eat),
            I("Sandwich", "items/sandwich", 96, 70, (0, 0), tag=eat),
            lock_in_strip(I("ChocoCookie", "items/cookie", 70, 70, (0, 0), tag=eat), STRIP, 100, side=-1),
            I("WaterBottle", "items/WaterBottle", 44, 100, (0, 0), tag=eat),
            I("Teddy", "items/teddy", 80, 96, (0, 0), item_type="hand"),
            I("ToyCar", "items/toy_car", 100, 64, (0, 0)),
            pp.machine_bottle("MachineBottleGreen2", "green", (0, 0)),
            p.glass("Glass_WaterDrink", (0, 0), liquid="water")]


CHARACTERS = [
    ("Doctor", "woman_doctor", "female", "doctor_coat", (-235, -255)),
    ("Scientist", "man_doctor", "male", "doctor_coat", (-40, -162)),
    ("Girl", "child_girl_2", "child", "patient_gown", (-330, -305)),
    ("Boy", "child_boy_2", "child", "pyjamas", (700, -300)),
]


def build():
    limits, no_stand = p.floor_limits(
        lower_left=(-735, -395), upper_right=(735, -140),
        no_stand={"NoStandBenches": ((90, -300), (690, 40))})
    p.link_not_ground(limits, FLOOR)

    board, templates = pp.blackboard("Blackboard", CANVAS + "/Blackboard", BOARD)
    board.scale = [BOARD_SCALE, BOARD_SCALE, 1]
    tray_y = BOARD[1] - 140 * BOARD_SCALE
    # Side by side 15 apart, not overlapping: a finger's chalk is the one under it.
    chalks = pp.chalks([(BOARD[0] - 200 + 75 * i, tray_y) for i in range(5)], width=60)
    duster = pp.duster((BOARD[0] + 178, tray_y + 4))

    # Spread along the shelf: each bottle keeps a finger's width of its own.
    shelf_items = [pp.machine_bottle("MachineBottleRed", "red", (-105, 0)),
                   pp.machine_bottle("MachineBottleBlue", "blue", (0, 0)),
                   p.item("MedicineBottle", "items/medicine_bottle", 56, 86, (105, -2))]
    slots = pp.machine_slot("MachineSlotLeft", (40, 225), shows="green")
    slots += pp.machine_slot("MachineSlotRight", (200, 225), shows="red")

    benches = [p.picture("BenchLeft", "furniture/desk", 280, 156, (230, BENCH_Y),
                         scale=[BENCH_SCALE, BENCH_SCALE, 1]),
               p.picture("BenchRight", "furniture/desk", 280, 156, (580, BENCH_Y),
                         scale=[BENCH_SCALE, BENCH_SCALE, 1])]
    on_pan = [p.item("Flask", "items/medicine_bottle", 56, 86, (0, 2))]

    people = []
    for name, person, kind, outfit, pos in CHARACTERS:
        people.append(p.character(name, person, kind, outfit, ITEMS + "/" + name, pos, in_panel=False))

    items = obj("Items", *chalks, duster, *floor_items(), *people, size=[1500, 1000])
    strip = p.link_strip(p.item_strip("ItemStrip", strip_items()), STRIP)

    canvas = obj(
        CANVAS,
        obj("Backdrop", size=[1500, 1000], comps=[comp("Image", sprite="rooms/laboratory",
                                                       raycastTarget=False)]),
        obj("Floor", *limits),
        board,
        ringer("FireBell", "fire_bell", (-60, 385), (130, 130)),
        *slots,
        # Low enough under the chalk tray that a press just below a chalk takes the chalk.
        *p.shelf("Shelf", (-420, -35), shelf_items),
        fan((-640, -170)),
        *benches,
        computer((150, BENCH_TOP + 95)),
        ringer("Telephone", "telephone", (300, BENCH_TOP + 45), (130, 104)),
        burner((470, BENCH_TOP + 75)),
        *gram_scale(on_pan),
        *p.chair("Chair", (-470, -180), sprite="furniture/chair_plastic"),
        p.bin_("Bin", (-700, -300)),
        items,
        strip,
        *room_chrome.overlay(CANVAS, offer_pos=(-120, 40)),
        comps=[comp("Canvas", camera="Main Camera", renderMode="ScreenSpace")],
    )
    controller = obj(LAB, comps=[comp(
        "Laboratory", fanWing=CANVAS + "/Fan/FanWing", fireBell=CANVAS + "/FireBell",
        telephone=CANVAS + "/Telephone", computerScreen=CANVAS + "/Computer/Screen",
        burner=CANVAS + "/Burner", burnerOn="props/burner/burner_on",
        burnerOff="props/burner/burner_off",
        weightMachineText=CANVAS + "/ScaleDisplay/WeightText",
        machineCollider=CANVAS + "/MachineCollider")])
    return (room_chrome.managers() + room_chrome.cameras() +
            [canvas, controller, p.drag_controller(ITEMS, STRIP), p.ground_limits(FLOOR, no_stand)],
            templates)
