#include "game/minigames/avoid_bomb/AvoidBombCommon.h"

#include "platform/core/Scene.h"

namespace game::avoid_bomb {

namespace {

platform::SceneObject* findBelow(platform::SceneObject& o, std::string_view name) {
    if (!o.activeInHierarchy() || o.isDestroyed()) return nullptr;
    if (o.name() == name) return &o;
    for (const auto& ch : o.children())
        if (auto* hit = findBelow(*ch, name)) return hit;
    return nullptr;
}

}  // namespace

platform::SceneObject* findInGame(const platform::Component& c, std::string_view name) {
    const platform::Scene* scene = c.object().scene();
    if (!scene) return nullptr;
    for (const auto& root : scene->roots())
        if (auto* hit = findBelow(*root, name)) return hit;
    return nullptr;
}

void hideJumpButtons(const platform::Component& c) {
    platform::SceneObject* canvas = findInGame(c, "Canvas");
    if (!canvas) return;
    for (std::size_t i = 0; i < 2; ++i)
        if (platform::SceneObject* child = canvas->child(i)) child->setActive(false);
}

}  // namespace game::avoid_bomb
