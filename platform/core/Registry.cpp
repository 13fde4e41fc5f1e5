/*
 * Keeps component kinds by name and by C++ type, creates components from them and runs their named
 * operations. The name map owns each kind, while the type map only points at it. A component made
 * here is stamped with its kind, which a later call uses to find the operation.
 */
#include "platform/core/Registry.h"

#include "platform/core/Log.h"

namespace platform {

namespace detail {

// Holds no state, so one instance serves all reads; a value needing an asset or object throws.
ReadContext& plainValues() {
    struct Plain final : ReadContext {
        Assets& assets() override { throw DataError("an operation's argument names no asset"); }
        void resolveObject(const std::string&, std::function<void(SceneObject&)>) override {
            throw DataError("an operation's argument names no object here");
        }
    };
    static Plain plain;
    return plain;
}

}  // namespace detail

ComponentKind& ComponentRegistry::insert(std::unique_ptr<ComponentKind> kind) {
    ComponentKind* raw = kind.get();
    // This pointer survives the move below, which leaves the kind at its address.
    byType_[raw->type] = raw;
    auto [it, inserted] = kinds_.insert_or_assign(raw->name, std::move(kind));
    return *it->second;
}

const ComponentKind* ComponentRegistry::find(std::string_view name) const {
    auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : it->second.get();
}

const ComponentKind* ComponentRegistry::findByType(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
    const ComponentKind* k = find(name);
    if (!k) return nullptr;
    auto c = k->make();
    c->kind_ = k;
    return c;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [n, k] : kinds_) out.push_back(n);
    return out;
}

bool ComponentRegistry::call(Component& c, std::string_view op, const OpArg& arg) const {
    const ComponentKind* k = c.kind();
    // Matches the exact dynamic type, so an unregistered subclass does not find its base's
    // operations.
    if (!k) k = findByType(typeid(c));
    const OpDesc* d = k ? k->findOp(op) : nullptr;
    if (!d) {
        log().error("No operation '" + std::string(op) + "' on " +
                    (k ? k->name : std::string("an unregistered component")));
        return false;
    }
    // Changes made before a throw stay; exceptions not derived from std::exception pass through.
    try {
        d->call(c, arg);
    } catch (const std::exception& e) {
        log().error("Operation " + (k ? k->name : std::string()) + "." + std::string(op) +
                    " failed: " + e.what());
        return false;
    }
    return true;
}

}  // namespace platform
