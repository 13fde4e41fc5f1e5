"""2.MainScene stand-in until the reception hall lands: the hall backdrop, a home button back to
the menu through the loading screen, and the rooms' settings corner (CharacterIcon)."""
from scenegen import comp, obj
from scenes.shell_ui import button, call, camera, canvas, character_icon, fader, image, person

SCENE = "2.MainScene"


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
