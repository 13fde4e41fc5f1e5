"""What every sandbox room carries around its furnishings: the managers that survive scene
loads (their copies here only serve a room opened on its own), the camera, and the UI over the
room: the home button back to the hall, the settings corner (CharacterIcon), the coin display,
the rate bird, the rewarded offer with its popups and the mini-game carousel.

    managers() + [camera()]                      # before the canvas
    canvas children: ... items, strip, *overlay(CANVAS)   # the overlay draws over the room
"""
from frame_prefabs import coin_display, offer, rate_bird, selection_panel
from scenegen import comp, obj
from scenes.loading import ads_fields, sound_records
from scenes.shell_ui import character_icon
from scenes.shell_ui import button, call, parental_gate, read_json

import prefabs as p

HALL = 2  # scene index of the reception hall


def managers():
    manifest = read_json("assets/sounds/manifest.json")
    audio = obj("AudioManager", comps=[comp("AudioManager", sounds=sound_records(manifest),
                                            isSoundMute=False)])
    ads = obj("MobAdsNetwork", comps=[comp("MobAdsNetwork", **ads_fields())])
    return [audio, ads]


def cameras():
    cam = p.camera()
    cam.comps.append(comp("AspectRatio"))
    return [cam]


# The top 90 units are left to a banner advert, which takes the touches on it.
def overlay(at, coin_pos=(560, 345), home_pos=(-655, 347), corner_pos=(-655, 210),
            offer_pos=(-300, -250)):
    """The room's UI, in draw order; place it after the room's items and strip."""
    home = button("HomeBtn", "ui/btn_home", home_pos, (120, 120),
                  call(at + "/Home", "LoadingScreenActivate", "LoadScene", HALL))
    corner = character_icon(at)
    corner.pos = [corner_pos[0], corner_pos[1], 0]
    return [obj("Home", comps=[comp("LoadScene")]), home, corner,
            coin_display(at, coin_pos), rate_bird(at), offer(at, button_pos=offer_pos),
            selection_panel(at), parental_gate(at)]
