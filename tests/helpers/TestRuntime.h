#pragma once
// Set-up and lookups the game's test fixtures share: the subsystems a room plays with, the real
// scenes with every kind they use, the game's static state reset, objects by their path, and
// the audio manager's sounds.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/GameKinds.h"
#include "game/monetization/Links.h"
#include "game/monetization/MobAdsNetwork.h"
#include "game/monetization/ParentalGate.h"
#include "game/sandbox/RoomHooks.h"
#include "game/shell/AdsConsent.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LoadScene.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/MainMenu.h"
#include "platform/anim/Animations.h"
#include "platform/app/EngineKinds.h"
#include "platform/audio/Audio.h"
#include "platform/audio/silent/SilentAudioBackend.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Button.h"
#include "platform/tween/Tweens.h"

namespace testkit {

// Physics, tweens, clips and silent audio, in the app's order, over the source tree's assets:
// what a room's components need to play with no window and no sound device.
inline void addSilentPlay(platform::Runtime& rt) {
    rt.assets().setRoot(std::string(HOSPITAL_SOURCE_DIR) + "/assets");
    rt.addSubsystem(std::make_unique<platform::PhysicsWorld>());
    rt.addSubsystem(std::make_unique<platform::Tweens>());
    rt.addSubsystem(std::make_unique<platform::Animations>());
    rt.addSubsystem(
        std::make_unique<platform::Audio>(std::make_unique<platform::SilentAudioBackend>()));
}

// Every engine and game kind, and the scenes/ of the source tree to load from.
inline void useRealScenes(platform::Runtime& rt) {
    platform::registerEngineKinds(rt.registry());
    game::registerGameKinds(rt.registry());
    rt.setSceneFolder(std::string(HOSPITAL_SOURCE_DIR) + "/scenes");
}

// The first live object, active or not, whose path is `path` ("Canvas/Items/Apple"), in load
// order and hierarchy order. A missing object throws, which fails the test where it stands
// instead of touching a null object.
inline platform::SceneObject& objectAt(const platform::Runtime& rt, const std::string& path) {
    platform::SceneObject* found = nullptr;
    rt.forEachObject(
        [&](platform::SceneObject& o) {
            if (!found && o.path() == path) found = &o;
        },
        true);
    if (!found) throw std::runtime_error("no object at " + path);
    return *found;
}

// The object at `path` in the loaded scene `scene`; throws as objectAt does when either is missing.
inline platform::SceneObject& objectIn(const platform::Runtime& rt, const std::string& scene,
                                       const std::string& path) {
    platform::Scene* s = rt.findScene(scene);
    platform::SceneObject* o = s ? s->findPath(path) : nullptr;
    if (!o) throw std::runtime_error("no object " + scene + ":" + path);
    return *o;
}

// The first T on the object at `path`; throws as objectAt does when there is none.
template <typename T>
T& componentAt(const platform::Runtime& rt, const std::string& path) {
    T* c = objectAt(rt, path).getComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
}

// The game's process-wide state as a fresh start has it: the shared advert manager, the targets
// of the loading screen and the scene loader, the menu's open panel, the consent's first run,
// the links read again and no room hooks.
// The advert rules of the general audience, which the older tests were written for; the
// families' rules are switched on by the tests of them.
inline void useAudience(game::AdAudience audience) {
    game::AdsConfig ads = game::MobAdsNetwork::config();
    ads.audience = audience;
    game::MobAdsNetwork::configure(ads);
}

inline void resetGameStatics() {
    game::MobAdsNetwork::resetShared();
    useAudience(game::AdAudience::General);
    game::LoadingScreen::_sceneIndex = 0;
    game::LoadingScreen::coldStart = true;
    game::LoadScene::_sceneName.clear();
    game::MainMenu::isPanelActive = false;
    game::AdsConsent::isFirstTime = true;
    game::configureLinks(std::nullopt);
    game::RoomHooks::clear();
}

// A bare parental gate (no texts, no keys) for tests without a scene that carries one.
inline game::ParentalGate& addParentalGate(platform::Runtime& rt) {
    platform::SceneObject& o = rt.createObject("ParentalGate");
    auto* gate = o.addComponent<game::ParentalGate>();
    o.setActive(false);
    return *gate;
}

// Answers the open parental gate as an adult would: its keys when the scene has them (through
// their buttons), else the gate's own key operation. False when no gate is asking.
inline bool solveParentalGate(platform::Runtime& rt) {
    for (game::ParentalGate* gate : rt.findAll<game::ParentalGate>(true)) {
        if (!gate->answer()) continue;
        for (char d : std::to_string(gate->answer())) {
            platform::SceneObject* key =
                gate->object().findChild(std::string("Card/Keys/Key") + d);
            auto* button = key ? key->getComponent<platform::Button>() : nullptr;
            if (button)
                button->click();
            else
                gate->KeyPressed(d - '0');
        }
        return true;
    }
    return false;
}

// Whether the audio manager plays its sound `name` (false without a manager or that sound).
inline bool managerPlaying(const std::string& name) {
    auto* am = game::AudioManager::instance.get();
    auto* src = am ? am->sourceOf(name) : nullptr;
    return src && src->isPlaying();
}

}  // namespace testkit
