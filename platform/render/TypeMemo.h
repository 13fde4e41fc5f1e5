#pragma once
// Remembers an answer about a component's dynamic type for the length of one walk, so that a
// walk over every object does a dynamic_cast once per component type rather than once per
// component. A small direct-mapped table keyed by the type: a clash only means asking again.
// No allocation and no shared state: under AddressSanitizer a lookup must stay cheaper than the
// cast it saves.
#include <cstdint>
#include <typeinfo>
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
        Slot& s = slots_[(reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 58];
        if (s.type != type) s = Slot{type, compute(c)};
        return s.value;
    }

  private:
    struct Slot {
        const std::type_info* type;
        Value value;
    };
    Slot slots_[64] = {};
};

// Runtime::findAll<T>(): the same components in the same order, without the allocation per
// object and the cast per component.
template <typename T>
std::vector<T*> findAllOf(const Runtime& rt, bool includeInactive = false) {
    std::vector<T*> out;
    TypeMemo<bool> isT;
    auto cast = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    rt.forEachObject(
        [&](SceneObject& o) {
            for (const auto& c : o.components())
                if (!c->isRemoved() && isT.get(*c, cast)) out.push_back(static_cast<T*>(c.get()));
        },
        includeInactive);
    return out;
}

}  // namespace platform
