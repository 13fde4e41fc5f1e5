#pragma once
// The ward's controller: a lamp per bed, the main light with its wall switch, the heart
// monitors beside the beds and the television. The monitors share one looping sound, so
// switching any one off silences them all until one is switched on again; the room opens with
// it playing when any monitor opens running.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Image;
}

namespace game {

class WardScene : public platform::Component {
  public:
    std::vector<platform::CompRef<platform::Image>> lights;
    std::vector<platform::ObjectRef> heartMachine;
    platform::CompRef<platform::Image> mainLight;  // shown together with switchOff
    platform::CompRef<platform::Image> switchOff;
    platform::CompRef<platform::Image> switchOn;
    platform::CompRef<platform::Image> tvScreen;

    void LightClicked(int32_t ind);
    void LightSwitchClicked();
    void HeartMachineClicked(int32_t ind);
    void TvClicked();

    void onStart() override;
};

}  // namespace game
