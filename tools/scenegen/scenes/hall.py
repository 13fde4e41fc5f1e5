"""2.MainScene, the reception hall and hub of the game: the room carousel, the television that
starts the mini-game it shows, the wander machine with its item buttons, the tear-off calendar,
the entrance's sliding doors and the ward's swing door, the digital clock, the computer, the
announcement microphone and the kilogram scale, around the sandbox: characters in the room and
in the character panel, chairs, a shelf, a bin, floor items and the item strip. The coin display,
the video offer, the rate bird, the settings corner and the home button sit on top. Coins buy a
teddy on the counter and a drink and a hat in the strip."""
from frame_prefabs import coin_display, lock, lock_in_strip, offer, rate_bird, selection_panel
from scenegen import comp, obj
from scenes.loading import ads_fields
from scenes.shell_ui import (OUTLINE, button, call, fader, hit_pad, image, parental_gate,
                             settings_fold_clips, text)

import prefabs as p

SCENE = "2.MainScene"

CANVAS = "Canvas"
ITEMS = CANVAS + "/Items"
FLOOR = CANVAS + "/Floor"
STRIP = CANVAS + "/ItemStrip"
GRID = CANVAS + "/CharacterGrid"
HALL = "HallController"
DISPLAY_GREEN = "#7CFFB2"


def hall_call(op, arg=None):
    return call(HALL, op, "MainScene", arg)


# ---- wall ------------------------------------------------------------------------------------

ROOMS = [("Nursery", "ui/room_nursery"), ("Ward", "ui/room_ward"), ("Hall", "ui/room_hall"),
         ("Laboratory", "ui/room_laboratory"), ("TestRoom", "ui/room_testroom")]


# The arrows' touch pads keep a 5-unit gap to the play button.
ARROW_X = 120


def room_board(pos):
    """The room carousel: five pictures, only the hall's shown; the arrows step through them
    and the picture or the play button opens the room shown. The arrows sit in their own row
    beside the play button, clear of the picture, and the board around them opens nothing, so a
    press a little off an arrow never opens a room."""
    pictures = obj("Pictures", *[
        image(n, sprite, (0, 0), (200, 150), active=(n == "Hall")) for n, sprite in ROOMS],
        pos=[0, 45, 0], size=[200, 150],
        comps=[comp("Image", sprite="ui/veil", color=[1, 1, 1, 0]),
               comp("Button", onClick=[hall_call("LoadSelectedScene")])])
    return obj(
        "RoomBoard", pictures,
        button("BackBtn", "ui/btn_back", (-ARROW_X, -72), (84, 84),
               hall_call("SwitchSelectionImages", 0), children=[hit_pad()]),
        button("GoBtn", "ui/btn_play", (0, -72), (120, 120), hall_call("LoadSelectedScene")),
        button("NextBtn", "ui/btn_next", (ARROW_X, -72), (84, 84),
               hall_call("SwitchSelectionImages", 1), children=[hit_pad()]),
        pos=[pos[0], pos[1], 0], size=[290, 250],
        comps=[comp("Image", sprite="ui/panel_card", imageType="Sliced", border=[30, 30, 30, 30],
                    color="#E9DDFB")])


def television(pos, scale=0.65, pace=2.0):
    """The television: its screen cycles the six mini-game pictures; a tap starts the one shown."""
    frames = ["props/tv/%d" % i for i in range(1, 7)]
    screen = obj("Screen", size=[420, 340], comps=[
        comp("Image", sprite=frames[0], raycastTarget=False),
        comp("CustumSpriteAnimation", spriteAnimation=frames, loop=True, playAnimation=True,
             spriteSwitchSpeed=pace)])
    return obj("Television", screen, pos=[pos[0], pos[1], 0], size=[420, 340], scale=[scale, scale, 1],
               comps=[comp("Image", sprite="props/tv/body"),
                      comp("Button", onClick=[hall_call("TV_Clicked")])])


def calendar(pos, scale=0.6):
    """The tear-off calendar: the page's first child is the day; the copy torn off plays the
    page's clip (the torn picture flying down and fading)."""
    ink = [0.227, 0.247, 0.345]
    tear = {"name": "Tear", "length": 1.0, "wrap": "Once", "curves": [
        {"path": "", "component": "Image", "field": "sprite",
         "keys": [{"time": 0, "value": "props/calendar/page_torn"}]},
        {"path": "", "property": "localPosition", "keys": [[0, [0, 0]], [0.25, [30, 20]], [1.0, [150, -420]]]},
        {"path": "", "property": "localEuler", "keys": [[0, 0], [0.25, -12], [1.0, -50]]},
        {"path": "", "component": "Image", "field": "color",
         "keys": [{"time": 0.5, "value": [1, 1, 1, 1]}, {"time": 1.0, "value": [1, 1, 1, 0]}]},
        {"path": "Day", "component": "Text", "field": "color",
         "keys": [{"time": 0.5, "value": ink + [1]}, {"time": 1.0, "value": ink + [0]}]}]}
    day = obj("Day", pos=[0, -20, 0], size=[200, 130], comps=[
        comp("Text", text="1", fontSize=110, color=OUTLINE, raycastTarget=False)])
    page = obj("Page", day, pos=[0, -30, 0], size=[220, 220], comps=[
        comp("Image", sprite="props/calendar/page", raycastTarget=False),
        comp("Animation", clips=[tear], defaultClip="Tear", playAutomatically=False)])
    return obj("Calendar", page, pos=[pos[0], pos[1], 0], size=[260, 320], scale=[scale, scale, 1],
               comps=[comp("Image", sprite="props/calendar/body"),
                      comp("Button", onClick=[hall_call("CalanderPageClicked")])])


def digital_clock(pos, w=190):
    h = w * 170 / 300
    font = "DejaVuSansMono-Bold"
    return obj("DigitalClock",
               obj("Time", pos=[0, 2, 0], size=[w * 0.72, h * 0.5], comps=[
                   comp("Text", text="12 0", font=font, fontSize=40, color=DISPLAY_GREEN, raycastTarget=False)]),
               obj("Separator", pos=[0, 5, 0], size=[30, h * 0.5], comps=[
                   comp("Text", text=":", font=font, fontSize=40, color=DISPLAY_GREEN, raycastTarget=False)]),
               pos=[pos[0], pos[1], 0], size=[w, h],
               comps=[comp("Image", sprite="props/digital_clock", raycastTarget=False)])


def entrance_door(pos, w=220):
    """The entrance: a frame with two sliding panels, each squeezed towards its own edge (doors
    0 and 1); a tap on the opening slides both."""
    h = w * 640 / 440
    k = w / 440
    pw, ph = 200 * k, 600 * k
    y = h / 2 - 40 * k - ph / 2
    left = obj("LeftPanel", obj("Glass", pos=[pw / 2, 0, 0], size=[pw, ph], comps=[
        comp("Image", sprite="props/doors/sliding_left", raycastTarget=False)]),
        pos=[-w / 2 + 20 * k, y, 0], size=[4, ph])
    right = obj("RightPanel", obj("Glass", pos=[-pw / 2, 0, 0], size=[pw, ph], comps=[
        comp("Image", sprite="props/doors/sliding_right", raycastTarget=False)]),
        pos=[w / 2 - 20 * k, y, 0], size=[4, ph])
    opening = obj("Opening", pos=[0, y, 0], size=[2 * pw, ph], comps=[
        comp("Image", color="#FFFFFF00"),
        comp("Button", onClick=[hall_call("DoorClicked", 0), hall_call("DoorClicked", 1)])])
    return obj("EntranceDoor", left, right, opening, pos=[pos[0], pos[1], 0], size=[w, h],
               comps=[comp("Image", sprite="props/doors/frame", raycastTarget=False)])


def swing_door(pos, w=124):
    """The ward's door (door 2): it folds towards its hinge over the dark room behind it."""
    h = w * 620 / 260
    leaf = obj("Hinge", obj("Leaf", pos=[w / 2, 0, 0], size=[w, h], comps=[
        comp("Image", sprite="props/doors/swing", raycastTarget=False)]),
        pos=[-w / 2, 0, 0], size=[4, h])
    return obj("WardDoor", leaf, pos=[pos[0], pos[1], 0], size=[w + 8, h + 6],
               comps=[comp("Image", sprite="ui/panel_card", imageType="Sliced", border=[30, 30, 30, 30],
                           color="#5A5F7E"),
                      comp("Button", onClick=[hall_call("DoorClicked", 2)])])


# ---- counter ---------------------------------------------------------------------------------

def computer(pos, w=160):
    h = w * 340 / 380
    frames = ["props/computer/screen_%d" % i for i in (1, 2, 3)]
    return obj("Computer", obj("Screen", size=[w, h], comps=[
        comp("Image", enabled=False, sprite=frames[0], raycastTarget=False),
        comp("CustumSpriteAnimation", spriteAnimation=frames, loop=True, playAnimation=True,
             spriteSwitchSpeed=1.2)]),
        pos=[pos[0], pos[1], 0], size=[w, h],
        comps=[comp("Image", sprite="props/computer/body"),
               comp("Button", onClick=[hall_call("Computer_Clicked")])])


def microphone(pos, w=96):
    h = w * 380 / 300
    announce = {"name": "Announce", "length": 0.7, "wrap": "Loop", "curves": [
        {"path": "", "component": "Image", "field": "sprite",
         "keys": [{"time": 0, "value": "props/mic/wave_1"}, {"time": 0.35, "value": "props/mic/wave_2"}]}]}
    return obj("Microphone", obj("Waves", size=[w, h], comps=[
        comp("Image", enabled=False, sprite="props/mic/wave_1", raycastTarget=False),
        comp("Animation", clips=[announce], defaultClip="Announce", playAutomatically=False)]),
        hit_pad((max(w, 110), max(h, 110))),
        pos=[pos[0], pos[1], 0], size=[w, h],
        comps=[comp("Image", sprite="props/mic/stand"),
               comp("Button", onClick=[hall_call("Mic_Clicked")])])


# ---- wander machine --------------------------------------------------------------------------

MACHINE_ITEMS = [("MachineDuck", "items/ToyDuck", None, None),
                 ("MachineBall", "items/ball", None, None),
                 ("MachineTeddy", "items/teddy", None, "hand"),
                 ("MachineCookie", "items/cookie", "EatAbleItem", None)]


def machine_item(name, sprite, tag, item_type, pos, size=58):
    """An item button of the machine. It is an item in waiting: a copy of it, without the
    button, drops out of the chute and becomes a sandbox item once its collider is on. A clear
    pad gives the button a finger's touch area (the copy's takes no presses)."""
    hidden_shadow = obj("Shadow", tag="Shadow", pos=[0, -size / 2 + 4, 0], size=[size * 0.95, 18],
                        comps=[comp("Image", enabled=False, sprite="items/shadow", raycastTarget=False)])
    return obj(name, hidden_shadow, hit_pad(), tag=tag, pos=[pos[0], pos[1], 0], size=[size, size],
               comps=[comp("Image", sprite=sprite, preserveAspect=True),
                      comp("Button", onClick=[hall_call("WanderMachineItemClicked")]),
                      comp("BoxCollider", enabled=False, size=[size, size], isTrigger=True),
                      comp("Rigidbody", bodyType="Dynamic", gravityScale=0.0),
                      comp("GroundDetect", itemType=item_type)])


def wander_machine(pos, w=190):
    h = w * 700 / 440
    k = w / 440
    exit_y = (350 - 591) * k  # the chute, x 150-290, y 556-626 of the picture
    return obj("WanderMachine", obj("Exit", pos=[0, exit_y, 0], size=[10, 10]),
               pos=[pos[0], pos[1], 0], size=[w, h],
               comps=[comp("Image", sprite="props/wander_machine/machine", raycastTarget=False)])


def machine_menu(pos, step=115):
    """The machine's item buttons in a column, each in its ring; their touch pads 5 apart."""
    n = len(MACHINE_ITEMS)
    top = (n - 1) * step / 2
    parts = []
    for i, (name, sprite, tag, kind) in enumerate(MACHINE_ITEMS):
        y = top - i * step
        parts.append(image("Ring%d" % (i + 1), "props/wander_machine/button", (0, y - 3), (76, 81)))
        parts.append(machine_item(name, sprite, tag, kind, (0, y)))
    return obj("MachineMenu", *parts, pos=[pos[0], pos[1], 0], size=[96, n * step + 16],
               comps=[comp("Image", sprite="ui/panel_card", imageType="Sliced", border=[30, 30, 30, 30],
                           color="#F6D7FF", raycastTarget=False)])


# ---- scale -----------------------------------------------------------------------------------

def wait_machine(pos):
    """The kilogram scale: a seat under "WaitMachine" starts the weighing; the display on its
    post shows the count."""
    display = obj("Display",
                  image("Post", "ui/panel_card", (0, -60), (16, 90), color="#B8BCD0",
                        imageType="Sliced", border=[6, 6, 6, 6]),
                  image("Glass", "furniture/scale_display", (0, 0), (130, 66)),
                  obj("WeightText", size=[120, 50], comps=[
                      comp("Text", enabled=False, text="0 kg", fontSize=34, color=DISPLAY_GREEN,
                           raycastTarget=False)]),
                  pos=[150, 80, 0], size=[130, 66])
    return obj("WaitMachine",
               p.seat("ScaleSeat", (0, 20), size=(120, 50), position=(0, 115), child_position=(0, 78)),
               display,
               pos=[pos[0], pos[1], 0], size=[170, 90],
               comps=[comp("Image", sprite="furniture/scale_floor", raycastTarget=False)])


# ---- sandbox ---------------------------------------------------------------------------------

def floor_items():
    I = p.item  # noqa: E741
    eat = "EatAbleItem"
    return [
        I("ToyDuck", "items/ToyDuck", 90, 76, (-620, -330)),
        I("Balloon", "items/balloon", 60, 110, (-690, -240), item_type="hand"),
        I("ChipsBag", "items/ChipsBag", 72, 96, (-520, -330), tag=eat),
        I("Apple", "items/apple", 70, 74, (-68, -350), tag=eat),
        I("JuiceCan", "items/JuiceCan", 56, 90, (48, -345), tag=eat),
        I("Flower", "items/flower", 60, 100, (-185, -345), item_type="hand"),
        # Clear of the touch pads of the machine's buttons above.
        I("FirstAidKit", "items/FirstAidKit", 100, 80, (320, -340), tag="Kit", item_type="hand"),
        I("Stethoscope", "items/stethoscope", 90, 90, (445, -335)),
        I("HatNurseCap", "items/hat_nurse_cap", 60, 36, (565, -330), item_type="hat"),
        I("MaskSurgical", "items/mask_surgical", 70, 44, (690, -330), item_type="mask"),
        I("WaterBottle", "items/WaterBottle", 44, 100, (165, -345), tag=eat),
        p.dress("DressNurse", "nurse_scrubs", (-400, -345)),
    ]


def shelf_items():
    I = p.item  # noqa: E741
    return [I("Book", "items/book", 90, 70, (-95, 2), item_type="hand"),
            I("MedicineBottle", "items/medicine_bottle", 50, 90, (0, 2)),
            I("Thermometer", "items/thermometer", 40, 100, (90, 2))]


def counter_items():
    """Bought things for the waiting room: a teddy sits on the reception counter's top."""
    return [lock(p.item("TeddyBear", "items/teddy", 80, 96, (170, 76), item_type="hand"), ITEMS, 50)]


def strip_items():
    I = p.item  # noqa: E741
    eat = "EatAbleItem"
    return [I("Burger", "items/burger", 90, 76, (0, 0), tag=eat),
            I("PizzaSlice", "items/pizza_slice", 80, 86, (0, 0), tag=eat),
            I("Banana", "items/banana", 90, 60, (0, 0), tag=eat),
            I("IceCream", "items/ice_cream", 64, 100, (0, 0), tag=eat),
            I("MilkCup", "items/MilkCup", 64, 76, (0, 0), tag=eat),
            lock_in_strip(I("FizzyDrink", "items/SodaDrink", 60, 100, (0, 0), tag=eat), STRIP, 100, side=1),
            I("HatParty", "items/hat_party", 48, 64, (0, 0), item_type="hat"),
            I("HeadMirror", "items/hat_head_mirror", 70, 40, (0, 0), item_type="hat"),
            lock_in_strip(I("WoollyHat", "items/hat_knitted", 68, 54, (0, 0), item_type="hat"), STRIP, 150,
                 side=-1),
            I("MaskOxygen", "items/mask_oxygen", 56, 64, (0, 0), item_type="mask"),
            I("ToyCar", "items/toy_car", 100, 64, (0, 0)),
            I("ToyDrum", "items/ToyDrum", 90, 84, (0, 0)),
            I("PillBox", "items/pill_box", 90, 60, (0, 0)),
            I("PlasterBox", "items/plaster_box", 90, 64, (0, 0)),
            I("BandageRoll", "items/bandage_roll", 80, 66, (0, 0), item_type="hand"),
            p.glass("Glass_JuiceDrink", (0, 0))]


PANEL = [
    ("Dad", "man_dad", "male", "sports_top"),
    ("Mum", "woman_mum", "female", "party_dress"),
    ("Doctor", "man_doctor", "male", "doctor_coat"),
    ("Granny", "woman_granny", "female", "party_dress"),
    ("Girl", "child_girl_2", "child", "pyjamas"),
    ("Boy", "child_boy_2", "child", "patient_gown"),
]

IN_ROOM = [
    ("Nurse", "woman_nurse", "female", "nurse_scrubs", (100, -215)),
    ("Grandpa", "man_grandpa", "male", "sports_top", (-260, -230)),
    ("Kid", "child_boy_1", "child", "patient_gown", (220, -265)),
]


def character_grid(pos):
    """The character panel, shown and hidden by the settings corner's characters button."""
    board, slots = p.character_panel("Board", pos, PANEL)
    filled = []
    for (slot, _sx, _surface), (name, person, kind, outfit) in zip(slots, PANEL):
        h = p.ADULT[1] if kind != "child" else p.CHILD[1]
        path = "%s/%s/%s" % (GRID, slot.name, name)
        slot.add(p.character(name, person, kind, outfit, path, (0, h / 2 - 120)))
        filled.append(slot)
    return obj("CharacterGrid", board, *filled)


def character_icon(at, pos):
    """The settings corner: a gear whose fold brings out the music and effects toggles, and the
    button that shows the character panel."""
    here = at + "/SettingsCorner"
    fold = obj(
        "Fold",
        button("SoundBtn", "ui/sound_on", (0, -125), (110, 110),
               call(here, "SoundBtnClicked", "CharacterIcon")),
        button("MusicBtn", "ui/music_on", (0, -245), (110, 110),
               call(here, "MusicBtnClicked", "CharacterIcon")),
        scale=[0, 1, 1])
    clips = settings_fold_clips()
    return obj(
        "SettingsCorner", fold,
        button("SettingBtn", "ui/btn_settings", (0, 0), (120, 120),
               call(here, "SettingBtnClicked", "CharacterIcon")),
        # At the right under the coins, as in the other rooms: beside the gear it ran under the
        # television's corner.
        button("CharactersBtn", "ui/btn_characters", (1250, -115), (110, 110),
               call(here, "IconClicked", "CharacterIcon")),
        pos=[pos[0], pos[1], 0],
        comps=[comp("Animation", playAutomatically=False, clips=clips),
               comp("CharacterIcon", characterGrid=GRID, setting=here,
                    soundBtn=here + "/Fold/SoundBtn", musicBtn=here + "/Fold/MusicBtn",
                    soundOn="ui/sound_on", soundOff="ui/sound_off", musicOn="ui/music_on",
                    musicOff="ui/music_off")])


def hall_controller():
    return obj(HALL, pos=[0, 0, 0], comps=[
        comp("LoadScene"),
        comp("MainScene",
             sceneImages=["%s/RoomBoard/Pictures/%s" % (CANVAS, n) for n, _ in ROOMS],
             digitalClock=CANVAS + "/DigitalClock/Time",
             seprater=CANVAS + "/DigitalClock/Separator",
             machineExitPosint=CANVAS + "/WanderMachine/Exit",
             tvImage=CANVAS + "/Television/Screen",
             computerImage=CANVAS + "/Computer/Screen",
             micAnimation=CANVAS + "/Microphone/Waves",
             calanderPaper=CANVAS + "/Calendar/Page",
             doors=[CANVAS + "/EntranceDoor/LeftPanel", CANVAS + "/EntranceDoor/RightPanel",
                    CANVAS + "/WardDoor/Hinge"],
             weightMachineText=CANVAS + "/WaitMachine/Display/WeightText",
             weightMachineCollider=CANVAS + "/WaitMachine/ScaleSeat")])


def build():
    limits, no_stand = p.floor_limits(
        lower_left=(-735, -395), upper_right=(735, -140),
        no_stand={"NoStandMachine": ((370, -260), (580, -130))})
    p.link_not_ground(limits, FLOOR)

    wall = [
        p.picture("Sign", "props/reception_sign", 250, 131, (0, 335)),
        digital_clock((-330, 432)),
        television((-330, 250)),
        room_board((272, 262)),
        calendar((525, 200), scale=0.55),  # clear of the board's next arrow and the ward door
        entrance_door((-640, 30)),
        swing_door((678, 20)),
        p.picture("Plant", "props/wall_plant", 110, 150, (-150, 420)),
    ]
    wall += p.shelf("Shelf", (-345, 15), shelf_items())  # its items' touch clear of the television

    floor = []
    floor += p.chair("ChairLeft", (-475, -178), sprite="furniture/chair_plastic")
    floor += p.chair("ChairRight", (-345, -178), sprite="furniture/chair_plastic")
    floor += [
        p.picture("Counter", "props/reception_counter", 480, 202, (0, -40)),
        computer((-130, 101)),
        microphone((30, 92)),
        wander_machine((475, -100)),
        machine_menu((335, -100)),
        p.bin_("Bin", (630, -225)),
        wait_machine((-150, -300)),
    ]

    in_room = [p.character(n, person, kind, outfit, "%s/%s" % (ITEMS, n), pos, in_panel=False)
               for n, person, kind, outfit, pos in IN_ROOM]
    items = obj("Items", *floor_items(), *in_room, *counter_items(), size=[1500, 1000])
    p.link_dress_image(items.children[len(floor_items()) - 1], ITEMS + "/DressNurse")
    strip = p.link_strip(p.item_strip("ItemStrip", strip_items()), STRIP)

    ui = [
        # Out of the banner advert's strip (the top 90 units), which takes the touches on it.
        button("HomeBtn", "ui/btn_home", (-690, 345), (120, 120),
               call(HALL, "LoadingScreenActivate", "LoadScene", 1)),
        character_icon(CANVAS, (-560, 345)),
        # Below the banner advert, which covers the top 90 units.
        coin_display(CANVAS, (585, 355)),
        rate_bird(CANVAS),
        offer(CANVAS),
        selection_panel(CANVAS),
        parental_gate(CANVAS),
    ]

    canvas = obj(
        CANVAS,
        obj("Backdrop", size=[1500, 1000], comps=[comp("Image", sprite="rooms/hall", raycastTarget=False)]),
        obj("Floor", *limits),
        *wall,
        *floor,
        character_grid((0, 280)),
        items,
        strip,
        *ui,
        comps=[comp("Canvas", camera="Main Camera", renderMode="ScreenSpace")],
    )
    ads = obj("MobAdsNetwork", comps=[comp("MobAdsNetwork", **ads_fields())])
    return [p.audio_manager(), ads, p.camera(), canvas,
            p.drag_controller(ITEMS, STRIP), p.ground_limits(FLOOR, no_stand), hall_controller(),
            fader()], []
