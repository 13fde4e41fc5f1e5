#pragma once
// The registry of component kinds: for each kind its name, a factory, its editor fields and its
// named operations. Scene data, UI buttons and delayed calls all reach components through it.
//
//   registry.add<Fan>("Fan", [](KindBuilder<Fan>& k) {
//       k.field("speed", &Fan::speed);
//       k.op("FanClicked", &Fan::FanClicked);
//   });
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Fields.h"

namespace platform {

// The optional argument of an operation called by a button or by name.
struct OpArg {
    Json value;        // null when none
    ObjectRef object;  // for operations taking a scene object
};

struct OpDesc {
    std::string name;
    std::string argType;  // "" when the operation takes no argument
    std::function<void(Component&, const OpArg&)> call;
};

class ComponentKind {
  public:
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> make;
    FieldList fields;
    std::map<std::string, OpDesc, std::less<>> ops;
    const OpDesc* findOp(std::string_view op) const {
        auto it = ops.find(op);
        return it == ops.end() ? nullptr : &it->second;
    }
};

namespace detail {
// The reading context of a plain value (a number, a flag, a text): it has no assets or objects.
ReadContext& plainValues();

template <typename A>
A argFrom(const OpArg& arg, std::string_view op) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, SceneObject*>) {
        return arg.object.get();
    } else {
        if (arg.value.is_null())
            throw DataError("operation '" + std::string(op) + "' needs an argument");
        // Read as a field of that type is: a number beyond an int's range (1e20) is refused,
        // never converted.
        D out{};
        try {
            FieldCodec<D>::read(arg.value, out, plainValues());
        } catch (const DataError& e) {
            throw DataError("operation '" + std::string(op) + "' got a wrong argument: " +
                            e.what());
        }
        return out;
    }
}
template <typename A>
std::string argTypeName() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, SceneObject*>)
        return "object";
    else if constexpr (std::is_same_v<D, bool>)
        return "bool";
    else if constexpr (std::is_integral_v<D>)
        return "integer";
    else if constexpr (std::is_floating_point_v<D>)
        return "number";
    else
        return "text";
}
}  // namespace detail

template <typename C>
class KindBuilder {
  public:
    explicit KindBuilder(ComponentKind& k) : kind_(k) {}

    // A field declared in C or in one of its bases.
    template <typename T, typename B>
    requires std::is_base_of_v<B, C> KindBuilder& field(std::string name, T B::*member) {
        kind_.fields.template addComponentField<C, B, T>(std::move(name), member);
        return *this;
    }
    // A field for tests only (what a scripted play presses, say): scripts read it, dumps and
    // the browser page's state leave it out unless the run has test hooks on.
    template <typename T, typename B>
    requires std::is_base_of_v<B, C> KindBuilder& testHook(std::string name, T B::*member) {
        kind_.fields.template addComponentField<C, B, T>(std::move(name), member).testHook = true;
        return *this;
    }
    // Fields of a base class registered under another kind (engine components share a base).
    KindBuilder& inherit(const ComponentKind& base) {
        kind_.fields.append(base.fields);
        for (const auto& [n, op] : base.ops) kind_.ops.emplace(n, op);
        return *this;
    }
    KindBuilder& op(std::string name, void (C::*fn)()) {
        OpDesc d{name, "", [fn](Component& c, const OpArg&) { (static_cast<C&>(c).*fn)(); }};
        kind_.ops.insert_or_assign(std::move(name), std::move(d));
        return *this;
    }
    template <typename A>
    KindBuilder& op(std::string name, void (C::*fn)(A)) {
        std::string opName = name;
        OpDesc d{name, detail::argTypeName<A>(), [fn, opName](Component& c, const OpArg& arg) {
                     (static_cast<C&>(c).*fn)(detail::argFrom<A>(arg, opName));
                 }};
        kind_.ops.insert_or_assign(std::move(name), std::move(d));
        return *this;
    }

  private:
    ComponentKind& kind_;
};

class ComponentRegistry {
  public:
    template <typename C>
    ComponentKind& add(std::string name,
                       const std::function<void(KindBuilder<C>&)>& describe = {}) {
        static_assert(std::is_base_of_v<Component, C>);
        auto kind = std::make_unique<ComponentKind>();
        kind->name = name;
        kind->type = typeid(C);
        kind->make = [] {
            auto c = std::unique_ptr<Component>(new C());
            c->quietHooks_ = Component::quietHooksOf<C>();
            return c;
        };
        KindBuilder<C> b(*kind);
        if (describe) describe(b);
        return insert(std::move(kind));
    }
    const ComponentKind* find(std::string_view name) const;
    const ComponentKind* findByType(std::type_index type) const;
    template <typename C>
    const ComponentKind* findByType() const {
        return findByType(typeid(C));
    }
    // Creates a component of the named kind (nullptr when unknown).
    std::unique_ptr<Component> create(std::string_view name) const;
    std::vector<std::string> names() const;

    // Calls `op` on `c` with `arg`; false with one error line when it cannot be called.
    bool call(Component& c, std::string_view op, const OpArg& arg = {}) const;

  private:
    ComponentKind& insert(std::unique_ptr<ComponentKind> kind);
    std::map<std::string, std::unique_ptr<ComponentKind>, std::less<>> kinds_;
    std::map<std::type_index, ComponentKind*> byType_;
};

}  // namespace platform
