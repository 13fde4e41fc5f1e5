/*
 * Walks a scene's root trees depth first, each parent before its children, comparing names or tags
 * on the way.
 */
#include "platform/core/SceneLookups.h"

namespace platform {

namespace {

// An object that is destroyed, or inactive when only active ones count, is passed over with its
// whole subtree, even if a descendant has the name.
SceneObject* findBelow(SceneObject& o, std::string_view name, bool includeInactive) {
    if (o.isDestroyed() || (!includeInactive && !o.activeInHierarchy())) return nullptr;
    if (o.name() == name) return &o;
    for (const auto& ch : o.children())
        if (auto* hit = findBelow(*ch, name, includeInactive)) return hit;
    return nullptr;
}

// A match does not end the walk, so tagged objects below a tagged one are appended too.
void collectTagged(SceneObject& o, std::string_view tag, bool activeOnly,
                   std::vector<SceneObject*>& out) {
    if (o.isDestroyed() || (activeOnly && !o.activeInHierarchy())) return;
    if (o.compareTag(tag)) out.push_back(&o);
    for (const auto& ch : o.children()) collectTagged(*ch, tag, activeOnly, out);
}

}  // namespace

SceneObject* findByName(const Scene& scene, std::string_view name, bool includeInactive) {
    for (const auto& root : scene.roots())
        if (auto* hit = findBelow(*root, name, includeInactive)) return hit;
    return nullptr;
}

std::vector<SceneObject*> allWithTag(const Scene& scene, std::string_view tag, bool activeOnly) {
    std::vector<SceneObject*> out;
    for (const auto& root : scene.roots()) collectTagged(*root, tag, activeOnly, out);
    return out;
}

}  // namespace platform
