"""0.LoadingScene: the build's first scene. It holds the managers that live for the whole run
(audio, adverts) and the loading screen that stands between the menu and the rooms."""
from scenegen import comp, obj
from scenes.shell_ui import (OUTLINE, button, call, camera, canvas, clip_ref, fader, image,
                             person, read_json, said, text)

SCENE = "0.LoadingScene"


def sound_records(manifest):
    music = manifest["music"]
    records = [{"name": music["name"], "clip": clip_ref(music["file"]), "volum": music["volume"],
                "loop": True, "playOnAwake": True}]
    for s in manifest["sounds"]:
        records.append({"name": s["name"], "clip": clip_ref(s["file"]), "volum": s["volume"],
                        "loop": bool(s["loop"]), "playOnAwake": False})
    return records


def ads_fields():
    try:
        cfg = read_json("assets/config/ads.json")
    except (OSError, ValueError):
        cfg = {}
    fields = {"BannerID": cfg.get("bannerId"), "RewardedVideoId": cfg.get("rewardedVideoId"),
              "PackageName": cfg.get("packageName")}
    for n in (1, 2, 3):
        fields["InterstitialIdsP%d" % n] = cfg.get("interstitialIdsP%d" % n)
    return fields  # keys left None keep the manager's built-in defaults


def build():
    manifest = read_json("assets/sounds/manifest.json")
    audio = obj("AudioManager", comps=[comp("AudioManager", sounds=sound_records(manifest),
                                            isSoundMute=False)])
    sound_manager = obj(
        "SoundManager",
        obj("Effects", comps=[comp("AudioSource", volume=0.9)]),
        obj("Loop", comps=[comp("AudioSource", volume=0.6, loop=True)]),
        comps=[comp("SoundManager", effectSource="SoundManager/Effects",
                    loopSource="SoundManager/Loop", buttonClick="Click",
                    arrayOfCheerUps=[clip_ref(c) for c in manifest["cheers"]])])
    holder = obj("AudioSounds", comps=[comp("AudioSounds", **{
        s["slot"]: clip_ref(s["file"]) for s in manifest["audioSounds"]})])
    ads = obj("MobAdsNetwork", comps=[comp("MobAdsNetwork", **ads_fields())])

    bar = image("BarFrame", "ui/loading_frame", (0, -170), (640, 100),
                image("BarFill", "ui/loading_fill", (0, 0), (604, 64), imageType="Filled",
                      fillMethod="Horizontal", fillOrigin=0, fillAmount=0.0))
    screen = obj(
        "LoadingScreen",
        person("Doctor", "woman_doctor", "doctor_coat", (-470, -210)),
        person("Child", "child_girl_1", "party_dress", (470, -290), child=True),
        image("Heart", "ui/star_burst", (0, 110), (240, 240)),
        image("Star", "ui/star_small", (0, 110), (100, 100)),
        bar,
        text("LoadingText", said("loading.ad"), (0, -270), (800, 80), font_size=52, color=OUTLINE),
        button("NextBtn", "ui/btn_next", (0, -170), (140, 140),
               call("Canvas/LoadingScreen", "loadRequireScene", "LoadingScreen"), active=False),
        comps=[comp("LoadingScreen", fillBar="Canvas/LoadingScreen/BarFrame/BarFill",
                    loadingText="Canvas/LoadingScreen/LoadingText",
                    nextBtn="Canvas/LoadingScreen/NextBtn"),
               comp("Animation", playAutomatically=True, defaultClip="Pulse", clips=[{
                   "name": "Pulse", "length": 1.2, "wrap": "Loop", "curves": [
                       {"path": "Heart", "property": "localScale",
                        "keys": [[0, [1, 1]], [0.6, [1.12, 1.12]], [1.2, [1, 1]]]},
                       {"path": "Heart", "property": "localEuler",
                        "keys": [[0, 0], [1.2, 30]]}]}])])
    ui = canvas(image("Backdrop", "rooms/loading", (0, 0), (1500, 1000)), screen)
    # The managers come first: the loading screen calls them as soon as it is active.
    return [audio, sound_manager, holder, ads, camera(), ui, fader()], []
