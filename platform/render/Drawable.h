#pragma once
// Components the renderer draws or draws with (sprites, lines, particle effects, canvases,
// cameras, buttons) register with the runtime's Drawables while they are enabled on an active
// object, as bodies and colliders register with the physics world: a frame draws from those
// lists instead of walking every object and asking each component what it is. Every render
// component also carries a trait bit naming its kind, so the walks inside a canvas and the
// draw-order keys tell kinds apart without a cast.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Subsystem.h"

namespace platform {

namespace draw_traits {
enum : uint32_t {
    kSprite = 1u << 0,
    kLine = 1u << 1,
    kParticles = 1u << 2,
    kCanvas = 1u << 3,
    kCamera = 1u << 4,
    kButton = 1u << 5,
    kImage = 1u << 6,
    kText = 1u << 7,
    kScrollView = 1u << 8,
    kWorldRenderer = kSprite | kLine | kParticles,
    kEffect = kLine | kParticles,
    kUiGraphic = kImage | kText,
};
}  // namespace draw_traits

class Drawables;

class Drawable : public Component {
  public:
    ~Drawable() override;
    void onEnable() override;
    void onDisable() override;

  protected:
    explicit Drawable(uint32_t trait);

  private:
    friend class Drawables;
    Drawables* registry_ = nullptr;
    std::size_t slot_ = 0;
};

class Drawables : public Subsystem {
  public:
    enum List { kWorld, kCanvases, kCameras, kButtons, kLists };

    ~Drawables() override;
    // The runtime's registry, made by the first registration (never inside a subsystem's
    // phase: lookups below do not make one).
    static Drawables& of(Runtime& rt);

    // Registered components of one list, in no particular order (callers sort by what they
    // draw by); empty when nothing ever registered. A registered component may be removed or
    // under an object being destroyed until the frame ends: check drawsNow().
    static std::span<Drawable* const> list(const Runtime& rt, List l);
    // Enabled, not removed, on an active object none of whose ancestors is being destroyed.
    static bool drawsNow(const Component& c);

  private:
    friend class Drawable;
    void add(Drawable& d);
    void remove(Drawable& d);
    static List listOf(const Drawable& d);
    std::vector<Drawable*> lists_[kLists];
};

}  // namespace platform
