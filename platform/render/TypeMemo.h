#pragma once
// Remembers an answer about a component's dynamic type: walks over many components of a few
// types then do their dynamic_casts once per type instead of once per component.
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace platform {

template <typename Value>
class TypeMemo {
  public:
    template <typename Fn>
    Value get(const Component& c, Fn&& compute) {
        const std::type_info* type = &typeid(c);
        auto it = entries_.find(type);
        if (it == entries_.end()) it = entries_.emplace(type, compute(c)).first;
        return it->second;
    }

  private:
    std::unordered_map<const std::type_info*, Value> entries_;
};

// Whether `c` is a T (or derives from one), for walks over every object each frame: a
// dynamic_cast once per component type, a hash lookup after that.
template <typename T>
bool isA(const Component& c) {
    thread_local TypeMemo<bool> memo;
    return memo.get(c, [](const Component& k) { return dynamic_cast<const T*>(&k) != nullptr; });
}

// Runtime::findAll<T>(): the same components in the same order, without the allocation per
// object and the cast per component.
template <typename T>
std::vector<T*> findAllOf(const Runtime& rt, bool includeInactive = false) {
    std::vector<T*> out;
    rt.forEachObject(
        [&out](SceneObject& o) {
            for (const auto& c : o.components())
                if (!c->isRemoved() && isA<T>(*c)) out.push_back(static_cast<T*>(c.get()));
        },
        includeInactive);
    return out;
}

}  // namespace platform
