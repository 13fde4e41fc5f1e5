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


def write_scene(name, objects, templates=(), out_dir=None):
    out_dir = out_dir or os.path.join(os.path.dirname(__file__), "..", "..", "scenes")
    data = {"objects": [o.to_json() for o in objects]}
    if templates:
        data["templates"] = [t.to_json() for t in templates]
    path = os.path.join(out_dir, name + ".json")
    text = json.dumps(data, indent=1, ensure_ascii=False) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path
