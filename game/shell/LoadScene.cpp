#include "game/shell/LoadScene.h"

#include "game/monetization/MobAdsNetwork.h"
#include "game/shell/AudioManager.h"
#include "game/shell/AudioToggles.h"
#include "game/shell/LoadingScreen.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"

namespace game {

using namespace platform;

std::string LoadScene::_sceneName;

std::string sceneNameForIndex(int32_t index) {
    switch (index) {
        case 2:
            return "2.MainScene";
        case 3:
            return "3.Laboratory";
        case 4:
            return "4.Nursery";
        case 5:
            return "5.TestScene";
        case 6:
            return "6.WardScene";
        default:
            return kMainMenuSceneName;
    }
}

namespace {

// A scene that does not load (its file lost or damaged: the loader logged why) leaves the
// player on the main menu rather than on a dead screen. Without a main menu there is nowhere
// to go: the game ends rather than showing a full loading bar for ever.
void loadOrMenu(Runtime& rt, const std::string& name) {
    if (rt.loadScene(name, LoadMode::Single)) return;
    if (name != kMainMenuSceneName) {
        rt.log().debug("Scene '" + name + "' did not load: back to the main menu");
        if (rt.loadScene(kMainMenuSceneName, LoadMode::Single)) return;
    }
    rt.log().error(std::string("The main menu (") + kMainMenuSceneName +
                   ") did not load: the game ends");
    device().quit();
}

}  // namespace

void LoadScene::LoadNewScene(std::string name) {
    if (name.empty()) return;
    loadOrMenu(runtime(), name);
}

void LoadScene::LoadingScreenActivate(int32_t ind) {
    LoadingScreen::_sceneIndex = ind;
    // Without its loading scene the destination still opens, only without the bar.
    if (!runtime().loadScene(kLoadingSceneName, LoadMode::Single))
        loadOrMenu(runtime(), sceneNameForIndex(ind));
    playSound("Click");
}

void LoadScene::LoadRequireScene(Runtime& rt) {
    loadOrMenu(rt, _sceneName);
    playSound("Click");
}

}  // namespace game
