"""The ward: three beds for lying characters, each with its bedside lamp and heart monitor,
the main light on the ceiling with its wall switch, the television on the wall, visitors and
patients, get-well items on the floor, a bin, the strip of extra items, and the room's UI. Coins
buy crisps on the floor and a first-aid case and a toy train in the strip."""
from frame_prefabs import lock, lock_in_strip
from scenegen import comp, obj
from scenes.shell_ui import call, hit_pad

import prefabs as p
import props_prefabs as pp
import room_chrome

SCENE = "6.WardScene"

CANVAS = "Canvas"
ITEMS = CANVAS + "/Items"
FLOOR = CANVAS + "/Floor"
STRIP = CANVAS + "/ItemStrip"
ROOM = "WardScene"

BED_SCALE = 0.9
UNIT = 452                       # a bedside table and a bed
TABLE_X = tuple(-645 + UNIT * i for i in range(3))
BED_X = tuple(x + 226 for x in TABLE_X)
BED_Y = -170
TABLE_Y = -205


def tap(op, arg=None):
    return comp("Button", onClick=[call(ROOM, op, ROOM, arg)])


def lamp(i, pos, s=0.5, lit=True):
    """A bedside lamp: the unlit lamp (tapped) with its lit picture over it, and a clear pad
    making it a finger's 110 units wide (its height stays clear of the monitor above)."""
    return obj("Lamp%d" % (i + 1),
               obj("Light", size=[220, 280], comps=[
                   comp("Image", enabled=lit, sprite="props/lamp/bedside_on", raycastTarget=False)]),
               hit_pad((max(220, 110 / s), 280)),
               pos=[pos[0], pos[1], 0], size=[220, 280], scale=[s, s, 1],
               comps=[comp("Image", sprite="props/lamp/bedside_off"), tap("LightClicked", i)])


def monitor(i, pos, s=0.5, running=True):
    """A heart monitor: the switched-off screen (tapped) with the running trace over it."""
    frames = ["props/heart_monitor/heart_monitor_%d" % n for n in (1, 2, 3, 4)]
    return obj("Monitor%d" % (i + 1),
               obj("Display", size=[300, 300], active=running, comps=[
                   comp("Image", sprite=frames[0], raycastTarget=False),
                   comp("CustumSpriteAnimation", spriteAnimation=frames, loop=True,
                        playAnimation=True, spriteSwitchSpeed=0.25)]),
               pos=[pos[0], pos[1], 0], size=[300, 300], scale=[s, s, 1],
               comps=[comp("Image", sprite="props/heart_monitor/heart_monitor_off"),
                      tap("HeartMachineClicked", i)])


def main_light(pos, s=0.55):
    return obj("MainLight",
               obj("Lit", size=[400, 300], comps=[
                   comp("Image", sprite="props/light/main_light_on", raycastTarget=False)]),
               pos=[pos[0], pos[1], 0], size=[400, 300], scale=[s, s, 1],
               comps=[comp("Image", sprite="props/light/main_light_off", raycastTarget=False)])


def wall_switch(pos, s=0.55):
    """The wall switch. `switchOff` is the face shown while the light is on (pressing it puts
    the light out), so it carries the picture with the toggle up."""
    face = lambda n, sprite, on: obj(n, size=[152, 192], comps=[  # noqa: E731
        comp("Image", enabled=on, sprite=sprite)])
    # A clear pad gives the small switch a finger's 110 units on a side, whatever its scale.
    side = 110 / s
    pad = hit_pad((side, side))
    return obj("WallSwitch", pad, face("SwitchOff", "props/light/switch_on", True),
               face("SwitchOn", "props/light/switch_off", False),
               pos=[pos[0], pos[1], 0], size=[152, 192], scale=[s, s, 1],
               comps=[tap("LightSwitchClicked")])


def television(pos, s=0.5):
    tv = pp.tv("Television", pos, pace=2.0)
    tv.scale = [s, s, 1]
    tv.comps.append(tap("TvClicked"))
    # The body takes the tap; the picture over it lets it through.
    for c in tv.comps + tv.children[0].comps:
        if c["kind"] == "Image":
            c["raycastTarget"] = c is tv.comps[0]
    return tv


def floor_items():
    I = p.item  # noqa: E741
    eat = "EatAbleItem"
    return [
        I("Flower", "items/flower", 60, 100, (-690, -330), item_type="hand"),
        I("Balloon", "items/balloon", 60, 110, (-220, -320), item_type="hand", grab=(80, 110)),
        I("Teddy", "items/teddy", 80, 96, (-110, -345), item_type="hand"),
        I("Apple", "items/apple", 70, 74, (140, -360), tag=eat, grab=(110, 74)),
        I("Banana", "items/banana", 90, 60, (250, -365), tag=eat),
        p.glass("Glass_JuiceDrink", (340, -355), grab=(80, 90)),
        I("MedicineBottle", "items/medicine_bottle", 56, 86, (420, -350)),
        I("PillBox", "items/pill_box", 90, 60, (520, -365)),
        I("Thermometer", "items/thermometer", 40, 100, (600, -290)),
        I("MaskOxygen", "items/mask_oxygen", 56, 64, (655, -335), item_type="mask"),
        I("SoupBowl", "items/soup_bowl", 96, 66, (-350, -365), tag=eat),
        lock(I("ChipsTreat", "items/ChipsBag", 72, 96, (-470, -345), tag=eat), ITEMS, 50),
        p.dress("DressGown", "patient_gown", (-590, -330)),
    ]


def strip_items():
    I = p.item  # noqa: E741
    eat = "EatAbleItem"
    return [I("Book", "items/book", 90, 70, (0, 0), item_type="hand"),
            I("BandageRoll", "items/bandage_roll", 80, 66, (0, 0), item_type="hand"),
            I("PlasterBox", "items/plaster_box", 90, 64, (0, 0)),
            I("Stethoscope", "items/stethoscope", 90, 90, (0, 0)),
            lock_in_strip(I("FirstAidCase", "items/FirstAidKit", 100, 80, (0, 0), tag="Kit",
                            item_type="hand"), STRIP, 150, side=1),
            I("HatKnitted", "items/hat_knitted", 68, 54, (0, 0), item_type="hat"),
            I("MaskSurgical", "items/mask_surgical", 70, 44, (0, 0), item_type="mask"),
            I("Cake", "items/cake", 90, 86, (0, 0), tag=eat),
            lock_in_strip(I("TinyTrain", "items/toy_train_small", 110, 70, (0, 0)), STRIP, 100, side=-1),
            I("Cookie", "items/cookie", 70, 70, (0, 0), tag=eat),
            I("JuiceCan", "items/JuiceCan", 56, 90, (0, 0), tag=eat),
            I("MilkCup", "items/MilkCup", 64, 76, (0, 0), tag=eat),
            I("ToyDuck", "items/ToyDuck", 90, 76, (0, 0)),
            p.glass("Glass_WaterDrink", (0, 0), liquid="water"),
            p.dress("DressPyjamas", "pyjamas", (0, 0))]


CHARACTERS = [
    ("Grandpa", "man_grandpa", "male", "patient_gown", (-300, -250)),
    ("Nurse", "woman_nurse", "female", "nurse_scrubs", (290, -172)),
    ("Granny", "woman_granny", "female", "party_dress", (-5, -250)),
    ("Girl", "child_girl_1", "child", "pyjamas", (-595, -300)),
    ("Boy", "child_boy_1", "child", "sports_top", (720, -300)),
]


def build():
    limits, no_stand = p.floor_limits(lower_left=(-735, -395), upper_right=(735, -140),
                                      no_stand={})
    furniture, lamps, monitors = [], [], []
    for i, (x, tx) in enumerate(zip(BED_X, TABLE_X)):
        picture, trigger = p.bed("Bed%d" % (i + 1), (x, BED_Y))
        picture.scale = [BED_SCALE, BED_SCALE, 1]
        trigger.scale = [BED_SCALE, BED_SCALE, 1]
        furniture += [p.picture("Table%d" % (i + 1), "furniture/table_round", 200, 150, (tx, TABLE_Y),
                                scale=[0.55, 0.55, 1]), picture, trigger]
        # The monitor stands on a wall bracket above the table, the lamp on the table.
        monitors += [p.picture("Bracket%d" % (i + 1), "furniture/shelf", 300, 70, (tx, -40),
                               scale=[0.5, 0.5, 1]),
                     monitor(i, (tx, 30), s=0.45, running=i != 1)]
        lamps.append(lamp(i, (tx, TABLE_Y + 100), s=0.45, lit=i != 2))
    strip_list = strip_items()
    p.link_dress_image(strip_list[-1], STRIP + "/Content/DressPyjamas")
    floor = floor_items()
    p.link_dress_image(floor[-1], ITEMS + "/DressGown")
    people = [p.character(n, who, kind, outfit, ITEMS + "/" + n, pos, in_panel=False)
              for n, who, kind, outfit, pos in CHARACTERS]

    items = obj("Items", *floor, *people, size=[1500, 1000])
    strip = p.link_strip(p.item_strip("ItemStrip", strip_list), STRIP)

    canvas = obj(
        CANVAS,
        obj("Backdrop", size=[1500, 1000], comps=[comp("Image", sprite="rooms/ward",
                                                       raycastTarget=False)]),
        obj("Floor", *limits),
        main_light((0, 330), s=0.5),
        television((0, 170)),
        wall_switch((150, 70), s=0.5),
        *monitors,
        *lamps,
        *furniture,
        p.bin_("Bin", (705, -200)),
        items,
        strip,
        *room_chrome.overlay(CANVAS, offer_pos=(-20, 20)),
        comps=[comp("Canvas", camera="Main Camera", renderMode="ScreenSpace")],
    )
    controller = obj(ROOM, comps=[comp(
        "WardScene",
        lights=["%s/Lamp%d/Light" % (CANVAS, i + 1) for i in range(len(BED_X))],
        heartMachine=["%s/Monitor%d/Display" % (CANVAS, i + 1) for i in range(len(BED_X))],
        mainLight=CANVAS + "/MainLight/Lit", switchOff=CANVAS + "/WallSwitch/SwitchOff",
        switchOn=CANVAS + "/WallSwitch/SwitchOn", tvScreen=CANVAS + "/Television/Screen")])
    return (room_chrome.managers() + room_chrome.cameras() +
            [canvas, controller, p.drag_controller(ITEMS, STRIP), p.ground_limits(FLOOR, no_stand)],
            [])
