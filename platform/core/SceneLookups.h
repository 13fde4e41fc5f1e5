#pragma once
// Lookups within one scene, for games loaded over a host scene that holds objects of the same
// names ("Canvas", a toy called "ball"): only the scene asked about is searched, in hierarchy
// order. By path, use Scene::findPath.
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace platform {

// The first object named `name`; active ones only unless includeInactive. nullptr when none.
SceneObject* findByName(const Scene& scene, std::string_view name, bool includeInactive = false);

// Every object with the tag, inactive ones too unless activeOnly.
std::vector<SceneObject*> allWithTag(const Scene& scene, std::string_view tag,
                                     bool activeOnly = false);

// The first component of type T on any object of the scene, inactive objects included.
template <typename T>
T* firstInScene(const Scene& scene) {
    for (const auto& r : scene.roots())
        if (T* c = r->getComponentInChildren<T>(true)) return c;
    return nullptr;
}

}  // namespace platform
