/*
 * Simulates a particle emitter: Play() fires the burst, and each step() ages and moves the live
 * particles, drops the expired ones and then emits new ones. New particles come last, so they are
 * not moved in the step that creates them.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"

namespace platform {

void ParticleSystem::onEnable() {
    Drawable::onEnable();
    if (playOnAwake) Play();
}

void ParticleSystem::onDisable() {
    Drawable::onDisable();
    Clear();
    playing_ = emitting_ = false;
}

void ParticleSystem::Play() {
    if (emitting_) return;
    playing_ = emitting_ = true;
    elapsed_ = 0.0f;
    carry_ = 0.0f;
    emit(burst);
}

void ParticleSystem::Stop() {
    playing_ = emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::emit(int n) {
    if (n <= 0) return;
    Random& rnd = runtime().random();
    const glm::vec2 origin(object().position());
    const float life = std::max(lifetime, 0.0f);
    // Particles over the cap are dropped, not owed for later.
    for (int i = 0; i < n && int(particles_.size()) < std::max(maxParticles, 0); ++i) {
        const float a = glm::radians(direction + rnd.range(-spread, spread));
        const float v = speed * (1.0f + rnd.range(-speedJitter, speedJitter));
        particles_.push_back(Particle{origin, glm::vec2(std::cos(a), std::sin(a)) * v, 0.0f, life});
    }
}

void ParticleSystem::step(float dt) {
    if (dt <= 0.0f) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.vel += gravity * dt;
        p.pos += p.vel * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (emitting_) {
        elapsed_ += dt;
        float span = dt;
        if (!loop && elapsed_ >= duration) {
            // Only the part of the step before the end emits: with duration 5, dt 0.25 and
            // elapsed_ now 5.1, span is 0.15.
            span = std::max(0.0f, dt - (elapsed_ - duration));
            emitting_ = false;
        }
        // At rate 10 and a span of 0.25, 2.5 are owed: two are emitted and 0.5 is carried over.
        carry_ += std::max(rate, 0.0f) * span;
        const int n = int(carry_);
        carry_ -= float(n);
        emit(n);
    }
    // A finished run stays "playing" until its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace platform
