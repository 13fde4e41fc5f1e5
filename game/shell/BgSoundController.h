#pragma once
// Marks the object that carries the background music across scenes: the first one stays for
// the whole run, later copies go at once.
#include "platform/core/Component.h"

namespace game {

class BgSoundController : public platform::Component {
  public:
    static platform::CompRef<BgSoundController> instance;
    static BgSoundController* Instance() { return instance.get(); }
    void onCreate() override;
};

}  // namespace game
