"""1.MainMenu: the big play button, the settings fold with the music and effects toggles, the
rate / more-games / web buttons, the exit dialog, the privacy panel and the consent panel."""
from scenegen import comp, obj
from scenes.shell_ui import (CAPSULE_SLICES, OUTLINE, breathing, button, call, camera, canvas,
                             fader, image, parental_gate, person, said, text, veil)

SCENE = "1.MainMenu"

MENU = "Canvas/MenuController"
BTNS = "Canvas/BtnCanvas"


# What the privacy panels say, in plain words (assets/strings/*.json).
TEXTS = {
    "consent_title": said("consent.title"),
    "privacy_title": said("consent.title"),
    "adverts": said("consent.whatAdverts"),
    "stored": said("consent.stored"),
    "read_policy": said("privacy.title"),
    "decline": said("consent.decline"),
    "accept": said("consent.accept"),
}


def capsule(name, sprite, pos, size, label, *calls):
    """A capsule button with its label written on it (for the grown-ups' panels), clear of the
    rounded ends."""
    return button(name, sprite, pos, size, *calls, image_fields=CAPSULE_SLICES,
                  children=[text("Label", label, (0, 4), (size[0] - size[1], size[1] - 20),
                                 font_size=48)])


def build():
    # Left column: the settings button and its fold (closed: images off, scale 0).
    fold = [
        button("SettingBtn", "ui/btn_settings", (-640, 300), (140, 140),
               call(MENU, "SettingBtnClicked", "MainMenu")),
        button("SoundBtn", "ui/sound_on", (-640, 150), (130, 130),
               call(MENU, "SoundBtnClicked", "MainMenu"), scale=0,
               image_fields={"enabled": False}),
        button("MusicBtn", "ui/music_on", (-640, 5), (130, 130),
               call(MENU, "MusicBtnClicked", "MainMenu"), scale=0,
               image_fields={"enabled": False}),
    ]
    # Right column: privacy and exit; bottom row: rate, more games, web site.
    corner = [
        button("PrivacyBtn", "ui/btn_privacy", (640, 300), (140, 140),
               call("Canvas/PolicyPanel", "OnEnablePolicy", "PrivacyPolicy")),
        button("ExitBtn", "ui/btn_exit", (640, 150), (140, 140),
               call(MENU, "ActivateExit", "MainMenu")),
        button("RateBtn", "ui/btn_rate", (-640, -390), (140, 140),
               call(MENU, "RateUs", "MainMenu")),
        button("MoreGamesBtn", "ui/btn_more_games", (470, -390), (140, 140),
               call(MENU, "MoreGamesLink", "MainMenu")),
        button("WebBtn", "ui/btn_web", (640, -390), (140, 140),
               call(MENU, "VisitWebSite", "MainMenu")),
    ]
    play = button("PlayBtn", "ui/btn_play", (0, 185), (260, 260),
                  call(MENU, "LoadingScreenActivate", "LoadScene", 2))
    btn_canvas = obj("BtnCanvas", play, *fold, *corner, comps=[breathing("PlayBtn")])

    # The exit dialog: the veil on the panel, the box that scales as its first child.
    exit_panel = image(
        "ExitPanel", "ui/veil", (0, 0), (1500, 1000),
        image("Dialog", "ui/popup_frame_coral", (0, 0), (640, 500),
              text("Caption", said("exit.ask"), (0, 188), (560, 60), font_size=40, color=OUTLINE),
              image("DoorIcon", "ui/btn_exit", (0, 60), (150, 150)),
              button("YesBtn", "ui/btn_yes", (-150, -120), (260, 120),
                     call(MENU, "YesExit", "MainMenu")),
              button("NoBtn", "ui/btn_no", (150, -120), (260, 120),
                     call(MENU, "NoExit", "MainMenu")),
              scale=0.2, imageType="Sliced", border=[44, 44, 44, 44], raycast=True),
        raycast=True, active=False)

    # The privacy panel, behind the parental gate: the advert choice, changeable at any time,
    # and the policy link.
    policy_panel = obj(
        "PolicyPanel",
        veil(),
        image("Card", "ui/popup_frame_mint", (0, 0), (1320, 880),
              image("Shield", "ui/btn_privacy", (-550, 350), (120, 120)),
              text("Note", TEXTS["privacy_title"], (0, 350), (900, 70), font_size=54,
                   color=OUTLINE),
              text("Stored", TEXTS["stored"], (0, 170), (1200, 230), font_size=46, color=OUTLINE),
              text("Choice", "", (0, 10), (1200, 60), font_size=48, color=OUTLINE),
              capsule("ReadBtn", "ui/btn_capsule_lilac", (0, -95), (760, 110), TEXTS["read_policy"],
                      call("Canvas/ConsentPanel", "VisitPolicy", "AdsConsent")),
              capsule("RefuseBtn", "ui/btn_capsule_sky", (-300, -280), (520, 130),
                      TEXTS["decline"],
                      call("Canvas/PolicyPanel", "RefuseAdverts", "PrivacyPolicy")),
              capsule("AllowBtn", "ui/btn_capsule_sky", (300, -280), (520, 130), TEXTS["accept"],
                      call("Canvas/PolicyPanel", "AllowAdverts", "PrivacyPolicy")),
              button("CloseBtn", "ui/btn_close", (590, 370), (120, 120),
                     call("Canvas/PolicyPanel", "OnDisablePolicy", "PrivacyPolicy")),
              imageType="Sliced", border=[44, 44, 44, 44], raycast=True),
        active=False, comps=[comp("PrivacyPolicy", choiceText="Canvas/PolicyPanel/Card/Choice")])

    # The consent panel shows nothing of itself: its content is its children, so an answered
    # consent can hide it all in the first frame. Text at 46 units is 3 mm high on a 6-inch
    # phone; "no" sits beside "yes", the same size and colour, so neither answer is pushed.
    consent_panel = obj(
        "ConsentPanel",
        veil(),
        image("Card", "ui/popup_frame_sky", (0, 0), (1380, 900),
              image("Shield", "ui/btn_privacy", (-570, 340), (120, 120)),
              text("Title", TEXTS["consent_title"], (0, 350), (1000, 70), font_size=54,
                   color=OUTLINE),
              text("Note", TEXTS["adverts"], (0, 225), (1260, 130), font_size=46, color=OUTLINE),
              text("Note2", TEXTS["stored"], (0, 40), (1260, 220), font_size=46, color=OUTLINE),
              capsule("PolicyBtn", "ui/btn_capsule_lilac", (0, -140), (760, 110),
                      TEXTS["read_policy"],
                      call("Canvas/ConsentPanel", "VisitPolicy", "AdsConsent")),
              capsule("DeclineBtn", "ui/btn_capsule_sky", (-320, -320), (540, 140),
                      TEXTS["decline"],
                      call("Canvas/ConsentPanel", "DeclineBtnClicked", "AdsConsent")),
              capsule("AcceptBtn", "ui/btn_capsule_sky", (320, -320), (540, 140), TEXTS["accept"],
                      call("Canvas/ConsentPanel", "StartPolicyBtnClicked", "AdsConsent", 0)),
              imageType="Sliced", border=[44, 44, 44, 44], raycast=True),
        comps=[comp("AdsConsent")])

    controller = obj("MenuController", comps=[
        comp("MainMenu", exitPanel="Canvas/ExitPanel", policyPanel="Canvas/PolicyPanel",
             settingBtn=BTNS + "/SettingBtn", soundBtn=BTNS + "/SoundBtn",
             musicBtn=BTNS + "/MusicBtn", rateUs=BTNS + "/RateBtn",
             moreGame=BTNS + "/MoreGamesBtn", musicOn="ui/music_on", musicOff="ui/music_off",
             soundOn="ui/sound_on", soundOff="ui/sound_off", btnCanvas=BTNS),
        comp("LoadScene")])

    ui = canvas(
        image("Backdrop", "rooms/menu", (0, 0), (1500, 1000)),
        person("Doctor", "woman_doctor", "doctor_coat", (-500, -250)),
        person("Child", "child_boy_1", "pyjamas", (370, -300), child=True),
        btn_canvas, exit_panel, policy_panel, consent_panel, controller,
        parental_gate("Canvas"))
    return [camera(), ui, fader(3.0)], []
