/*
 * Helpers that look up a component or child and do nothing, or return null, when it is absent, so
 * callers can use them on any object.
 */
#include "game/sandbox/SandboxCommon.h"

#include <cstdio>

#include "game/shell/AudioManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleSystem.h"

namespace game::sandbox {

void stopBody(platform::SceneObject& obj) {
    if (auto* rb = obj.getComponent<platform::Rigidbody>()) {
        rb->setGravityScale(0.0f);
        rb->setVelocity({0.0f, 0.0f});
    }
}

platform::BoxCollider* boxOf(platform::SceneObject& obj) {
    return obj.getComponent<platform::BoxCollider>();
}

// Only a box collider is switched; other shapes keep their state.
void setTrigger(platform::SceneObject& obj, bool trigger) {
    if (auto* c = boxOf(obj)) c->setTrigger(trigger);
}

platform::Image* shadowImage(platform::SceneObject& obj) {
    platform::SceneObject* first = obj.child(0);
    // An untagged first child yields null, so ordinary artwork is not taken for a shadow.
    if (!first || !first->compareTag("Shadow")) return nullptr;
    return first->getComponent<platform::Image>();
}

platform::ParticleSystem* firstChildParticles(platform::SceneObject& obj) {
    platform::SceneObject* first = obj.child(0);
    return first ? first->getComponent<platform::ParticleSystem>() : nullptr;
}

void stopSound(const std::string& name) {
    if (auto* am = AudioManager::instance.get()) am->Stop(name);
}

std::string vecText(const glm::vec3& v) {
    char buf[96];
    // snprintf cuts the text to fit, so very large coordinates cannot overrun the buffer.
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buf;
}

}  // namespace game::sandbox
