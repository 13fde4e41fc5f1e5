"""The nursery's sandbox: six characters waiting in the panel, chairs, a baby seat, a bath, a
bed, the weighing scale, a shelf, the fridge, a bin, toys, food and drinks on the floor and a
strip of extra items along the bottom. Coins buy cough syrup from the fridge and soup from the
strip. The nursery's own controller is added by its room."""
from frame_prefabs import lock, lock_in_strip
from scenegen import comp, obj

import nursery_room as room
import prefabs as p

SCENE = "4.Nursery"

CANVAS = "Canvas"
ITEMS = CANVAS + "/Items"
FLOOR = CANVAS + "/Floor"
STRIP = CANVAS + "/ItemStrip"


def floor_items():
    """Loose items resting on the floor band, each rule represented."""
    I = p.item  # noqa: E741
    eat = "EatAbleItem"
    row_back, row_front = -205, -335
    items = [
        I("ToyShake", "items/ToyShake", 60, 100, (-235, row_back + 10)),
        I("ToyDuck", "items/ToyDuck", 90, 76, (-40, row_front - 20)),
        I("ToyDrum", "items/ToyDrum", 90, 84, (600, row_front + 10)),
        I("ChipsBag", "items/ChipsBag", 72, 96, (-345, row_front), tag=eat),
        I("Towel", "items/Towel", 90, 70, (260, -350)),
        p.fish_food("FishFood", (-430, -338)),
        I("Basaki", "items/ball", 70, 70, (690, -345)),
        I("Apple", "items/apple", 70, 74, (-258, -345), tag=eat),
        I("Banana", "items/banana", 90, 60, (380, -340), tag=eat),
        I("Cookie", "items/cookie", 70, 70, (-150, -345), tag="NotRegenerate"),
        I("JuiceCan", "items/JuiceCan", 56, 90, (-600, -330), tag=eat),
        I("WaterBottle", "items/WaterBottle", 44, 100, (-665, -345), tag=eat),
        p.bowl("Bowl_Cereal", (480, -350)),
        p.glass("Glass_JuiceDrink", (560, -350)),
        I("Teddy", "items/teddy", 80, 96, (300, row_back + 8), item_type="hand"),
        I("Balloon", "items/balloon", 60, 110, (-700, row_back + 20), item_type="hand"),
        I("Flower", "items/flower", 60, 100, (-345, row_back + 10), item_type="hand"),
        I("FirstAidKit", "items/FirstAidKit", 100, 80, (540, row_back), tag="Kit", item_type="hand"),
        I("MaskSurgical", "items/mask_surgical", 70, 44, (150, -352), item_type="mask"),
        I("MaskOxygen", "items/mask_oxygen", 56, 64, (-530, -318), item_type="mask"),
        I("HatParty", "items/hat_party", 48, 64, (170, row_back), item_type="hat"),
        I("HatKnitted", "items/hat_knitted", 68, 54, (30, row_back - 5), item_type="hat"),
        I("Stethoscope", "items/stethoscope", 90, 90, (-460, row_back)),
        p.dress("DressPyjamas", "pyjamas", (50, -352)),
    ]
    p.link_dress_image(items[-1], ITEMS + "/DressPyjamas")
    return items


def shelf_items():
    I = p.item  # noqa: E741
    return [I("Book", "items/book", 90, 70, (-95, 2), item_type="hand"),
            I("ToyCar", "items/toy_car", 100, 64, (10, 2)),
            I("Thermometer", "items/thermometer", 40, 100, (100, 2))]


def fridge_items():
    I = p.item  # noqa: E741
    s = 0.75
    # The shelves stand closer than a finger: the top shelf's grab boxes reach up, the middle
    # one's down towards the syrup, and the left-hand items' out past the fridge's side.
    return [[I("MilkCup", "items/MilkCup", 64, 76, (-30, 76 * s / 2), tag="EatAbleItem", fridge=True, scale=[s, s, 1],
               grab=(139, 149), grab_offset=(-37, (149 - 76) / 2)),
             I("Cake", "items/cake", 90, 86, (30, 86 * s / 2), tag="EatAbleItem", fridge=True, scale=[s, s, 1],
               grab=(90, 149))],
            [I("IceCream", "items/ice_cream", 64, 100, (-25, 100 * s / 2), tag="EatAbleItem", fridge=True,
               scale=[s, s, 1], grab=(145, 153), grab_offset=(-41, -37)),
             I("SodaDrink", "items/SodaDrink", 60, 100, (30, 100 * s / 2), tag="EatAbleItem", fridge=True,
               scale=[s, s, 1], grab=(60, 153), grab_offset=(0, -37))],
            # Medicine kept cool, bought and put back here like the fridge's food.
            [lock(I("CoughSyrup", "items/medicine_bottle", 56, 86, (0, 86 * s / 2), fridge=True,
                    scale=[s, s, 1]),
                  CANVAS + "/FridgeSlot3", 100, max_y=42)]]  # the padlock clear of the shelf above


def strip_items():
    I = p.item  # noqa: E741
    eat = "EatAbleItem"
    return [I("Burger", "items/burger", 90, 76, (0, 0), tag=eat),
            I("PizzaSlice", "items/pizza_slice", 80, 86, (0, 0), tag=eat),
            I("Sandwich", "items/sandwich", 96, 70, (0, 0), tag=eat),
            I("Carrot", "items/carrot", 90, 60, (0, 0), tag=eat),
            I("ChipsBagBig", "items/ChipsBag", 72, 96, (0, 0), tag=eat),
            lock_in_strip(I("WarmSoup", "items/soup_bowl", 96, 66, (0, 0), tag=eat), STRIP, 50, side=1),
            I("HatNurseCap", "items/hat_nurse_cap", 60, 36, (0, 0), item_type="hat"),
            I("HeadMirror", "items/hat_head_mirror", 70, 40, (0, 0), item_type="hat"),
            I("ToyTrain", "items/toy_train_small", 110, 70, (0, 0)),
            I("Ball", "items/ball", 70, 70, (0, 0)),
            I("PillBox", "items/pill_box", 90, 60, (0, 0)),
            I("PlasterBox", "items/plaster_box", 90, 64, (0, 0)),
            I("BandageRoll", "items/bandage_roll", 80, 66, (0, 0), item_type="hand"),
            I("BirthdayCake", "items/cake", 90, 86, (0, 0), tag=eat),
            p.glass("Glass_WaterDrink", (0, 0), liquid="water")]


CHARACTERS = [
    ("Dad", "man_dad", "male", "sports_top"),
    ("Mum", "woman_mum", "female", "party_dress"),
    ("Doctor", "man_doctor", "male", "doctor_coat"),
    ("Nurse", "woman_nurse", "female", "nurse_scrubs"),
    ("Girl", "child_girl_1", "child", "pyjamas"),
    ("Boy", "child_boy_1", "child", "patient_gown"),
]


def build():
    board, slots = p.character_panel("CharacterPanel", (-390, 292), CHARACTERS)
    panel_slots = []
    for (slot, _sx, _surface), (name, person, kind, outfit) in zip(slots, CHARACTERS):
        h = p.ADULT[1] if kind != "child" else p.CHILD[1]
        path = "%s/%s/%s" % (CANVAS, slot.name, name)
        slot.add(p.character(name, person, kind, outfit, path, (0, h / 2 - 120)))
        panel_slots.append(slot)

    limits, no_stand = p.floor_limits(
        lower_left=(-735, -395), upper_right=(735, -140),
        no_stand={"NoStandFridge": ((-725, -250), (-505, 40)), "NoStandBath": ((-70, -420), (230, -250))})
    p.link_not_ground(limits, FLOOR)

    furniture = []
    furniture += p.fridge("Fridge", (-615, -30), fridge_items())
    furniture += p.chair("ChairLeft", (-440, -120))
    furniture += p.chair("ChairRight", (-300, -120))
    furniture.append(p.picture("BabySeatPicture", "furniture/baby_seat", 140, 220, (-150, -95)))
    furniture.append(p.seat("BabySitCollider", (-150, -100), size=(100, 60), child_position=(0, 30)))
    furniture.append(obj("WaitMachine",
                         p.seat("ScaleSeat", (0, 20), size=(120, 50), position=(0, 135), child_position=(0, 95)),
                         pos=[-470, -330, 0], size=[170, 90],
                         comps=[comp("Image", sprite="furniture/scale_floor", raycastTarget=False)]))
    furniture += p.bed("Bed", (400, -115))
    furniture += p.shelf("Shelf", (440, 150), shelf_items())
    furniture.append(p.picture("BathPicture", "furniture/bath_tub", 280, 170, (80, -325)))
    furniture.append(p.seat("BathCollider", (80, -300), size=(200, 70), child_position=(0, 35)))
    furniture.append(p.bin_("Bin", (680, -150)))

    scale = next(f for f in furniture if f.name == "WaitMachine")
    scale.children[:0] = room.scale_display()  # under the seat, so a weighed child stands in front
    walls, tap = room.wall_props(CANVAS)

    items = obj("Items", *floor_items(), size=[1500, 1000])
    strip = p.link_strip(p.item_strip("ItemStrip", strip_items()), STRIP)

    canvas = obj(
        CANVAS,
        obj("Backdrop", size=[1500, 1000], comps=[comp("Image", sprite="rooms/nursery", raycastTarget=False)]),
        *walls,
        obj("Floor", *limits),
        board,
        *panel_slots,
        *furniture,
        tap,
        items,
        strip,
        *room.corner_ui(CANVAS),
        comps=[comp("Canvas", camera="Main Camera", renderMode="ScreenSpace")],
    )
    return [p.camera(), canvas, p.drag_controller(ITEMS, STRIP), p.ground_limits(FLOOR, no_stand),
            p.audio_manager(),
            room.controller(CANVAS, CANVAS + "/WaitMachine/ScaleSeat", CANVAS + "/WaitMachine/Display/WeightText")], []
