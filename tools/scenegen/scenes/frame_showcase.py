"""Frame Showcase: a room-like host for the mini-game panel and the coin economy until the hall
carries them: the coin display, the drifting video button with its popups, the rate bird,
two locked toys and a free one on a floor, the item strip the drag controller hides during a
game, and a television that opens the carousel."""
from frame_prefabs import coin_display, lockable_item, offer, rate_bird, selection_panel
from scenegen import comp, obj
from scenes.loading import ads_fields, sound_records
from scenes.shell_ui import button, call, camera, canvas, image, parental_gate, read_json

SCENE = "Frame Showcase"


def build():
    manifest = read_json("assets/sounds/manifest.json")
    audio = obj("AudioManager", comps=[comp("AudioManager", sounds=sound_records(manifest),
                                            isSoundMute=False)])
    ads = obj("MobAdsNetwork", comps=[comp("MobAdsNetwork", **ads_fields())])

    items = obj(
        "Items",
        lockable_item("Canvas/Items", "ToyDrum", "items/ToyDrum", (-420, -300), (90, 84), 100),
        lockable_item("Canvas/Items", "ToyDuck", "items/ToyDuck", (-220, -300), (90, 76), 30),
        obj("ball", pos=[0, -310, 0], size=[70, 70],
            comps=[comp("Image", sprite="items/ball"), comp("BoxCollider", size=[70, 70]),
                   comp("Rigidbody", bodyType="Kinematic")]))
    strip = obj("ItemStrip", obj("Content", pos=[0, 0, 0], size=[1400, 120]),
                image("StripBack", "ui/panel_card", (0, 0), (1400, 130), imageType="Sliced",
                      border=[30, 30, 30, 30]),
                pos=[0, -430, 0], size=[1400, 130],
                comps=[comp("ScrollView", content="Canvas/ItemStrip/Content")])
    tv = button("Television", "props/tv/1", (330, 150), (420, 340),
                call("Canvas/RewardedOffer", "OpenMiniGameSelection", "RewardedVideoScript"))
    ui = canvas(
        image("Backdrop", "rooms/hall", (0, 0), (1500, 1000)),
        # Tagged so that the drag controller never picks the floor itself up.
        obj("Floor", tag="Ground", pos=[0, -360, 0], size=[1500, 20],
            comps=[comp("BoxCollider", size=[1500, 20])]),
        tv, strip, items,
        coin_display("Canvas", (560, 420)),
        rate_bird("Canvas"),
        offer("Canvas"),
        selection_panel("Canvas"),
        parental_gate("Canvas"))
    drag = obj("DragController", comps=[comp(
        "DragAndDropZubrik", ItemParent="Canvas/Items", CurrentScroll="Canvas/ItemStrip")])
    return [audio, ads, camera(), ui, drag], []
