"""A small scene the engine's own scripted tests play: a camera, a canvas with a backdrop, a
button that hides a panel, and a world sprite."""
from scenegen import obj, comp

SCENE = "EngineTestCard"


def build():
    camera = obj("Main Camera", tag="MainCamera", pos=[0, 0, -10],
                 comps=[comp("Camera", orthographicSize=5, background="#8FD8FF")])
    canvas = obj(
        "Canvas",
        obj("Backdrop", size=[1500, 1000], comps=[comp("Image", sprite="rooms/menu")]),
        obj("Panel", pos=[300, 0, 0], size=[500, 400],
            comps=[comp("Image", sprite="ui/panel_card")]),
        obj("HideButton", pos=[-400, -250, 0], size=[200, 200],
            comps=[comp("Image", sprite="ui/btn_close"),
                   comp("Button", onClick=[{"target": "Canvas/Panel", "kind": "SceneObject",
                                            "op": "SetActive", "arg": False}])]),
        obj("Caption", pos=[0, 400, 0], size=[900, 120],
            comps=[comp("Text", text="Hello", fontSize=80, color="#3A3F58")]),
        comps=[comp("Canvas", camera="Main Camera")],
    )
    coin = obj("Coin", pos=[-5, 3, 0], scale=[1, 1, 1],
               comps=[comp("SpriteRenderer", sprite="ui/coin", sortingOrder=5)])
    return [camera, canvas, coin], []
