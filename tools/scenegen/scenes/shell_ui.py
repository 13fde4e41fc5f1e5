"""UI builders shared by the shell's scenes (loading screen, main menu, stand-in rooms)."""
import json
import os

from scenegen import comp, obj

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
OUTLINE = "#3A3F58"


def read_json(rel):
    with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
        return json.load(f)


def clip_ref(file):
    """assets/sounds/<file> as a clip reference: the path without the extension."""
    return os.path.splitext(file)[0]


def camera():
    return obj("Main Camera", tag="MainCamera", pos=[0, 0, -10],
               comps=[comp("Camera", orthographicSize=5.0, background="#8FD8FF"),
                      comp("AspectRatio")])


def canvas(*children):
    return obj("Canvas", *children, comps=[comp("Canvas", camera="Main Camera")])


def image(name, sprite, pos, size, *children, raycast=False, active=None, scale=None, **fields):
    return obj(name, *children, pos=[pos[0], pos[1], 0], size=list(size), active=active,
               scale=scale, comps=[comp("Image", sprite=sprite, raycastTarget=raycast, **fields)])


def call(target, op, kind=None, arg=None):
    c = {"target": target, "op": op}
    if kind:
        c["kind"] = kind
    if arg is not None:
        c["arg"] = arg
    return c


def button(name, sprite, pos, size, *calls, children=(), active=None, scale=None,
           image_fields=None):
    """An image button; each call is call(target, op, kind, arg)."""
    return obj(name, *children, pos=[pos[0], pos[1], 0], size=list(size), active=active,
               scale=scale,
               comps=[comp("Image", sprite=sprite, **(image_fields or {})),
                      comp("Button", onClick=list(calls))])


def text(name, value, pos, size, font_size=44, color="#FFFFFF", active=None):
    return obj(name, pos=[pos[0], pos[1], 0], size=list(size), active=active,
               comps=[comp("Text", text=value, fontSize=font_size, color=color,
                           raycastTarget=False)])


def veil(name="Veil", active=None):
    """The dim veil over the whole view; it takes pointer hits so nothing below reacts."""
    return image(name, "ui/veil", (0, 0), (1500, 1000), raycast=True, active=active)


def fader(speed=2.0):
    """Fades the scene in from a dark cover."""
    return obj("Fader", comps=[comp("ScreenFader", FadingSpeed=speed)])


def person(name, who, outfit, pos, child=False):
    """A standing character made of its stacked layers (decoration only)."""
    size = (120, 300) if child else (144, 470)
    kind = "child" if child else "adult"
    layers = [who + "_legs_stand", who + "_upper"]
    parts = [image(n.split("_")[-1], "people/" + n, (0, 0), size) for n in layers]
    parts.append(image("outfit", "outfits/%s_worn_%s" % (outfit, kind), (0, 0), size))
    return obj(name, *parts, pos=[pos[0], pos[1], 0], size=list(size))
