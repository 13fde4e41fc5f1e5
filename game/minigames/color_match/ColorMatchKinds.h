#pragma once
namespace platform {
class ComponentRegistry;
}

namespace game {

// The colour match game: MachineTap, GenerateBowls, BowlCheck, and its bar pin and ball sink.
void registerColorMatchKinds(platform::ComponentRegistry& registry);

}  // namespace game
