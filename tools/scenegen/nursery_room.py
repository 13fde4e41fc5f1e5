"""The nursery's own props around its sandbox: the wall clock, the air conditioner, the fan, the
heart monitor, the television, the toy train on the block rail, the bath tap, the red and green
water buttons, the weighing display on the scale's post, the `Nursery` controller wired to all
of them, floating and pulsing decorations, and the room's corner UI (coins, settings, home).

Positions are canvas units of the room canvas (1500 x 1000, centre origin, y up). Builders take
the canvas path, since scene references are paths from the scene root.
"""
from frame_prefabs import coin_display, offer, rate_bird, selection_panel
from scenegen import comp, obj
from scenes.shell_ui import character_icon
from scenes.shell_ui import OUTLINE, TOUCH, button, call, hit_pad, image, parental_gate, text

import props_prefabs as pp

CONTROLLER = "NurseryController"
KIND = "Nursery"
HALL = 2  # scene index of the reception hall

CLOCK = (0, 398)
AC = (470, 428)
FAN = (668, 58)
MONITOR = (232, 118)
TV = (-290, 62)
TRAIN_Y = 30
TAP = (-44, -212)
RED_BTN, GREEN_BTN = (2, -104), (130, -104)


def _tap(op):
    return comp("Button", onClick=[call(CONTROLLER, op, KIND)])


def _pic(name, sprite, size, pos=(0, 0), raycast=False, **kw):
    return image(name, sprite, pos, size, raycast=raycast, **kw)


def _water(name, colour, pos, rate=70, speed=4.6, spread=9, gravity=-8.0, size=0.15, life=1.1,
           direction=90, sprite="props/blackboard/chalk_dot"):
    return obj(name, pos=[pos[0], pos[1], 0], comps=[comp(
        "ParticleSystem", sprite=sprite, playOnAwake=False, rate=rate, lifetime=life,
        speed=speed, speedJitter=0.15, direction=direction, spread=spread, size=size,
        endSize=size * 0.7, startColor=colour, endColor=colour[:7] + "00", gravity=[0, gravity])])


def clock(at):
    here = at + "/WallClock"
    s = 0.44
    size = (300 * s, 300 * s)
    # The hour and minute hands rest at ten past ten; the second hand is the one that runs.
    return obj("WallClock",
               _pic("Face", "props/clock/face", size, raycast=True),
               obj("HourHand", rot=-60, size=list(size),
                   comps=[comp("Image", sprite="props/clock/hour_hand", raycastTarget=False)]),
               obj("MinuteHand", rot=60, size=list(size),
                   comps=[comp("Image", sprite="props/clock/minute_hand", raycastTarget=False)]),
               obj("SecondHand", size=list(size),
                   comps=[comp("Image", sprite="props/clock/second_hand", raycastTarget=False)]),
               pos=[CLOCK[0], CLOCK[1], 0], size=list(size), comps=[_tap("ClockClicked")]), here


def air_conditioner():
    size = (190, 127)
    return obj("AirConditioner",
               _pic("AcOff", "props/ac/ac_off", size, raycast=True),
               _pic("AcOn", "props/ac/ac_on", size, raycast=True, active=False),
               pos=[AC[0], AC[1], 0], size=list(size), comps=[_tap("AC_ButtonClicked")])


def fan():
    s = 0.47
    body = (300 * s, 420 * s)
    hub_y = body[1] / 2 - 150 * s  # the hub sits 150 below the top of the body's box
    return obj("Fan",
               _pic("Body", "props/fan/body", body, raycast=True),
               obj("Blades", pos=[0, hub_y, 0], size=[300 * s, 300 * s],
                   comps=[comp("Image", sprite="props/fan/blades", raycastTarget=False)]),
               pos=[FAN[0], FAN[1], 0], size=list(body), comps=[_tap("FanClicked")])


def heart_monitor():
    size = (120, 120)
    frames = ["props/heart_monitor/heart_monitor_%d" % i for i in range(1, 5)]
    running = pp.animated("Running", frames, size[0], size[1], (0, 0), pace=0.25)
    running.active = False
    return obj("HeartMonitor", _pic("Off", "props/heart_monitor/heart_monitor_off", size, raycast=True),
               running, pos=[MONITOR[0], MONITOR[1], 0], size=list(size),
               comps=[_tap("MachineClicked")])


def television():
    s = 0.45
    size = (420 * s, 340 * s)
    frames = ["props/tv/%d" % i for i in range(1, 7)]
    return obj("Television",
               _pic("Glass", "props/tv/tv_off", size),
               obj("Screen", size=list(size), comps=[
                   comp("Image", enabled=False, sprite=frames[0], raycastTarget=False),
                   comp("CustumSpriteAnimation", spriteAnimation=frames, loop=True,
                        playAnimation=True, spriteSwitchSpeed=1.5)]),
               pos=[TV[0], TV[1], 0], size=list(size),
               comps=[comp("Image", sprite="props/tv/body"), _tap("TVClicked")])


def toy_train(at):
    here = at + "/ToyTrain"
    t = pp.train("ToyTrain", here, (40, TRAIN_Y), left=-40, right=520, speed=140)
    s = 0.3
    t.scale = [s, s, 1]
    for c in t.comps:
        if c["kind"] == "MoveLeftRight":
            c["tempScale"] = s
    # The train is a toy to tap: its picture parts take the hit for the room's switch.
    for part in t.children:
        for c in part.comps:
            if c["kind"] == "Image":
                c["raycastTarget"] = True
    t.comps.append(_tap("TrainClicked"))
    # A clear pad makes the low train a finger's height, reaching down from its roof (the
    # water buttons lie below its track, the monitor above it).
    roof, h = 120, TOUCH / s
    t.children.append(hit_pad((580, h), (0, roof - h / 2)))
    return t, here


def bath_tap(at):
    here = at + "/BathTap"
    s = 0.4
    body = (300 * s, 220 * s)
    spout = ((250 - 150) * s, (110 - 200) * s)  # where the water leaves, from the box centre
    return obj("BathTap",
               _pic("Body", "props/tap/tap_body", body),
               _water("Water", "#FFFFFFFF", spout, sprite="props/tap/drop", rate=45, speed=0.6, spread=8, gravity=-9,
                      size=0.12, life=0.55, direction=-90),
               # Its clear pad reaches left and down, clear of the red water button and of the
               # child in the baby seat.
               obj("Handle", hit_pad(pos=(-53, -11)), pos=[-20 * s * 2.5, 28, 0], size=[54, 54],
                   comps=[comp("Image", sprite="props/tap/tap_handle_off"), _tap("NeckClicked")]),
               pos=[TAP[0], TAP[1], 0], size=list(body)), here


def water_button(name, colour, pos, jet_colour):
    s = 0.69  # 110 units high: a small finger's least
    return [_water(name + "Water", jet_colour, (pos[0], pos[1] + 30)),
            obj(name, pos=[pos[0], pos[1], 0], size=[180 * s, 160 * s],
                comps=[comp("Image", sprite="props/water_button/%s_up" % colour),
                       comp("Button", disabledColor="#C8C8C8FF",
                            onClick=[call(CONTROLLER, "%sButtonClicked" % colour.capitalize(), KIND)])])]


def scale_display():
    """The display on its post beside the scale; the nursery lights its text while weighing."""
    post = obj("Post", pos=[104, 40, 0], size=[14, 150],
               comps=[comp("Image", color="#C9D3E0", raycastTarget=False)])
    panel = obj("Display", pos=[104, 140, 0], size=[170, 64],
                comps=[comp("Image", sprite="furniture/scale_display", raycastTarget=False)])
    panel.add(obj("WeightText", size=[164, 56], comps=[
        comp("Text", enabled=False, text="0 Pound", fontSize=26, color="#7CF2C8",
             raycastTarget=False)]))
    return [post, panel]


def decorations():
    return [pp.floating("Balloon", "props/deco/balloon", 64, 120, (652, 262), rise=26, time=2.4, drift=6),
            pp.floating("Cloud", "props/deco/cloud", 110, 68, (-2, 262), rise=16, time=3.0),
            pp.pulsing("Heart", "props/deco/heart", 52, 47, (-436, 104), to=1.2, time=0.7),
            pp.swinging("Star", "props/deco/star", 56, 56, (-4, 170), angle=14, time=1.4),
            pp.pulsing("Sparkle", "props/fx/sparkle", 40, 40, (590, 372), to=1.3, time=0.9)]


def wall_props(at):
    """Drawn over the backdrop and under the furniture and items."""
    wall_clock, _ = clock(at)
    train, _ = toy_train(at)
    tap, _ = bath_tap(at)
    parts = [wall_clock, air_conditioner(), television(), heart_monitor(), fan(), train]
    parts += water_button("RedBtn", "red", RED_BTN, "#FF6B6BE6")
    parts += water_button("GreenBtn", "green", GREEN_BTN, "#06D6A0E6")
    parts += decorations()
    return parts, tap


def corner_ui(at):
    """Coins, home, settings, the rate bird, the offer and its mini-game panel, over the room."""
    home = button("HomeBtn", "ui/btn_home", (682, 424), (120, 120),
                  call(at + "/Home", "LoadingScreenActivate", "LoadScene", HALL))
    corner = character_icon(at)
    corner.pos = [682, 288, 0]
    # The nursery's character panel is always on screen: the corner keeps only its settings.
    corner.children = [c for c in corner.children if c.name not in ("CharactersBtn", "CharacterGrid")]
    for c in corner.comps:
        if c["kind"] == "CharacterIcon":
            c.pop("characterGrid", None)
    for c in corner.children:
        if c.name == "SettingBtn":
            c.size = [120, 120]
    # The coins sit on the top strip between the clock and the air conditioner, clear of the
    # wall pictures (rooms show no banner: the loading screen hides it on the way in).
    return [coin_display(at, (215, 440)), home, obj("Home", comps=[comp("LoadScene")]), corner,
            rate_bird(at), offer(at, button_pos=(-560, 40)), selection_panel(at),
            parental_gate(at)]


def controller(at, scale_seat, weight_text):
    def p(rel):
        return at + "/" + rel

    return obj(CONTROLLER, comps=[comp(
        KIND,
        fanWing=p("Fan/Blades"), clockNeddle=p("WallClock/SecondHand"),
        acBtnOn=p("AirConditioner/AcOn"), acBtnOff=p("AirConditioner/AcOff"),
        heartMachine=p("HeartMonitor/Running"),
        bathWaterParticle=p("BathTap/Water"), bathHandle=p("BathTap/Handle"),
        off="props/tap/tap_handle_off", on="props/tap/tap_handle_on",
        train=p("ToyTrain"), trainSmoke=p("ToyTrain/Smoke"),
        weightMachineText=weight_text, weightMachineCollider=scale_seat,
        tv=p("Television/Screen"),
        red_water=p("RedBtnWater"), green_water=p("GreenBtnWater"),
        redBtn=p("RedBtn"), greenBtn=p("GreenBtn"))])
