"""2.MainScene stand-in until the reception hall lands: the hall backdrop, a home button back to
the menu through the loading screen, and the rooms' settings corner (CharacterIcon)."""
from scenegen import comp, obj
from scenes.shell_ui import button, call, camera, canvas, fader, image, person

SCENE = "2.MainScene"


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
    step = {"path": "Fold", "property": "localScale"}
    clips = [
        {"name": "SettingOpen", "length": 0.3, "wrap": "Once",
         "curves": [dict(step, keys=[[0, [0, 1]], [0.3, [1, 1]]])]},
        {"name": "SettingClose", "length": 0.3, "wrap": "Once",
         "curves": [dict(step, keys=[[0, [1, 1]], [0.3, [0, 1]]])]},
    ]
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


def build():
    ui = canvas(
        image("Backdrop", "rooms/hall", (0, 0), (1500, 1000)),
        person("Doctor", "woman_doctor", "doctor_coat", (-200, -230)),
        person("Patient", "child_girl_1", "patient_gown", (200, -290), child=True),
        button("HomeBtn", "ui/btn_home", (-640, -390), (140, 140),
               call("Canvas/Home", "LoadingScreenActivate", "LoadScene", 1)),
        obj("Home", comps=[comp("LoadScene")]),
        character_icon("Canvas"))
    return [camera(), ui, fader()], []
