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


# A capsule sprite (260 x 120, round ends of radius 60) drawn wider keeps its ends round.
CAPSULE_SLICES = {"imageType": "Sliced", "border": [60, 60, 60, 60]}


def button(name, sprite, pos, size, *calls, children=(), active=None, scale=None,
           image_fields=None):
    """An image button; each call is call(target, op, kind, arg)."""
    return obj(name, *children, pos=[pos[0], pos[1], 0], size=list(size), active=active,
               scale=scale,
               comps=[comp("Image", sprite=sprite, **(image_fields or {})),
                      comp("Button", onClick=list(calls))])


class Said(str):
    """A text a player reads: its English text, with the key of the string tables
    (assets/strings/*.json) that gives it in the player's language."""
    key = None


def said(key):
    """The English text of `key` from assets/strings/en.json, keyed (see Said)."""
    strings = read_json(os.path.join("assets", "strings", "en.json"))
    if key not in strings:
        raise KeyError("no text %r in assets/strings/en.json" % key)
    out = Said(strings[key])
    out.key = key
    return out


def text(name, value, pos, size, font_size=44, color="#FFFFFF", active=None):
    """A text; a player-facing one is said("key"), a number or code-set one a plain string."""
    keyed = {"key": value.key} if isinstance(value, Said) else {}
    return obj(name, pos=[pos[0], pos[1], 0], size=list(size), active=active,
               comps=[comp("Text", text=str(value), **keyed, fontSize=font_size, color=color,
                           raycastTarget=False)])


TOUCH = 110  # the least a small finger hits reliably, in reference units (about 7 mm)


def hit_pad(size=(TOUCH, TOUCH), pos=(0, 0), name="HitPad"):
    """A clear touch area round a small button (its child): presses on it reach the button."""
    return image(name, "ui/veil", pos, size, raycast=True, color=[1, 1, 1, 0])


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


def breathing(path="Frame/PlayBtn"):
    """An Animation whose "Breathe" loop swells the object at `path` and lets it settle again:
    the nudge on a play button."""
    return comp("Animation", playAutomatically=True, defaultClip="Breathe", clips=[{
        "name": "Breathe", "length": 1.6, "wrap": "Loop", "curves": [
            {"path": path, "property": "localScale",
             "keys": [[0, [1, 1]], [0.8, [1.08, 1.08]], [1.6, [1, 1]]]}]}])


def settings_fold_clips():
    """The settings corner's two clips: the fold of toggles opening and closing in 0.3 s."""
    step = {"path": "Fold", "property": "localScale"}
    return [
        {"name": "SettingOpen", "length": 0.3, "wrap": "Once",
         "curves": [dict(step, keys=[[0, [0, 1]], [0.3, [1, 1]]])]},
        {"name": "SettingClose", "length": 0.3, "wrap": "Once",
         "curves": [dict(step, keys=[[0, [1, 1]], [0.3, [0, 1]]])]},
    ]


def character_icon(root):
    """The rooms' settings corner: a gear whose fold animates the two toggles out and in, and a
    button showing the characters panel. `root` is the canvas path it sits under."""
    here = root + "/SettingsCorner"
    fold = obj(
        "Fold",
        button("SoundBtn", "ui/sound_on", (0, -150), (130, 130),
               call(here, "SoundBtnClicked", "CharacterIcon")),
        button("MusicBtn", "ui/music_on", (0, -295), (130, 130),
               call(here, "MusicBtnClicked", "CharacterIcon")),
        scale=[0, 1, 1])
    clips = settings_fold_clips()
    grid = image("CharacterGrid", "ui/panel_card", (640, -320), (560, 380),
                 person("Kid1", "child_girl_1", "party_dress", (-130, 0), child=True),
                 person("Kid2", "child_boy_1", "pyjamas", (130, 0), child=True),
                 imageType="Sliced", border=[30, 30, 30, 30], raycast=True)
    return obj(
        "SettingsCorner", fold,
        button("SettingBtn", "ui/btn_settings", (0, 0), (140, 140),
               call(here, "SettingBtnClicked", "CharacterIcon")),
        button("CharactersBtn", "ui/btn_characters", (1280, 0), (140, 140),
               call(here, "IconClicked", "CharacterIcon")),
        grid,
        pos=[-640, 300, 0],
        comps=[comp("Animation", playAutomatically=False, clips=clips),
               comp("CharacterIcon", characterGrid=here + "/CharacterGrid", setting=here,
                    soundBtn=here + "/Fold/SoundBtn", musicBtn=here + "/Fold/MusicBtn",
                    soundOn="ui/sound_on", soundOff="ui/sound_off", musicOn="ui/music_on",
                    musicOff="ui/music_off")])


# The parental gate's words, from the string tables (the gate takes the question and the
# number words in the player's language when it loads).
GATE_TEXTS = {
    "title": said("gate.title"),
    "question": said("gate.question"),
    "numbers": said("gate.numbers"),
    "hint": said("gate.hint"),
    "cancel": said("gate.cancel"),
}


def parental_gate(at):
    """The parental gate (`ParentalGate`), closed: a question in words answered on a keypad of
    ten digits, with a cancel button and a cross. Place it last on the canvas at path `at`, so
    it draws over everything else there."""
    here = at + "/ParentalGate"
    card = here + "/Card"

    def key(digit, x, y):
        return button("Key%d" % digit, "ui/btn_round_yellow", (x, y), (130, 130),
                      call(here, "KeyPressed", "ParentalGate", digit),
                      children=[text("Digit", str(digit), (0, 4), (110, 110), font_size=72,
                                     color=OUTLINE)])

    keys = [key(d, -300 + 150 * (i % 5), 20 if i < 5 else -130)
            for i, d in enumerate([1, 2, 3, 4, 5, 6, 7, 8, 9, 0])]
    return obj(
        "ParentalGate",
        # A plain rectangle of its own colour: tinting the veil sprite, which is already this
        # colour at 45 %, multiplied the two and dimmed to 40 % instead of 90 %.
        image("Veil", None, (0, 0), (1500, 1000), raycast=True, color="#3A3F58E6"),
        image("Card", "ui/popup_frame_sky", (0, 0), (1060, 860),
              image("Shield", "ui/btn_privacy", (-400, 330), (110, 110)),
              text("Title", GATE_TEXTS["title"], (0, 335), (620, 70), font_size=54, color=OUTLINE),
              text("Question", "", (0, 250), (960, 80), font_size=56, color=OUTLINE),
              text("Hint", GATE_TEXTS["hint"], (-170, 160), (560, 60), font_size=46, color=OUTLINE),
              image("AnswerBox", "ui/panel_card", (290, 160), (240, 100), imageType="Sliced",
                    border=[30, 30, 30, 30]),
              text("Answer", "", (290, 160), (220, 90), font_size=72, color=OUTLINE),
              obj("Keys", *keys),
              # While the gate waits out a pause after wrong answers: a clock, no words; its
              # coral wedge is the time left.
              image("Pause", "ui/gate_clock", (0, 40), (340, 340),
                    image("Wait", "ui/gate_clock_wait", (0, -17), (211, 211),
                          imageType="Filled", fillMethod="Radial360", fillOrigin=0,
                          fillAmount=1.0),
                    image("Hands", "ui/gate_clock_hands", (0, -17), (211, 211)),
                    active=False),
              button("CancelBtn", "ui/btn_capsule_coral", (0, -300), (360, 120),
                     call(here, "Cancel", "ParentalGate"), image_fields=CAPSULE_SLICES,
                     children=[text("Label", GATE_TEXTS["cancel"], (0, 4), (290, 90),
                                    font_size=56)]),
              button("CloseBtn", "ui/btn_close", (440, 340), (120, 120),
                     call(here, "Cancel", "ParentalGate")),
              imageType="Sliced", border=[44, 44, 44, 44], raycast=True),
        active=False,
        comps=[comp("ParentalGate", questionText=card + "/Question", answerText=card + "/Answer",
                    questionFormat=str(GATE_TEXTS["question"]),
                    numberWords=str(GATE_TEXTS["numbers"]),
                    questionParts=[card + "/" + part for part in
                                   ("Question", "Hint", "AnswerBox", "Answer", "Keys")],
                    pausePicture=card + "/Pause", pauseFill=card + "/Pause/Wait")])
