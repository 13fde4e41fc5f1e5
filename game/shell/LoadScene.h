#pragma once
// Scene changes. Every passage between the menu and a room stores the destination's index and
// goes through "0.LoadingScene", whose LoadingScreen fills its bar for 7 seconds and then loads
// the destination by name. Indices outside the table lead to the main menu.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/tween/Tween.h"

namespace game {

inline constexpr const char* kLoadingSceneName = "0.LoadingScene";
inline constexpr const char* kMainMenuSceneName = "1.MainMenu";

// The scene of an index: 2 to 6 are the rooms, anything else is "1.MainMenu".
std::string sceneNameForIndex(int32_t index);

class LoadScene : public platform::Component {
  public:
    // Destination for LoadRequireScene; empty until the loading screen first sets it.
    static std::string _sceneName;

    // Loads the named scene in single mode; an empty name does nothing.
    void LoadNewScene(std::string _sceneName);
    // Stores the destination index, loads the loading scene, plays "Click".
    void LoadingScreenActivate(int32_t ind);
    static void LoadRequireScene(platform::Runtime& rt);
    // LoadRequireScene as a button's operation.
    void loadRequireSceneOp() { LoadRequireScene(runtime()); }
};

}  // namespace game
