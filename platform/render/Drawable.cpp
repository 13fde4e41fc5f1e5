/*
 * Keeps enabled drawables in one unordered array per list kind, so that adding and removing take
 * constant time. Enabling a component registers it; disabling or destroying it takes it out
 * through the registry pointer and slot it carries.
 */
#include "platform/render/Drawable.h"

#include "platform/core/Runtime.h"

namespace platform {

Drawable::Drawable(uint32_t trait) {
    addTraits(trait);
}

Drawable::~Drawable() {
    if (registry_) registry_->remove(*this);
}

void Drawable::onEnable() {
    Drawables::of(runtime()).add(*this);
}

void Drawable::onDisable() {
    if (registry_) registry_->remove(*this);
}

Drawables::~Drawables() {
    // Drawables may outlive the registry; with the pointer cleared, their destructors skip the
    // removal.
    for (auto& l : lists_)
        for (Drawable* d : l) d->registry_ = nullptr;
}

Drawables& Drawables::of(Runtime& rt) {
    if (auto* d = rt.subsystem<Drawables>()) return *d;
    return *rt.addSubsystem(std::make_unique<Drawables>());
}

std::span<Drawable* const> Drawables::list(const Runtime& rt, List l) {
    if (auto* d = rt.subsystem<Drawables>()) return d->lists_[l];
    return {};
}

bool Drawables::drawsNow(const Component& c) {
    if (!c.isActiveAndEnabled()) return false;
    for (const SceneObject* o = &c.object(); o; o = o->parent())
        if (o->isDestroyed()) return false;
    return true;
}

// The list is worked out again on removal, so these trait bits must not change while registered.
Drawables::List Drawables::listOf(const Drawable& d) {
    const uint32_t t = d.traits();
    if (t & draw_traits::kCanvas) return kCanvases;
    if (t & draw_traits::kCamera) return kCameras;
    if (t & draw_traits::kButton) return kButtons;
    return kWorld;
}

void Drawables::add(Drawable& d) {
    if (d.registry_) return;
    auto& l = lists_[listOf(d)];
    d.registry_ = this;
    d.slot_ = l.size();
    l.push_back(&d);
}

void Drawables::remove(Drawable& d) {
    if (d.registry_ != this) return;
    auto& l = lists_[listOf(d)];
    Drawable* last = l.back();
    // The last entry fills the gap: removing slot 1 of 4 moves slot 3 into it. Removing the last
    // entry just writes it over itself.
    l[d.slot_] = last;
    last->slot_ = d.slot_;
    l.pop_back();
    d.registry_ = nullptr;
}

}  // namespace platform
