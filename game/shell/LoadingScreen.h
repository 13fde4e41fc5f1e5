#pragma once
// The loading screen of "0.LoadingScene": fills its bar for 7 seconds, then loads the
// destination that LoadScene stored (its index).
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/tween/Tween.h"

namespace game {

class LoadingScreen : public platform::Component {
  public:
    platform::CompRef<platform::Image> fillBar;  // its parent is the bar's frame
    platform::CompRef<platform::Text> loadingText;
    platform::ObjectRef nextBtn;
    // The destination; outlives scene loads and is never reset.
    static int32_t _sceneIndex;
    // True until the first passage of the process reached its interstitial point.
    static bool coldStart;

    void FillLoadingBar();
    void loadRequireScene();
    void ActivateNextBtn();

    // The loading sequence runs on every activation of the object.
    void onEnable() override;

  private:
    float fill() const;
    void setFill(float v);
    platform::Tween fillTween_;
    float fillWithoutBar_ = 0.0f;  // the timeline still runs when the bar is missing
};

}  // namespace game
