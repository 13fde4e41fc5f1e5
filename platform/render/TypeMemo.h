#pragma once
// Remembers an answer about a component's dynamic type: walks over many components of a few
// types then do their dynamic_casts once per type instead of once per component.
#include <typeinfo>
#include <unordered_map>
#include <utility>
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
        for (const auto& [t, v] : entries_)
            if (t == type) return v;
        const Value v = compute(c);
        entries_.emplace_back(type, v);
        return v;
    }

  private:
    std::vector<std::pair<const std::type_info*, Value>> entries_;
};

// Whether `c` is a T (or derives from one), for walks over every object each frame: a
// dynamic_cast once per component type, a hash lookup after that.
template <typename T>
bool isA(const Component& c) {
    thread_local std::unordered_map<const std::type_info*, bool> memo;
    const std::type_info* type = &typeid(c);
    auto it = memo.find(type);
    if (it == memo.end()) it = memo.emplace(type, dynamic_cast<const T*>(&c) != nullptr).first;
    return it->second;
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
