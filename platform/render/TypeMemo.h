#pragma once
// Remembers an answer about a component's dynamic type: walks over many components of a few
// types then do their dynamic_casts once per type instead of once per component.
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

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

}  // namespace platform
