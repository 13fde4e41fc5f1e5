"""Scene builders for the mini-game panel, the coin economy and the stand-in mini-games.

Every builder takes `at`, the path of the object it is placed under ("Canvas", "Canvas/UI"),
because scene references are paths from the scene root. Positions and sizes are canvas units
of a room canvas (1500 x 1000, origin at the centre).

    from frame_prefabs import coin_display, lockable_item, offer, rate_bird, selection_panel

    ui = canvas(backdrop, coin_display("Canvas", (-560, 400)), offer("Canvas"),
                rate_bird("Canvas"), selection_panel("Canvas"))

- selection_panel(at): the carousel of the six games (`MiniGameSelection`), closed. Its root is
  "MiniGamePanel"; the component sits on "MiniGamePanel/Panel". Open it with
  call(at + "/RewardedOffer", "OpenMiniGameSelection", "RewardedVideoScript") or
  call(at + "/MiniGamePanel/Panel", "ActivatePanel", "MiniGameSelection").
- coin_display(at, pos): the balance with its flourish text (`CoinSystem`), named "CoinDisplay".
- offer(at, panel=...): the drifting video button and every popup of the coin economy
  (`RewardedVideoScript` on "RewardedOffer"), plus the star burst of an unlocked item. Place
  it after the room's items so its popups and its star burst draw over them, and the panel
  after it.
- lock(item, at, price): puts a sandbox item built by prefabs.item (or its kin) behind a lock
  with its price (`UnlockingItems`); lock_in_strip(item, strip, price) does it for an item of
  the item strip; lockable_item(at, name, sprite, pos, size, price, ...) builds the item and
  locks it. The stored key is the item's name: unique in the whole game.
- rate_bird(at): the flying rate bird (`MoveLeft`), named "RateBird".
- win_panel(home, retry), canvas_confetti(): a game's win panel and its three win effects,
  for a game canvas (the confetti go last in it); fail_popup(home, retry) the fail panel;
  falling_confetti(x, y) the win effects seen by an effects camera over the panels.
- demo_hand(keys, length), tap_keys(x, y): an intro panel's moving hand showing the first move.
- cheer_player(): the cheers of a game that plays them through `SoundManager`.
- tap_shield(x): the hit area and its camera keeping a game's taps from the host's UI.
- stand_in_game(scene): a whole stand-in mini-game scene: objects for build().
"""
import prefabs
from scenegen import comp, obj
from scenes.shell_ui import (OUTLINE, TOUCH, button, call, clip_ref, hit_pad, image, read_json, said,
                             text, veil)

# Game number, scene name, carousel icon.
GAMES = [
    (1, "BurgerGame", "ui/game_burger"),
    (2, "AvoidBomb", "ui/game_bombs"),
    (3, "ColorMatch", "ui/game_colours"),
    (4, "FindDiference", "ui/game_difference"),
    (5, "Match With Drag", "ui/game_lines"),
    (6, "MatchCard", "ui/game_cards"),
]

# The carousel's look by slot, as the panel applies it after each turn.
SLOT_SIBLING = [1, 2, 5, 4, 3, 0]
SLOT_SCALE = [1.0, 1.2, 1.5, 1.2, 1.0, 1.0]
# Slot anchors; slot 5 hides behind the centre icon.
SLOT_POS = [(-470, -10), (-250, -10), (0, 0), (250, -10), (470, -10), (0, 0)]
FRAME_BORDER = [44, 44, 44, 44]

SELECTION = "MiniGameSelection"
OFFER = "RewardedVideoScript"


def popup_frame(name, colour, size, *children, pos=(0, 0)):
    return image(name, "ui/popup_frame_" + colour, pos, size, *children, imageType="Sliced",
                 border=FRAME_BORDER, raycast=True)


def selection_panel(at, start_slots=(2, 3, 4, 5, 0, 1)):
    """The closed carousel. `start_slots[i]` is the slot of game i+1 (burger in the centre)."""
    root = at + "/MiniGamePanel"
    panel = root + "/Panel"
    slots = obj("Slots", *[obj("Slot%d" % s, pos=[x, y, 0]) for s, (x, y) in enumerate(SLOT_POS)])
    icons = []
    for (number, _scene, sprite), slot in zip(GAMES, start_slots):
        x, y = SLOT_POS[slot]
        s = SLOT_SCALE[slot]
        icon = obj("Icon%d" % number, pos=[x, y, 0], size=[220, 220], scale=[s, s, 0],
                   comps=[comp("Image", sprite=sprite),
                          comp("Button", interactable=(slot == 2),
                               onClick=[call(panel, "GameIconClicked", SELECTION, number)])])
        icons.append((SLOT_SIBLING[slot], icon))
    icons.sort(key=lambda e: e[0])
    icon_names = ["Icon%d" % n for n, _, _ in GAMES]
    body = obj(
        "Panel",
        image("Card", "ui/popup_frame_lilac", (0, 0), (1300, 640), imageType="Sliced",
              border=FRAME_BORDER, raycast=True),
        image("Ribbon", "ui/win_ribbon", (0, 300), (500, 160)),
        slots,
        obj("Icons", *[i for _, i in icons]),
        # The panel opens squashed to 0.8 of its height: these buttons are drawn taller by as
        # much, so that they show round and the cross takes a main button's 120.
        button("BackBtn", "ui/btn_back", (-560, -230), (140, 175),
               call(panel, "NextBackBtnClicked", SELECTION, False)),
        button("NextBtn", "ui/btn_next", (560, -230), (140, 175),
               call(panel, "NextBackBtnClicked", SELECTION, True)),
        button("CloseBtn", "ui/btn_close", (600, 260), (120, 150),
               call(panel, "ClosePanel", SELECTION)),
        scale=[1, 0, 1],
        comps=[comp(SELECTION,
                    positions=[panel + "/Slots/Slot%d" % s for s in range(6)],
                    gamesIcon=[panel + "/Icons/" + n for n in icon_names],
                    currentPos=list(start_slots))])
    return obj("MiniGamePanel", veil(), body, active=False)


def coin_display(at, pos):
    here = at + "/CoinDisplay"
    return obj(
        "CoinDisplay",
        image("Back", "ui/btn_capsule_yellow", (30, 0), (260, 110)),
        image("Coin", "ui/coin", (-90, 0), (100, 100)),
        text("CoinsText", "0", (50, 0), (170, 80), font_size=54, color=OUTLINE),
        # The flourish moves between local y 0 and 20 of its anchor, just under the counter.
        obj("FlourishAnchor",
            text("Flourish", "", (0, 0), (200, 70), font_size=48, color="#00FF00", active=False),
            pos=[50, -95, 0]),
        pos=[pos[0], pos[1], 0], size=[260, 110],
        comps=[comp("CoinSystem", coinsText=here + "/CoinsText",
                    custumAnimationText=here + "/FlourishAnchor/Flourish")])


CAPTION_LEAST = 34  # a caption's smallest size, canvas units


def notice(name, colour, icon, *buttons, caption=None):
    """A closed popup: its picture, an optional short caption over it (said("key")) for the
    grown-ups who read along, and its buttons."""
    top, size = [image("Icon", icon, (0, 60), (180, 180))], (620, 440)
    if caption is not None:
        # The frame grows by the caption's two lines: on one line the longer captions shrank
        # to a size nobody could read on a small phone.
        said_caption = text("Caption", caption, (0, 196), (570, 104), font_size=40, color=OUTLINE)
        said_caption.comps[0]["minFontSize"] = CAPTION_LEAST
        top, size = [said_caption, image("Icon", icon, (0, 58), (160, 160))], (660, 560)
    return obj(name, veil(), popup_frame("Frame", colour, size, *top, *buttons),
               active=False)


def offer(at, panel=None, drift=(-6.0, 6.0, -3.2, 3.0), speed=1.2, button_pos=(-300, -250)):
    """The rewarded offer with its popups. `panel` is the path of the MiniGameSelection
    component (default: the selection_panel placed under the same `at`)."""
    here = at + "/RewardedOffer"
    panel = panel or at + "/MiniGamePanel/Panel"

    def op(name, *arg):
        return call(here, name, OFFER, *arg)

    video_popup = notice("VideoAdPopUp", "mint", "ui/video_button",
                         text("Reward", "+50", (0, -42), (200, 60), font_size=52, color=OUTLINE),
                         button("YesBtn", "ui/btn_yes", (-150, -125), (260, 120), op("YesPressed")),
                         button("NoBtn", "ui/btn_no", (150, -125), (260, 120), op("NoPressed")),
                         caption=said("offer.video"))
    purchase = notice("PurchaseConfirmation", "yellow", "ui/unlock",
                      button("BuyBtn", "ui/btn_yes", (-150, -125), (260, 120)),
                      button("NoBtn", "ui/btn_no", (150, -125), (260, 120), op("NoPressed")),
                      caption=said("offer.unlock"))
    not_enough = notice("NotEnoughCoins", "coral", "ui/coin_stack",
                        button("GamesBtn", "ui/game_burger", (-150, -125), (130, 130),
                               op("OpenMiniGameSelection")),
                        button("NoBtn", "ui/btn_no", (150, -125), (260, 120), op("NoPressed")),
                        caption=said("offer.notEnough"))
    no_internet = notice("NoInternet", "sky", "ui/wifi_off",
                         button("OkBtn", "ui/btn_ok", (0, -125), (260, 120),
                                op("OKButtonPressedForNoInternet")),
                         caption=said("offer.noInternet"))
    not_available = notice("NotAvailable", "sky", "ui/fail_face",
                           button("OkBtn", "ui/btn_ok", (0, -125), (260, 120),
                                  op("OkButtonPressedForRewardedVideoNotAvailable")),
                           caption=said("offer.notAvailable"))
    stars = obj("StarBurst", comps=[comp(
        "ParticleSystem", sprite="ui/star_small", playOnAwake=False, loop=False, burst=30,
        rate=0, lifetime=0.9, speed=3.0, speedJitter=0.4, spread=180, size=0.35, endSize=0.1,
        startColor="#FFD166", endColor=[1, 1, 1, 0], gravity=[0, -2], duration=0.2)])
    return obj(
        "RewardedOffer",
        button("VideoAdButton", "ui/video_button", button_pos, (170, 164),
               op("VideoAdButtonPressed")),
        video_popup, purchase, not_enough, no_internet, not_available, stars,
        comps=[comp(OFFER, videoAdButton=here + "/VideoAdButton",
                    minX=drift[0], maxX=drift[1], minY=drift[2], maxY=drift[3], speed=speed,
                    NoInternetPopUp=here + "/NoInternet",
                    RewardedVideoNotAvailablePopUp=here + "/NotAvailable",
                    notEnoughCoinsPopup=here + "/NotEnoughCoins",
                    purchaseConfirmationPopup=here + "/PurchaseConfirmation",
                    videoAdPopUp=here + "/VideoAdPopUp", coinsToAward=50,
                    gameSelection=panel,
                    purchaseCoinButton=here + "/PurchaseConfirmation/Frame/BuyBtn",
                    starParticlesUnlocking=here + "/StarBurst")])


LOCK_SIZE = (42, 48)       # the padlock (ui/lock is 140 x 160)
PRICE_TAG = (62, 30)       # the capsule under it with the price
PRICE_FONT = 24
LOCK_INSET = 4             # how far the padlock's centre sits inside the item's corner
# In the item strip the padlock stays this far above the strip's centre line: the floor items
# just above the strip reach 5 units into it, and a press on a padlock over one of them would
# pick that item up.
STRIP_LOCK_TOP = 45
STRIP_HEIGHT = prefabs.STRIP_HEIGHT  # the touch pad of a strip item's lock fills the strip's height


def lock(item, at, price, side=None, max_y=None, pad_top=None):
    """Puts a sandbox item (prefabs.item and its kin) behind a lock (`UnlockingItems`) and returns
    it. `at` is the path of the object the item is placed under; the item's name is the stored
    key, so it must be unique in the whole game.

    The padlock sits on the item's upper corner on `side` (+1 right, -1 left; by default the side
    facing the room's centre) with the price tag under it: the item stays in view, and the pick-up
    ray, which runs outwards from the press, crosses the locked item itself rather than a
    neighbour. `max_y` caps the padlock's top (item units, from the item's centre) where
    something lies close above the item. The lock is the last child so that it draws over the
    item's picture; the item's shadow stays its first child.

    The padlock is small, so the button also takes presses on a clear pad over the whole item,
    grown to a finger's touch area on the reference screen: a tap anywhere on the locked item
    opens its purchase. `pad_top` (item units, from the centre; `max_y` by default) keeps the
    pad's top below whatever lies above; the pad then reaches further down."""
    here = at + "/" + item.name
    w, h = item.size
    if side is None:
        side = -1 if item.pos and item.pos[0] > 0 else 1
    lock_x = side * (w / 2 - LOCK_INSET)
    lock_y = h / 2 - LOCK_INSET
    if max_y is not None:
        lock_y = min(lock_y, max_y - LOCK_SIZE[1] / 2)
    # The tag hangs from the padlock's foot; it belongs to the button, so a press on the price
    # opens the purchase too.
    price_tag = image("PriceTag", "ui/btn_capsule_orange", (0, 8 - (LOCK_SIZE[1] + PRICE_TAG[1]) / 2),
                      PRICE_TAG, text("Price", str(price), (0, 0), (PRICE_TAG[0] - 8, PRICE_TAG[1] - 4),
                                      font_size=PRICE_FONT),
                      raycast=True)
    scale = abs(item.scale[0]) if item.scale else 1.0
    pad_w, pad_h = max(w, TOUCH / scale), max(h, TOUCH / scale)
    top = max_y if pad_top is None else pad_top
    pad_y = min(0.0, top - pad_h / 2) if top is not None else 0.0
    pad = hit_pad((pad_w, pad_h), (-lock_x, pad_y - lock_y), name="TouchArea")
    item.add(button("Lock", "ui/lock", (lock_x, lock_y), LOCK_SIZE,
                    call(here, "PurchaseItem", "UnlockingItems"), children=[pad, price_tag]))
    item.comps.append(comp("UnlockingItems", priceForUnlock=price,
                           priceText=here + "/Lock/PriceTag/Price", myColliders=[here],
                           lockImage=here + "/Lock", isItemUnlocked=False))
    return item


def lock_in_strip(item, strip, price, side=None):
    """lock() for an item of the item strip at path `strip` (prefabs.item_strip)."""
    return lock(item, strip + "/Content", price, side=side, max_y=STRIP_LOCK_TOP,
                pad_top=STRIP_HEIGHT / 2)


def lockable_item(at, name, sprite, pos, size, price, tag=None, side=None, **item_fields):
    """A sandbox item (prefabs.item: picture, shadow, GroundDetect) behind a lock; see lock()."""
    return lock(prefabs.item(name, sprite, size[0], size[1], pos, tag=tag, **item_fields), at,
                price, side=side)


def rate_bird(at, y=330, start_x=-900, end_x=900, speed=300.0, delay=10.0):
    """The rate bird: a round button (it must look like one, not like a toy of the room)
    carrying the flapping bird and a star."""
    here = at + "/RateBird"
    flap = {"name": "Flap", "length": 0.4, "wrap": "Loop", "curves": [
        {"path": "Bird", "component": "Image", "field": "sprite",
         "keys": [{"time": 0, "value": "ui/rate_bird_1"}, {"time": 0.2, "value": "ui/rate_bird_2"},
                  {"time": 0.4, "value": "ui/rate_bird_1"}]}]}
    return obj("RateBird", image("Bird", "ui/rate_bird_1", (-8, 6), (150, 134)),
               image("Star", "ui/btn_rate", (62, -48), (76, 76)),
               pos=[start_x, y, 0], size=[170, 170],
               comps=[comp("Image", sprite="ui/btn_round_sky"),
                      comp("Button", onClick=[call(here, "RateBtnClicked", "MoveLeft")]),
                      comp("Animation", playAutomatically=True, defaultClip="Flap", clips=[flap]),
                      comp("MoveLeft", right_X_Pos=end_x, MovingSpeed=speed, timeDelay=delay)])


# --- stand-in mini-games -------------------------------------------------------------------

# Where each stand-in lives in world space, and its backdrop colour.
STAND_IN = {
    "BurgerGame": (30.0, "#FFE8B0"),
    "AvoidBomb": (42.0, "#CFF1FF"),
    "ColorMatch": (54.0, "#FDE2EC"),
    "FindDiference": (66.0, "#E9F7E4"),
    "Match With Drag": (78.0, "#E4EBFF"),
    "MatchCard": (90.0, "#FFF3D6"),
}



def cheer_player():
    """The game's own cheer player ("SoundManager", `SoundManager.instance` while the game is
    loaded): the loading scene's one is unloaded long before a player reaches a game."""
    manifest = read_json("assets/sounds/manifest.json")
    return obj("SoundManager",
               obj("Effects", comps=[comp("AudioSource", volume=0.9)]),
               comps=[comp("SoundManager", effectSource="SoundManager/Effects",
                           arrayOfCheerUps=[clip_ref(c) for c in manifest["cheers"]])])


# The fingertip of ui/hand_pointer sits at (32, 20) of its 150 x 190 picture.
HAND_TIP = (32 / 150 - 0.5, 0.5 - 20 / 190)


def demo_hand(keys, length, size=(100, 127), name="DemoHand"):
    """The hand of an intro panel showing the first move, over and over: `keys` are
    (time, (x, y)) of its fingertip in the panel's units, a loop of `length` seconds. A child
    who cannot read sees what to do; the words stay as a caption."""
    tip = (HAND_TIP[0] * size[0], HAND_TIP[1] * size[1])
    pos = [[t, [x - tip[0], y - tip[1]]] for t, (x, y) in keys]
    clip = {"name": "Show", "length": length, "wrap": "Loop", "curves": [
        {"path": "", "property": "localPosition", "keys": pos}]}
    return obj(name, pos=[pos[0][1][0], pos[0][1][1], 0], size=list(size), comps=[
        comp("Image", sprite="ui/hand_pointer", raycastTarget=False),
        comp("Animation", playAutomatically=True, defaultClip="Show", clips=[clip])])


def tap_keys(x, y, length=1.6):
    """A tap at (x, y): the hand comes, presses and lifts."""
    return [(0, (x + 60, y - 70)), (0.5, (x, y)), (0.7, (x, y - 6)), (0.9, (x, y)),
            (length, (x + 60, y - 70))]


def taps_keys(points, each=1.3):
    """Taps at each point in turn, `each` seconds apiece; the loop is len(points) * each."""
    keys = []
    for i, (x, y) in enumerate(points):
        one = tap_keys(x, y, each)
        keys += [(t + i * each, p) for t, p in (one if i == len(points) - 1 else one[:-1])]
    return keys


def effects_camera(x=0.0, depth=0.5, name="Effects Camera"):
    """A camera that draws nothing of its own (clear Nothing) between two others: effects it sees
    land over the panels of the camera beneath."""
    return obj(name, pos=[x, 0, -10],
               comps=[comp("Camera", orthographicSize=5.0, depth=depth, clear="Nothing")])


def tap_shield(x, y=-30.0, z=-10):
    """The tap shield of a game played over its host: a clear full-screen hit area on a canvas
    ("Shield") and the camera that draws it ("Shield Camera", at world (x, y, z), an empty spot)
    between the host's UI and the game's world, so taps on the game never reach the room's
    buttons beneath. Returns (shield, camera)."""
    shield = obj("Shield", image("HitArea", "ui/veil", (0, 0), (1500, 1000), raycast=True,
                                 color=[1, 1, 1, 0]),
                 comps=[comp("Canvas", camera="Shield Camera")])
    cam = obj("Shield Camera", pos=[x, y, z],
              comps=[comp("Camera", orthographicSize=5.0, depth=0.5, clear="Nothing")])
    return shield, cam


# Every game's win and fail panels put home on the left and retry on the right, in one size, so
# a child's hand learns one place for "again".
HOME_POS_X, RETRY_POS_X, PANEL_BTN = -120, 120, (140, 140)


def panel_buttons(y, home, retry, home_name="HomeBtn"):
    """Home (left) and retry (right) of a win or fail panel, at height y."""
    return [button(home_name, "ui/btn_home", (HOME_POS_X, y), PANEL_BTN, home),
            button("RetryBtn", "ui/btn_retry", (RETRY_POS_X, y), PANEL_BTN, retry)]


def win_panel(home, retry, frame="Frame", home_name="HomeBtn"):
    """The inactive win panel ("WinPanel"): ribbon, coins, +50, home and retry calls. `frame`
    and `home_name` keep the object names a game's scripts already know."""
    return obj(
        "WinPanel", veil(),
        popup_frame(frame, "yellow", (760, 560),
                    image("Ribbon", "ui/win_ribbon", (0, 230), (500, 160)),
                    image("Coins", "ui/coin_stack", (0, 40), (200, 188)),
                    text("Reward", "+50", (0, -80), (200, 70), font_size=56, color=OUTLINE),
                    *panel_buttons(-190, home, retry, home_name)),
        active=False)


win_popup = win_panel  # the name some game scenes use


def canvas_confetti():
    """Three win effects ("Confetti0..2") for the end of a game's canvas: two confetti bursts
    from the lower corners and a star burst from the middle."""
    def burst(i, dx, sprite):
        return obj("Confetti%d" % i, pos=[dx, -300, 0], comps=[comp(
            "ParticleSystem", sprite=sprite, playOnAwake=False, loop=False, burst=40, rate=0,
            lifetime=1.8, speed=5.0, speedJitter=0.5, direction=90, spread=60, size=0.6,
            endSize=0.45, startColor="#FFFFFF", endColor=[1, 1, 1, 0], gravity=[0, -6],
            duration=0.2)])
    return [burst(0, -450, "ui/confetti_1"), burst(1, 450, "ui/confetti_3"),
            burst(2, 0, "ui/star_small")]


def fail_popup(home, retry, frame="Frame", note=None):
    """The closed fail panel "FailPanel": the sad face, an optional short note, home and retry
    (their calls)."""
    if note is None:
        return obj("FailPanel", veil(),
                   popup_frame(frame, "coral", (700, 520),
                               image("Face", "ui/fail_face", (0, 60), (200, 200)),
                               *panel_buttons(-160, home, retry)),
                   active=False)
    return obj("FailPanel", veil(),
               popup_frame(frame, "coral", (700, 560),
                           image("Face", "ui/fail_face", (0, 90), (200, 200)),
                           text("Note", note, (0, -40), (560, 80), font_size=52, color=OUTLINE),
                           *panel_buttons(-180, home, retry)),
               active=False)


def falling_confetti(x, y):
    """The three win effects "Confetti0".."Confetti2", falling from world (x, y) (the top of the
    view of an effects camera) over the panels."""
    def one(i, dx, colour, sprite):
        return obj("Confetti%d" % i, pos=[x + dx, y, 0], comps=[comp(
            "ParticleSystem", sprite=sprite, playOnAwake=False, loop=False, burst=40, rate=0,
            lifetime=1.8, speed=4.0, speedJitter=0.5, direction=-90, spread=70, size=0.4,
            endSize=0.25, startColor=colour, endColor=[1, 1, 1, 0], gravity=[0, -3],
            duration=0.2, sortingOrder=50)])
    return [one(0, -4.5, "#FFFFFF", "ui/confetti_1"), one(1, 4.5, "#FFFFFF", "ui/confetti_3"),
            one(2, 0.0, "#FFD166", "ui/star_small")]


def stand_in_game(scene):
    """A stand-in for a mini-game: its picture, a win and a fail button, the home button, and
    the win and fail panels, all played through the common frame (`StandInGame`)."""
    number, _, icon = next(g for g in GAMES if g[1] == scene)
    x, colour = STAND_IN[scene]
    ctl = "Controller"
    timer = "Obj Destroyer" if scene == "BurgerGame" else "Sounds"

    def op(name):
        return call(ctl, name, "StandInGame")

    win = win_panel(op("LoadMain"), op("Retry"))
    fail_panel = fail_popup(op("LoadMain"), op("Retry"))

    # The confetti come last in the canvas: effects inside a canvas draw in hierarchy order.
    effects = canvas_confetti()
    ui = obj(
        "Canvas",
        image("Backdrop", "ui/panel_card", (0, 0), (1500, 1000), raycast=True, color=colour,
              imageType="Sliced", border=[30, 30, 30, 30]),
        image("Title", icon, (0, 110), (420, 420)),
        button("WinBtn", "ui/btn_accept", (-160, -260), (160, 160), op("Win")),
        button("FailBtn", "ui/btn_close", (160, -260), (160, 160), op("Fail")),
        button("HomeBtn", "ui/btn_home", (-640, 390), (140, 140), op("LoadMain")),
        win, fail_panel, *effects,
        comps=[comp("Canvas", camera="Game Camera")])
    cams = [obj("Game Camera", pos=[x, 0, -10],
                comps=[comp("Camera", orthographicSize=5.0, depth=1.0, background=colour)])]
    controller = obj(ctl, comps=[comp(
        "StandInGame", winPanel="Canvas/WinPanel", failPanel="Canvas/FailPanel",
        winParticles=["Canvas/Confetti%d" % i for i in range(3)])])
    # The effects timer sits at local x 0: the loop tweens its x to 0.
    return cams + [ui, obj(timer, pos=[0, 0, 0]), controller], number
