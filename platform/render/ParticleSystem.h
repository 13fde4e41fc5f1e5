#pragma once
// A small particle emitter in world space. Particles start at the object's position, fly in
// `direction` (degrees, 90 = up) give or take `spread`, fall with `gravity`, and fade from
// `startColor` to `endColor` over their life. Randomness comes from the runtime's seeded source.
#include <glm/glm.hpp>

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"

namespace platform {

class ParticleSystem : public Drawable {
  public:
    ParticleSystem() : Drawable(draw_traits::kParticles) {}
    const Sprite* sprite = nullptr;  // none: square flakes
    float rate = 10.0f;              // particles per second while emitting
    int burst = 0;                   // particles at once on play
    float lifetime = 1.0f;           // seconds
    float speed = 2.0f;              // world units per second
    float speedJitter = 0.0f;        // +- fraction of speed
    float direction = 90.0f;
    float spread = 30.0f;   // half-angle, degrees
    float size = 0.2f;      // world units
    float endSize = -1.0f;  // negative: same as size
    Color startColor;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec2 gravity{0.0f, 0.0f};  // world units per second squared
    bool playOnAwake = true;
    bool loop = true;
    float duration = 5.0f;  // seconds of emission when not looping
    int maxParticles = 500;
    int sortingOrder = 0;

    struct Particle {
        glm::vec2 pos, vel;
        float age, life;
    };

    void Play();
    void Stop();   // stops emitting; live particles finish their life
    void Clear();  // removes live particles
    // Playing: emitting, or a finished non-looping run whose particles are still alive.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void onEnable() override;
    void onDisable() override;
    // Advances by `dt` seconds of game time.
    void step(float dt);

  private:
    void emit(int n);
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float elapsed_ = 0.0f;
    float carry_ = 0.0f;  // fractional particle owed by the rate
};

}  // namespace platform
