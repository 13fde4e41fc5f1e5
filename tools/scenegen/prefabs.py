"""Builders for the sandbox rooms' furnishings: draggable items, characters with their holders,
seats, beds, shelves, a fridge with slots, bins, the character panel, the item strip, the
room's floor limits, the camera and canvas, and the audio manager.

Every position and size is in canvas units (100 to a world unit) relative to the parent, with
the y axis up; sprite sizes follow the viewBoxes listed in assets/sprites/*/README.md.
Builders take the path of the objects they refer to (the drag controller, a character) so that
a room can place them anywhere.
"""
import json
import os

from scenegen import comp, obj

IGNORE_RAYCAST = 2  # fixtures the pick-up ray passes through

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


# ---- items ----------------------------------------------------------------------------------

def shadow(w, h):
    """The first child of a resting item: a soft ellipse under its bottom edge."""
    return obj("Shadow", tag="Shadow", pos=[0, -h / 2 + 4, 0], size=[w * 0.95, max(18, w * 0.28)],
               comps=[comp("Image", sprite="items/shadow", raycastTarget=False)])


def item(name, sprite, w, h, pos, tag=None, item_type=None, fridge=False, scale=None,
         with_shadow=True, first_child=None, extra_children=(), own_image=False, comps=(), grab=None,
         grab_offset=None):
    """A draggable item: a collider trigger on a resting body, GroundDetect and its picture.

    The picture is a child after the shadow so that the shadow draws beneath it; items whose
    children are their contents (bowls, glasses) carry the picture themselves (own_image)."""
    children = []
    if first_child is not None:
        children.append(first_child)
    elif with_shadow and not own_image:
        children.append(shadow(w, h))
    if not own_image:
        children.append(obj("Picture", size=[w, h], comps=[comp("Image", sprite=sprite, raycastTarget=False)]))
    children.extend(extra_children)
    components = []
    if own_image:
        components.append(comp("Image", sprite=sprite, raycastTarget=False))
    components += [
        comp("BoxCollider", size=list(grab or (w, h)), isTrigger=True,
             offset=list(grab_offset) if grab_offset else
             [0, (grab[1] - h) / 2] if grab and grab[1] != h else None),
        comp("Rigidbody", bodyType="Dynamic", gravityScale=0.0),
        comp("GroundDetect", itemType=item_type, isFridgeItem=fridge or None),
    ]
    components += list(comps)
    return obj(name, *children, tag=tag, pos=[pos[0], pos[1], 0], size=[w, h], scale=scale, comps=components)


def fish_food(name, pos):
    """Fish food: its first child is the sprinkle of flakes played while it is held."""
    flakes = obj("Flakes", pos=[0, 40, 0], size=[20, 20],
                 comps=[comp("ParticleSystem", playOnAwake=False, rate=28, lifetime=0.9, speed=1.2,
                             direction=-90, spread=25, size=0.06, gravity=[0, -3],
                             startColor="#B07A45", endColor="#D9A06600", sortingOrder=5)])
    return item(name, "items/FishFood", 60, 84, pos, first_child=flakes)


def bowl(name, pos, tag="EatAbleItem"):
    """A bowl: the base picture with its contents as children (all but the last hide when it
    comes back from the bin)."""
    contents = [obj("Soup", size=[100, 70], comps=[comp("Image", sprite="items/bowl_soup", raycastTarget=False)]),
                obj("Cereal", size=[100, 70], comps=[comp("Image", sprite="items/bowl_cereal", raycastTarget=False)])]
    return item(name, "items/Bowl_white", 100, 70, pos, tag=tag, own_image=True, extra_children=contents)


def glass(name, pos, liquid="juice", tag="EatAbleItem", fill=0.8, grab=None):
    """A glass: the clear base with its liquid as a child filled from the bottom."""
    drink = obj("Liquid", size=[60, 90],
                comps=[comp("Image", sprite="items/glass_liquid_" + liquid, raycastTarget=False, imageType="Filled",
                            fillMethod="Vertical", fillOrigin=0, fillAmount=fill)])
    return item(name, "items/Glass_clear", 60, 90, pos, tag=tag, own_image=True, extra_children=[drink],
                grab=grab)


def dress(name, outfit, pos, adult=True):
    """A folded dress lying in the room; dropped onto a character it swaps with the worn one."""
    worn = "outfits/%s_worn_%s" % (outfit, "adult" if adult else "child")
    return obj(name, shadow(110, 80), obj("Folded", size=[110, 80], comps=[
        comp("Image", sprite="outfits/%s_folded" % outfit, raycastTarget=False)]),
        pos=[pos[0], pos[1], 0], size=[110, 80],
        comps=[comp("BoxCollider", size=[110, 80], isTrigger=True),
               comp("Rigidbody", bodyType="Dynamic", gravityScale=0.0),
               comp("GroundDetect"),
               comp("DressController", dressFolding=None, completeDress=worn,
                    dressFoldingSprite="outfits/%s_folded" % outfit)])


def link_dress_image(dress_obj, path):
    """Points a dress's DressController at its folded picture (needs the dress's own path)."""
    for c in dress_obj.comps:
        if c["kind"] == "DressController":
            c["dressFolding"] = path + "/Folded"
    return dress_obj


# ---- characters -----------------------------------------------------------------------------

ADULT = (72, 235)
CHILD = (60, 150)


def _clips():
    legs = lambda stand: [  # noqa: E731
        {"path": "Body/LegsStand", "property": "active", "keys": [[0, stand]]},
        {"path": "Body/LegsSit", "property": "active", "keys": [[0, not stand]]},
    ]
    upright = {"path": "Body", "property": "localEuler", "keys": [[0, [0, 0, 0]]]}
    no_dream = {"path": "Dream", "property": "active", "keys": [[0, False]]}
    return [
        {"name": "Idle", "length": 0.05, "wrap": "Once", "curves": legs(True) + [upright, no_dream]},
        {"name": "Sit", "length": 0.05, "wrap": "Once", "curves": legs(False) + [upright, no_dream]},
        {"name": "Sleep", "length": 0.4, "wrap": "Once",
         "curves": legs(True) + [no_dream, {"path": "Body", "property": "localEuler",
                                           "keys": [[0, [0, 0, 0]], [0.4, [0, 0, 90]]]}],
         "events": [{"time": 0.4, "op": "PlayDreamAnimation"}]},
        {"name": "Dreaming", "length": 2.0, "wrap": "Loop",
         "curves": [{"path": "Body", "property": "localEuler", "keys": [[0, [0, 0, 90]]]},
                    {"path": "Dream", "property": "active", "keys": [[0, True]]},
                    {"path": "Dream", "property": "localPosition",
                     "keys": [[0, [40, 60]], [1.0, [48, 76]], [2.0, [40, 60]]]}]},
    ]


def character(name, person, kind, outfit, path, pos, in_panel=True):
    """A character from the people layers: Body (legs, upper, outfit, closed eyes last), then
    its holders and the dream bubble. `path` is the character's own path in the scene. One that
    starts standing in the room (not `in_panel`) reacts, and its holders take things, at once."""
    adult = kind != "child"
    w, h = ADULT if adult else CHILD
    worn = "outfits/%s_worn_%s" % (outfit, "adult" if adult else "child")
    layer = lambda n, sprite, **kw: obj(n, size=[w, h], comps=[  # noqa: E731
        comp("Image", sprite=sprite, raycastTarget=False, **kw)])
    body = obj("Body",
               layer("LegsStand", "people/%s_legs_stand" % person),
               obj("LegsSit", size=[w, h], active=False, comps=[
                   comp("Image", sprite="people/%s_legs_sit" % person, raycastTarget=False)]),
               layer("Upper", "people/%s_upper" % person),
               layer("Outfit", worn),
               obj("Eyes", size=[w, h], comps=[comp("Image", sprite="people/%s_eyes_closed" % person,
                                                    raycastTarget=False)]),
               size=[w, h])
    # Landmarks from the people README, halved into the rectangle, centre origin.
    if adult:
        mouth, hand, hair = (0, 57), (27, -25), (0, 128)
    else:
        mouth, hand, hair = (0, 31), (22, -18), (0, 85)

    def holder(n, kind_, p, size):
        return obj(n, pos=[p[0], p[1], 0], size=size,
                   comps=[comp("BoxCollider", size=size, isTrigger=True),
                          comp("ItemPickController", pickHolderType=kind_, myParentCharcter=path)])

    dream = obj("Dream", pos=[40, 60, 0], size=[70, 60], active=False,
                comps=[comp("Image", sprite="props/fx/zzz", raycastTarget=False)])
    return obj(name, body,
               holder("Hand", "hand", hand, [44, 44]),
               holder("Mask", "mask", (mouth[0], mouth[1] + 4), [48, 34]),
               holder("Hat", "hat", hair, [56, 40]),
               holder("Mouth", "mouth", mouth, [30, 24]),
               dream,
               tag="Player", pos=[pos[0], pos[1], 0], size=[w, h],
               comps=[comp("BoxCollider", size=[w, h], isTrigger=True),
                      comp("Rigidbody", bodyType="Dynamic", gravityScale=0.0),
                      comp("GroundDetect", characterCheck=True),
                      comp("CharacterController", character=kind, eye=path + "/Body/Eyes",
                           isPanel=None if in_panel else False,
                           idleAnimName="Idle", idleToSitAnimName="Sit", sleepingAnimName="Sleep",
                           clothInfo={"folding": "outfits/%s_folded" % outfit, "wearDress": path + "/Body/Outfit"}),
                      comp("Animation", clips=_clips(), defaultClip="Idle", playAutomatically=True)])


# ---- furniture ------------------------------------------------------------------------------

def picture(name, sprite, w, h, pos, **kw):
    return obj(name, pos=[pos[0], pos[1], 0], size=[w, h],
               comps=[comp("Image", sprite=sprite, raycastTarget=False)], **kw)


def seat(name, pos, size=(110, 60), position=(0, 32), scale=(1, 1), child_position=(0, 23)):
    """A seat's trigger tagged "Chair"; a seated character becomes its child."""
    return obj(name, tag="Chair", layer=IGNORE_RAYCAST, pos=[pos[0], pos[1], 0], size=list(size),
               comps=[comp("BoxCollider", size=list(size), isTrigger=True),
                      comp("ChairColliderController", _position=list(position), _scale=list(scale),
                           _childScale=[1, 1], _childPosition=list(child_position))])


def chair(name, pos, sprite="furniture/chair_wood"):
    """A wooden chair picture with its seat (the seat surface is the picture's middle)."""
    return [picture(name + "Picture", sprite, 130, 160, pos), seat(name, (pos[0], pos[1] + 4))]


def bed(name, pos):
    """A bed picture with its trigger tagged "Bed" over the mattress."""
    return [picture(name + "Picture", "furniture/bed_hospital", 380, 190, pos),
            obj(name, tag="Bed", layer=IGNORE_RAYCAST, pos=[pos[0], pos[1] + 20, 0], size=[330, 80],
                comps=[comp("BoxCollider", size=[330, 80], isTrigger=True)])]


def shelf(name, pos, items=()):
    """A wall shelf. The solid collider's object sits where resting items' centres go; its box
    is the board's top, 42 below."""
    board = picture(name + "Picture", "furniture/shelf", 300, 70, pos)
    top = obj(name, *items, layer=IGNORE_RAYCAST, pos=[pos[0], pos[1] + 23 + 42, 0], size=[290, 16],
              comps=[comp("BoxCollider", size=[290, 16], offset=[0, -50]),
                     comp("ShelfColliderController")])
    return [board, top]


FRIDGE_SLOTS = (92, 160, 228)  # glass shelf tops in the fridge body's viewBox


def fridge(name, pos, slot_items=((), (), ())):
    """The open fridge with its three glass slots; each slot's items are its children."""
    cx, cy = pos
    parts = [picture(name + "Body", "furniture/fridge_body", 190, 340, pos)]
    for i, top in enumerate(FRIDGE_SLOTS):
        y = cy + 170 - top
        parts.append(obj("%sSlot%d" % (name, i + 1), *slot_items[i], layer=IGNORE_RAYCAST, pos=[cx, y, 0],
                         size=[134, 10], comps=[comp("BoxCollider", size=[134, 10], offset=[0, -5]),
                                                comp("FridgeColliderController")]))
    parts.append(picture(name + "Door", "furniture/fridge_door_open", 70, 344, (cx + 125, cy)))
    return parts


def bin_(name, pos, clip="itemdrop1"):
    """A pedal bin: its trigger, the sound of something going in, and the spot binned objects
    jump to (its first child)."""
    return obj(name, obj("JumpPoint", pos=[0, 30, 0], size=[10, 10]),
               layer=IGNORE_RAYCAST, pos=[pos[0], pos[1], 0], size=[120, 146],
               comps=[comp("Image", sprite="furniture/bin_pedal", raycastTarget=False),
                      comp("BoxCollider", size=[100, 120], isTrigger=True),
                      comp("BinColliderHandler"),
                      comp("AudioSource", clip=clip, volume=0.8, playOnAwake=False)])


def character_panel(name, pos, characters):
    """The board of six slots (tagged "GridCollider") in which characters wait; `characters`
    lists up to six (builder, is_adult) pairs, each called with its slot's path and position."""
    x0, y0 = pos[0] - 330, pos[1] + 150  # the panel's top-left corner
    slots = []
    for i in range(6):
        sx, surface = x0 + 55 + 110 * i, y0 - 248  # a finger's 110 apart, as the picture
        slot = obj("Slot%d" % (i + 1), tag="GridCollider", pos=[sx, surface + 120, 0], size=[90, 250],
                   comps=[comp("BoxCollider", size=[90, 250], isTrigger=True)])
        slots.append((slot, sx, surface))
    board = picture(name, "furniture/character_panel", 660, 300, pos)
    return board, slots


def floor_limits(lower_left, upper_right, no_stand):
    """The floor band corners and the areas where characters cannot stand (NotGround), each a
    pair of corner markers."""
    parts = [obj("LowerLeft", pos=[lower_left[0], lower_left[1], 0], size=[10, 10]),
             obj("UpperRight", pos=[upper_right[0], upper_right[1], 0], size=[10, 10])]
    names = []
    for n, (lo, up) in no_stand.items():
        parts.append(obj(n, obj("Lower", pos=[lo[0], lo[1], 0], size=[10, 10]),
                         obj("Upper", pos=[up[0], up[1], 0], size=[10, 10]),
                         comps=[comp("NotGround", upperBound=None, lowerBound=None)]))
        names.append(n)
    return parts, names


def link_not_ground(parts, floor_path):
    for p in parts:
        for c in p.comps:
            if c["kind"] == "NotGround":
                c["upperBound"] = "%s/%s/Upper" % (floor_path, p.name)
                c["lowerBound"] = "%s/%s/Lower" % (floor_path, p.name)
    return parts


STRIP_HEIGHT = 110


def item_strip(name, items, y=-445, height=STRIP_HEIGHT):
    """The horizontal strip of extra items at the bottom of the room."""
    step = 125
    content_w = max(1500, step * len(items) + 60)
    placed = []
    for i, it in enumerate(items):
        it.pos = [-content_w / 2 + 70 + step * i, 0, 0]
        placed.append(it)
    content = obj("Content", *placed, pos=[(content_w - 1500) / 2, 0, 0], size=[content_w, height])
    return obj(name, content, pos=[0, y, 0], size=[1500, height],
               comps=[comp("Image", color="#FFFFFF8C", raycastTarget=False),
                      comp("ScrollView", content=None, horizontal=True)])


def link_strip(strip, path):
    for c in strip.comps:
        if c["kind"] == "ScrollView":
            c["content"] = path + "/Content"
    return strip


# ---- room frame -----------------------------------------------------------------------------

def camera():
    return obj("Main Camera", tag="MainCamera", pos=[0, 0, -10],
               comps=[comp("Camera", orthographicSize=5, background="#FDE2EC")])


def audio_manager():
    """The audio manager with every sound of assets/sounds/manifest.json (the music first)."""
    with open(os.path.join(ROOT, "assets", "sounds", "manifest.json"), encoding="utf-8") as f:
        manifest = json.load(f)

    def record(entry, play_on_awake=False):
        return {"name": entry["name"], "clip": os.path.splitext(entry["file"])[0],
                "volum": entry.get("volume", 1.0), "loop": bool(entry.get("loop", False)),
                "playOnAwake": bool(entry.get("playOnAwake", play_on_awake))}

    sounds = [record(manifest["music"])] + [record(s) for s in manifest["sounds"]]
    return obj("AudioManager", comps=[comp("AudioManager", sounds=sounds, isSoundMute=False)])


def drag_controller(item_parent, scroll):
    return obj("DragAndDrop", comps=[comp("DragAndDropZubrik", ItemParent=item_parent, CurrentScroll=scroll)])


def ground_limits(floor_path, not_ground_names):
    return obj("GroundLimits", comps=[comp("GroundLimits", upperRight=floor_path + "/UpperRight",
                                           lowerLeft=floor_path + "/LowerLeft",
                                           notInGround=["%s/%s" % (floor_path, n) for n in not_ground_names])])
