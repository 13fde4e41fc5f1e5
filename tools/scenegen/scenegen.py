"""Small builders for the game's scene data files (scenes/*.json).

Scenes are described in Python modules under tools/scenegen/scenes/, one per scene, each with
a SCENE name and a build() that returns (objects, templates). make_scenes.py writes them all.
Objects nest as the engine's scene objects do; components carry the fields set "in the scene
editor"; references are paths of names from the scene root ("Canvas/Items/Apple").
"""
import json
import os


def comp(kind, enabled=None, **fields):
    """A component entry: comp("Image", sprite="ui/coin", color="#FFFFFF")."""
    c = {"kind": kind}
    if enabled is not None:
        c["enabled"] = enabled
    for k, v in fields.items():
        if v is not None:
            c[k.rstrip("_")] = v  # trailing _ lets a field be named like a Python keyword
    return c


class Obj:
    def __init__(self, name, *children, tag=None, layer=None, active=None, pos=None, rot=None,
                 scale=None, size=None, comps=(), note=None):
        self.name = name
        self.children = [c for c in children if c is not None]
        self.tag, self.layer, self.active = tag, layer, active
        self.pos, self.rot, self.scale, self.size = pos, rot, scale, size
        self.comps = list(comps)
        self.note = note

    def add(self, *children):
        self.children.extend(c for c in children if c is not None)
        return self

    def with_comp(self, *comps):
        self.comps.extend(comps)
        return self

    def to_json(self):
        j = {"name": self.name}
        if self.tag is not None:
            j["tag"] = self.tag
        if self.layer is not None:
            j["layer"] = self.layer
        if self.active is not None:
            j["active"] = self.active
        if self.pos is not None:
            j["position"] = [round(float(v), 4) for v in self.pos]
        if self.rot is not None:
            j["rotation"] = self.rot if isinstance(self.rot, (int, float)) else [round(float(v), 4) for v in self.rot]
        if self.scale is not None:
            j["scale"] = self.scale if isinstance(self.scale, (int, float)) else [round(float(v), 4) for v in self.scale]
        if self.size is not None:
            j["size"] = [round(float(v), 4) for v in self.size]
        if self.note:
            j["note"] = self.note
        if self.comps:
            j["components"] = self.comps
        if self.children:
            j["children"] = [c.to_json() for c in self.children]
        return j


def obj(name, *children, **kw):
    return Obj(name, *children, **kw)


# UI that belongs to the screen rather than to the room or the playfield: it keeps to the
# corner or edge it sits nearest to on the 1500 x 1000 reference (screen UI directly under a
# screen-space canvas, or under containers without a rectangle of their own).
SCREEN_UI = {
    "HomeBtn", "SettingsCorner", "CoinDisplay", "VideoAdButton", "ItemStrip",
    "SettingBtn", "SoundBtn", "MusicBtn", "PrivacyBtn", "ExitBtn", "RateBtn", "MoreGamesBtn",
    "WebBtn", "JumpLeft", "JumpRight", "CounterBox",
}
REF_W, REF_H = 1500.0, 1000.0


def _anchor_of(x, y):
    """Anchor (0 left/bottom, 1 right/top) of screen UI by where it sits on the reference."""
    ax = 0.0 if x < -300 else 1.0 if x > 300 else 0.5
    if ax != 0.5:
        ay = 1.0 if y >= 0 else 0.0  # side columns keep to their nearest corner
    else:
        ay = 1.0 if y > 250 else 0.0 if y < -250 else 0.5
    return ax, ay


def _has(o, kind):
    return any(c["kind"] == kind for c in o.comps)


def _anchor_ui(o, origin):
    """Gives the screen UI under `o` its RectAnchor; `origin` is o's centre relative to the
    canvas centre. Veils and tap shields stretch over the whole canvas."""
    for ch in o.children:
        if _has(ch, "RectAnchor"):
            continue
        pos = ch.pos or [0, 0, 0]
        at = (origin[0] + pos[0], origin[1] + pos[1])
        img = next((c for c in ch.comps if c["kind"] == "Image"), None)
        plain_backdrop = ch.name in ("Backdrop", "Veil") and img and not img.get("sprite")
        if img and (img.get("sprite") == "ui/veil" or plain_backdrop) and ch.size and \
                list(ch.size[:2]) == [REF_W, REF_H]:
            ch.comps.append(comp("RectAnchor", stretch=True))
        elif ch.name in SCREEN_UI:
            ax, ay = _anchor_of(*at)
            point = ((ax - 0.5) * REF_W - origin[0], (ay - 0.5) * REF_H - origin[1])
            ch.comps.append(comp("RectAnchor", anchor=[ax, ay],
                                 offset=[round(pos[0] - point[0], 4), round(pos[1] - point[1], 4)]))
            if ch.size is None:
                _anchor_members(ch, at, (ax, ay))
        elif ch.size is None:
            _anchor_ui(ch, at)  # a container: its children are laid out against the canvas


# Room and sky backdrops are drawn wider and taller than the reference (see
# tools/artgen/rooms/widen.py): 2340 x 1130 units, the designed 1500 x 1000 in the middle.
WIDE_BACKDROP = [2340, 1130]


def _widen_backdrops(o):
    img = next((c for c in o.comps if c["kind"] == "Image"), None)
    if img and str(img.get("sprite", "")).startswith("rooms/") and o.size and \
            list(o.size[:2]) == [REF_W, REF_H]:
        o.size = list(WIDE_BACKDROP)
    for ch in o.children:
        _widen_backdrops(ch)


def _anchor_members(group, origin, group_anchor):
    """A member of an anchored group that sits at another corner or in the middle (the rooms'
    characters button at the right, their panel in the centre) keeps to its own place."""
    for m in group.children:
        if m.size is None or _has(m, "RectAnchor"):
            continue
        pos = m.pos or [0, 0, 0]
        at = (origin[0] + pos[0], origin[1] + pos[1])
        a = _anchor_of(*at)
        if a == tuple(group_anchor):
            continue
        point = ((a[0] - 0.5) * REF_W, (a[1] - 0.5) * REF_H)
        m.comps.append(comp("RectAnchor", anchor=list(a),
                            offset=[round(at[0] - point[0], 4), round(at[1] - point[1], 4)]))


def anchor_screen_ui(objects):
    for o in objects:
        _widen_backdrops(o)
        cv = next((c for c in o.comps if c["kind"] == "Canvas"), None)
        if cv and cv.get("renderMode", "ScreenSpace") == "ScreenSpace":
            _anchor_ui(o, (0.0, 0.0))


def write_scene(name, objects, templates=(), out_dir=None):
    out_dir = out_dir or os.path.join(os.path.dirname(__file__), "..", "..", "scenes")
    anchor_screen_ui(objects)
    data = {"objects": [o.to_json() for o in objects]}
    if templates:
        data["templates"] = [t.to_json() for t in templates]
    path = os.path.join(out_dir, name + ".json")
    text = json.dumps(data, indent=1, ensure_ascii=False) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path
