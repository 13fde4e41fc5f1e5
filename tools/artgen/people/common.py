# shared helpers for the hand-tuned sprite generator
OL = "#3A3F58"
import os

def fmt(v):
    if isinstance(v, float):
        s = ("%.1f" % v).rstrip("0").rstrip(".")
        return s
    return str(v)

def el(tag, **a):
    parts = []
    for k, v in a.items():
        k = k.rstrip("_").replace("_", "-")
        parts.append('%s="%s"' % (k, fmt(v)))
    return "<%s %s/>" % (tag, " ".join(parts))

def svg(w, h, body, vb=None):
    vb = vb or "0 0 %s %s" % (w, h)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">\n' % (w, h, vb)
            + "\n".join(body) + "\n</svg>\n")

def write(root, rel, text):
    p = os.path.join(root, rel + ".svg")
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as f:
        f.write(text)

def S(sw):  # outline attributes
    return dict(stroke=OL, stroke_width=sw, stroke_linejoin="round", stroke_linecap="round")

def circle(cx, cy, r, fill, sw=None, **k):
    a = dict(cx=cx, cy=cy, r=r, fill=fill)
    if sw: a.update(S(sw))
    a.update(k)
    return el("circle", **a)

def ellipse(cx, cy, rx, ry, fill, sw=None, **k):
    a = dict(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill)
    if sw: a.update(S(sw))
    a.update(k)
    return el("ellipse", **a)

def rect(x, y, w, h, r, fill, sw=None, **k):
    a = dict(x=x, y=y, width=w, height=h, rx=r, fill=fill)
    if sw: a.update(S(sw))
    a.update(k)
    return el("rect", **a)

def path(d, fill, sw=None, **k):
    a = dict(d=d, fill=fill)
    if sw: a.update(S(sw))
    a.update(k)
    return el("path", **a)

def line(x1, y1, x2, y2, color, sw, **k):
    a = dict(x1=x1, y1=y1, x2=x2, y2=y2, stroke=color, stroke_width=sw, stroke_linecap="round")
    a.update(k)
    return el("line", **a)

def limb(pts, fill, w, sw):
    """Capsule limb with outline: a wide outline stroke under a narrower fill stroke."""
    d = "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts)
    return [el("path", d=d, fill="none", stroke=OL, stroke_width=w + 2 * sw, stroke_linecap="round", stroke_linejoin="round"),
            el("path", d=d, fill="none", stroke=fill, stroke_width=w, stroke_linecap="round", stroke_linejoin="round")]

def hi(shape_fn, *a, **k):
    return shape_fn(*a, fill="#FFFFFF", opacity=0.3, **k)

def sh(shape_fn, *a, **k):
    return shape_fn(*a, fill=OL, opacity=0.12, **k)
