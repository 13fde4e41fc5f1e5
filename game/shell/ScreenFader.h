#pragma once
// A full-screen cover drawn in the overlay pass, fading by FadingSpeed alpha per second in
// FadingDirection (-1 out, +1 in, 0 hold). It draws on every pass, even fully clear.
#include <cstdint>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace game {

class ScreenFader : public platform::Component {
  public:
    static platform::CompRef<ScreenFader> instance;   // the last one created
    const platform::Sprite* FadingTexture = nullptr;  // none: a black cover
    float FadingSpeed = 0.8f;
    float a = 1.0f;
    int32_t Depth = -1000;  // lower draws later, so the cover lies over other overlay drawing
    int32_t FadingDirection = -1;

    void sceneLoaded(int32_t direction) { FadingDirection = direction; }

    void onCreate() override;
    void onOverlay() override;
};

}  // namespace game
