# Build stacked previews by pasting layer bodies into one SVG (same viewBox).
import sys, os, re, glob
root, out = sys.argv[1], sys.argv[2]
os.makedirs(out, exist_ok=True)
for f in glob.glob(out + "/*.svg"): os.remove(f)
def body(p):
    t = open(p).read()
    head = re.match(r"(<svg[^>]*>)", t).group(1)
    return head, t[t.index(">") + 1: t.rindex("</svg>")]
outfit = sys.argv[3] if len(sys.argv) > 3 else None
for up in sorted(glob.glob(root + "/people/*_upper.svg")):
    pid = os.path.basename(up)[:-10]
    cls = "child" if pid.startswith("child") else "adult"
    for pose in ("stand", "sit"):
        head, b_up = body(up)
        _, b_leg = body(root + "/people/%s_legs_%s.svg" % (pid, pose))
        parts = [b_leg, b_up]
        if outfit:
            _, b_o = body(root + "/outfits/%s_worn_%s.svg" % (outfit, cls)); parts.append(b_o)
        if pose == "sit":
            _, b_e = body(root + "/people/%s_eyes_closed.svg" % pid); parts.append(b_e)
        open(out + "/%s_%s.svg" % (pid, pose), "w").write(head + "".join(parts) + "</svg>\n")
