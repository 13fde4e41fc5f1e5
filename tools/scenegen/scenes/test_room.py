"""The test room: the x-ray cabin with its sliding doors, scanner head, skeleton and result
screen; the printer whose reports become items; a desk with the table lamp, the computer and
the telephone; two digital clocks; the red and green water buttons; a reclining patient chair;
loose medical items, a strip of extras, two characters in the room and four more in the panel
that the characters button shows; the coins, the video offer, the rate bird and the way home.
Coins buy a toy car on the floor and a party hat and an ice cream in the strip."""
from frame_prefabs import coin_display, lock, lock_in_strip, offer, rate_bird, selection_panel
from scenegen import comp, obj
from scenes.shell_ui import character_icon
from scenes.shell_ui import button, call, image, parental_gate, text

import prefabs as p

SCENE = "5.TestScene"

CANVAS = "Canvas"
ITEMS = CANVAS + "/Items"
FLOOR = CANVAS + "/Floor"
STRIP = CANVAS + "/ItemStrip"
CABIN = CANVAS + "/XrayCabin"
CORNER = CANVAS + "/SettingsCorner"
GRID = CORNER + "/CharacterGrid"
CTL = "TestSceneController"
KIND = "TestSceneController"

# The cabin is drawn at three quarters of its sprite (600 x 720) so that characters fit its
# scan screen; positions inside it are given in the sprite's own coordinates.
CABIN_SCALE = 0.75
CABIN_POS = (190, -30)


def cab(x, y):
    """A point of the cabin sprite (x right, y down from its top-left) in cabin-local units."""
    return [(x - 300) * CABIN_SCALE, (360 - y) * CABIN_SCALE, 0]


def cab_size(w, h):
    return [w * CABIN_SCALE, h * CABIN_SCALE]


def op(name, arg=None):
    return call(CTL, name, KIND, arg)


def pic(name, sprite, pos, size, *children, enabled=None, raycast=False, **kw):
    fields = dict(sprite=sprite, raycastTarget=raycast)
    return obj(name, *children, pos=[pos[0], pos[1], 0], size=list(size),
               comps=[comp("Image", enabled=enabled, **fields)], **kw)


def tappable(name, sprite, pos, size, click, *children, scale=None):
    """A prop that takes taps on its picture."""
    return obj(name, *children, pos=[pos[0], pos[1], 0], size=list(size), scale=scale,
               comps=[comp("Image", sprite=sprite), comp("Button", onClick=[click])])


# ---- the x-ray cabin -------------------------------------------------------------------------

def door(name, sprite_x, arg, mirrored):
    """A sliding door scaled about its outer edge: the object sits on that edge and its panel
    lies inwards (a mirrored door's panel lies inwards through the negative scale)."""
    w, h = cab_size(204, 504)
    edge = cab(sprite_x, 140 + 252)
    return obj(name,
               obj("Panel", pos=[w / 2, 0, 0], size=[w, h],
                   comps=[comp("Image", sprite="props/xray/door_left")]),
               pos=edge, scale=[-1 if mirrored else 1, 1, 1], size=[w, h],
               comps=[comp("Button", onClick=[op("DoorClickd", arg)])])


def cabin():
    head_top, head_bottom = cab(300, 165)[1], cab(300, 640 - 60)[1]
    scan = {"name": "Scan", "length": 3.6, "wrap": "Once", "curves": [
        {"path": "", "property": "localPositionY",
         "keys": [[0, head_top], [1.8, head_bottom], [3.6, head_top]]}]}
    seat = p.seat("StandPosition", (0, 0), size=(170, 150), position=(0, 0), child_position=(0, -40))
    seat.pos = cab(300, 672 - 118 / CABIN_SCALE)  # an adult's centre with feet on the plate
    seat.active = False
    return obj(
        "XrayCabin",
        pic("Body", "props/xray/cabin", (0, 0), cab_size(600, 720)),
        seat,
        pic("Skeleton", "props/xray/skeleton", cab(300, 390), cab_size(300, 460), enabled=False),
        obj("Head", pos=[0, head_top, 0], size=cab_size(260, 150), comps=[
            comp("Image", sprite="props/xray/head", raycastTarget=False),
            comp("Animation", clips=[scan], defaultClip="Scan", playAutomatically=False)]),
        # Over the head's resting place, so the card reads whole once the scan is done.
        pic("Result", "props/xray/result_warn", cab(300, 330), cab_size(220, 220), enabled=False),
        door("DoorL", 100, 2, mirrored=False),
        door("DoorR", 500, 1, mirrored=True),
        pos=[CABIN_POS[0], CABIN_POS[1], 0], size=cab_size(600, 720))


# ---- printer, desk and props -------------------------------------------------------------------

PRINTER_POS = (640, 5)
REPORT = (90, 110)


def report_prefab():
    """The printed report: a hand item whose shadow shows once it has landed somewhere."""
    paper = p.item("Report", "props/printer/report", REPORT[0], REPORT[1], (0, 0), item_type="hand")
    paper.children[0].comps[0]["enabled"] = False
    return paper


def printer():
    s = 0.55
    outlet_y = PRINTER_POS[1] + (140 - 208) * s
    return [
        pic("PrinterTable", "furniture/table_round", (640, -125), (200, 150)),
        # The reports hang from the outlet; drawn before the printer, they come out of it.
        obj("ReportMask", pos=[PRINTER_POS[0], outlet_y - REPORT[1] / 2 + 4, 0], size=[REPORT[0], REPORT[1]]),
        tappable("Printer", "props/printer/printer", PRINTER_POS, (340 * s, 280 * s), op("ReportBtnClicked")),
    ]


def digital_clock(name, pos, s):
    w, h = 300 * s, 170 * s
    font = 70 * s
    colour = "#8CF5C8"
    display = (0, (85 - 80) * s)
    return obj(name,
               text("Time", "0 0", display, (220 * s, 88 * s), font_size=font, color=colour),
               text("Separator", ":", (display[0], display[1] + 3 * s), (40 * s, 88 * s), font_size=font,
                    color=colour),
               pos=[pos[0], pos[1], 0], size=[w, h],
               comps=[comp("Image", sprite="props/digital_clock", raycastTarget=False)])


def desk():
    top = -5
    lamp = (130, 145)
    computer = (209, 187)
    phone = (135, 108)
    ring = {"name": "Ring", "length": 0.36, "wrap": "Loop", "curves": [
        {"path": "", "component": "Image", "field": "sprite",
         "keys": [{"time": 0, "value": "props/telephone/ring_1"},
                  {"time": 0.18, "value": "props/telephone/ring_2"}]}]}
    still = {"name": "Still", "length": 0.02, "wrap": "Once", "curves": [
        {"path": "", "component": "Image", "field": "sprite",
         "keys": [{"time": 0, "value": "props/telephone/still"}]}]}
    screen_frames = ["props/computer/screen_on", "props/computer/screen_1", "props/computer/screen_2",
                     "props/computer/screen_3"]
    return [
        obj("Desk", pos=[-502, -100, 0], size=[476, 218],
            comps=[comp("Image", sprite="furniture/desk", raycastTarget=False)]),
        tappable("Lamp", "props/lamp/desk_off", (-668, top + lamp[1] / 2), lamp, op("TableLampClicked"),
                 pic("Light", "props/lamp/desk_on", (0, 0), lamp)),
        tappable("Computer", "props/computer/body", (-492, top + computer[1] / 2), computer,
                 op("ComputerClicked"),
                 obj("Screen", size=list(computer), comps=[
                     comp("Image", sprite=screen_frames[0], raycastTarget=False),
                     comp("CustumSpriteAnimation", spriteAnimation=screen_frames, loop=True,
                          playAnimation=True, spriteSwitchSpeed=2.0)])),
        obj("Telephone", pos=[-345, top + phone[1] / 2, 0], size=list(phone),
            comps=[comp("Image", sprite="props/telephone/still"),
                   comp("Animation", clips=[ring, still], defaultClip="Ring", playAutomatically=False),
                   comp("Button", onClick=[op("TelephoneClicked")])]),
    ]


def water_button(name, colour, pos, click):
    jet = obj("Water", pos=[0, 30, 0], size=[20, 20], comps=[
        comp("ParticleSystem", sprite="props/blackboard/chalk_dot", playOnAwake=False, rate=70, lifetime=1.1,
             speed=4.4, speedJitter=0.15, direction=90, spread=10, size=0.2, endSize=0.12,
             startColor=colour, endColor=colour[:7] + "00", gravity=[0, -7], sortingOrder=5)])
    up = "props/water_button/%s_up" % name.lower().replace("button", "")
    return tappable(name, up, pos, (126, 112), click, jet)


# ---- the sandbox -------------------------------------------------------------------------------

def floor_items():
    I = p.item  # noqa: E741
    return [
        I("Stethoscope", "items/stethoscope", 90, 90, (-390, -330)),
        I("Thermometer", "items/thermometer", 40, 100, (-300, -250), item_type="hand", grab=(90, 100)),
        I("FirstAidKit", "items/FirstAidKit", 100, 80, (-40, -340), tag="Kit", item_type="hand"),
        I("Teddy", "items/teddy", 80, 96, (90, -330), item_type="hand"),
        I("PillBox", "items/pill_box", 90, 60, (330, -350)),
        I("JuiceCan", "items/JuiceCan", 56, 90, (430, -335), tag="EatAbleItem"),
        I("Apple", "items/apple", 70, 74, (540, -345), tag="EatAbleItem"),
        I("MaskSurgical", "items/mask_surgical", 70, 44, (675, -325), item_type="mask"),
        I("HeadMirror", "items/hat_head_mirror", 70, 40, (230, -360), item_type="hat"),
        lock(I("RaceCar", "items/toy_car", 100, 64, (-185, -355)), ITEMS, 50),
    ]


def strip_items():
    I = p.item  # noqa: E741
    eat = "EatAbleItem"
    return [I("BandageRoll", "items/bandage_roll", 80, 66, (0, 0), item_type="hand"),
            I("PlasterBox", "items/plaster_box", 90, 64, (0, 0)),
            I("MaskOxygen", "items/mask_oxygen", 56, 64, (0, 0), item_type="mask"),
            I("HatNurseCap", "items/hat_nurse_cap", 60, 36, (0, 0), item_type="hat"),
            lock_in_strip(I("BirthdayHat", "items/hat_party", 48, 64, (0, 0), item_type="hat"), STRIP, 150,
                 side=1),
            I("Book", "items/book", 90, 70, (0, 0), item_type="hand"),
            I("Balloon", "items/balloon", 60, 110, (0, 0), item_type="hand"),
            I("WaterBottle", "items/WaterBottle", 44, 100, (0, 0), tag=eat),
            I("Banana", "items/banana", 90, 60, (0, 0), tag=eat),
            lock_in_strip(I("IceCreamCone", "items/ice_cream", 64, 100, (0, 0), tag=eat), STRIP, 100,
                 side=-1),
            I("Cookie", "items/cookie", 70, 70, (0, 0), tag="NotRegenerate"),
            I("ToyDuck", "items/ToyDuck", 90, 76, (0, 0)),
            I("Ball", "items/ball", 70, 70, (0, 0)),
            p.glass("Glass_WaterDrink", (0, 0), liquid="water")]


PANEL_CHARACTERS = [
    ("Dad", "man_dad", "male", "sports_top"),
    ("Nurse", "woman_nurse", "female", "nurse_scrubs"),
    ("Girl", "child_girl_1", "child", "pyjamas"),
    ("Mum", "woman_mum", "female", "party_dress"),
]
CORNER_POS = (-640, 300)
PANEL_POS = (0, 170)  # where the panel shows, in canvas units


def in_room(character):
    for c in character.comps:
        if c["kind"] == "CharacterController":
            c["isPanel"] = False
    return character


def room_characters():
    doctor = p.character("Doctor", "man_doctor", "male", "doctor_coat", ITEMS + "/Doctor",
                         (470, -330 + p.ADULT[1] / 2))
    boy = p.character("Boy", "child_boy_1", "child", "patient_gown", ITEMS + "/Boy",
                      (-170, -300 + p.CHILD[1] / 2))
    return [in_room(doctor), in_room(boy)]


def character_grid():
    """The character panel the corner's characters button shows (under the corner, so its
    positions are relative to it)."""
    local = (PANEL_POS[0] - CORNER_POS[0], PANEL_POS[1] - CORNER_POS[1])
    board, slots = p.character_panel("Board", local, [None] * 6)
    placed = []
    for i, (slot, _sx, _surface) in enumerate(slots):
        if i < len(PANEL_CHARACTERS):
            name, person, kind, outfit = PANEL_CHARACTERS[i]
            h = p.ADULT[1] if kind != "child" else p.CHILD[1]
            path = "%s/%s/%s" % (GRID, slot.name, name)
            slot.add(p.character(name, person, kind, outfit, path, (0, h / 2 - 120)))
        placed.append(slot)
    return obj("CharacterGrid", board, *placed)


def corner():
    c = character_icon(CANVAS)
    c.children = [ch for ch in c.children if ch.name != "CharacterGrid"] + [character_grid()]
    return c


def controller():
    clocks = [CANVAS + "/ClockWall", CANVAS + "/ClockDesk"]
    return obj(CTL, comps=[comp(
        KIND,
        digitalClock=[c + "/Time" for c in clocks],
        seprater=[c + "/Separator" for c in clocks],
        doorR=CABIN + "/DoorR", doorL=CABIN + "/DoorL",
        tableLamp=CANVAS + "/Lamp/Light", tableLampOff=CANVAS + "/LampDark",
        computerScreen=CANVAS + "/Computer/Screen",
        red_water=CANVAS + "/RedButton/Water", green_water=CANVAS + "/GreenButton/Water",
        redBtn=CANVAS + "/RedButton", greenBtn=CANVAS + "/GreenButton",
        telePhone=CANVAS + "/Telephone",
        reportMask=CANVAS + "/ReportMask", reportPrefab="template:Report",
        machineHead=CABIN + "/Head", result=CABIN + "/Result", skelton=CABIN + "/Skeleton",
        machineCollider=CABIN + "/StandPosition")])


def build():
    limits, no_stand = p.floor_limits(lower_left=(-735, -395), upper_right=(735, -140), no_stand={})
    recliner = [p.picture("PatientChairPicture", "furniture/chair_plastic", 130, 160, (-190, -125)),
                # Named for the machine that tilts whoever sits on it back for a moment.
                p.seat("XrayMachine", (-190, -121))]
    items = obj("Items", *floor_items(), *room_characters(), size=[1500, 1000])
    strip = p.link_strip(p.item_strip("ItemStrip", strip_items()), STRIP)
    canvas = obj(
        CANVAS,
        obj("Backdrop", size=[1500, 1000], comps=[comp("Image", sprite="rooms/test_room", raycastTarget=False)]),
        obj("Floor", *limits),
        digital_clock("ClockWall", (CABIN_POS[0], 345), 0.6),
        digital_clock("ClockDesk", (-265, 300), 0.5),
        *desk(),
        *recliner,
        cabin(),
        *printer(),
        water_button("RedButton", "#FF6B6B", (-640, -325), op("RedButtonClicked")),
        water_button("GreenButton", "#3FD68F", (-505, -325), op("GreenButtonClicked")),
        # The room darkens while the lamp is off; taps go through it.
        obj("LampDark", size=[1500, 1000], comps=[comp("Image", sprite="ui/veil", color=[1, 1, 1, 0],
                                                       raycastTarget=False)]),
        items,
        strip,
        # Below the banner advert, which covers the top 90 units.
        coin_display(CANVAS, (425, 352)),
        button("HomeBtn", "ui/btn_home", (-660, 430), (120, 120),
               call(CANVAS + "/Home", "LoadingScreenActivate", "LoadScene", 2)),
        obj("Home", comps=[comp("LoadScene")]),
        rate_bird(CANVAS),
        corner(),
        offer(CANVAS),
        selection_panel(CANVAS),
        parental_gate(CANVAS),
        comps=[comp("Canvas", camera="Main Camera", renderMode="ScreenSpace")],
    )
    return ([p.camera(), canvas, controller(), p.drag_controller(ITEMS, STRIP),
             p.ground_limits(FLOOR, no_stand), p.audio_manager()],
            [report_prefab()])
