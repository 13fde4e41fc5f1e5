#pragma once
// Small helpers shared by the sandbox components.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "game/shell/AudioToggles.h"

namespace platform {
class SceneObject;
class BoxCollider;
class Rigidbody;
class Image;
class ParticleSystem;
}  // namespace platform

namespace game::sandbox {

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The layer fixtures sit on so that the pick-up ray passes through them (bins, shelves, seats,
// fridge slots, holders' own markers).
constexpr int kIgnoreRaycastLayer = 2;
constexpr int kItemLayer = 10;
constexpr int kBasakiLayer = 11;
constexpr int kHeldLayer = 12;

// Gravity off and velocity zero: the object stays where it is.
void stopBody(platform::SceneObject& obj);
platform::BoxCollider* boxOf(platform::SceneObject& obj);
void setTrigger(platform::SceneObject& obj, bool trigger);
// The first child's image when that child is tagged "Shadow".
platform::Image* shadowImage(platform::SceneObject& obj);
// The first child's particle effect (whatever its tag).
platform::ParticleSystem* firstChildParticles(platform::SceneObject& obj);
using game::playSound;
// Stops a named sound of the audio manager; nothing when there is none yet.
void stopSound(const std::string& name);
std::string vecText(const glm::vec3& v);

}  // namespace game::sandbox
