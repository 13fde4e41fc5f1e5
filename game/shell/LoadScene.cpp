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

void LoadScene::LoadNewScene(std::string name) {
    if (name.empty()) return;
    runtime().loadScene(name, LoadMode::Single);
}

void LoadScene::LoadingScreenActivate(int32_t ind) {
    LoadingScreen::_sceneIndex = ind;
    runtime().loadScene(kLoadingSceneName, LoadMode::Single);
    playSound("Click");
}

void LoadScene::LoadRequireScene() {
    if (Runtime* rt = Runtime::current()) rt->loadScene(_sceneName, LoadMode::Single);
    playSound("Click");
}

}  // namespace game
