#pragma once
// Marks a bin's trigger. The bin's object may carry an AudioSource (played when something goes
// in) and a first child whose local position is where binned objects jump to (GroundDetect does
// the binning).
#include "platform/core/Component.h"

namespace game {

class BinColliderHandler : public platform::Component {};

}  // namespace game
