// Emission life cycle and determinism from the runtime's seed.
#include "RenderFixture.h"
#include "platform/render/ParticleSystem.h"

using namespace rendertest;

namespace {

// Runs an emitter for 30 frames in a runtime of its own and returns the particle positions, so
// runs can differ only by the seed. The other test follows one emitter through stop, a finite run
// and deactivation.
std::vector<glm::vec2> run(uint64_t seed) {
    Runtime rt(seed);
    rt.addSubsystem(std::make_unique<Renderer>());
    rt.createScene("P");
    auto* ps = rt.createObject("P").addComponent<ParticleSystem>();
    ps->rate = 50;
    // Spread and speed jitter give the random numbers a visible effect on positions; the test
    // needs that for different seeds to differ.
    ps->spread = 90;
    ps->speedJitter = 0.5f;
    rt.runFrames(30);
    std::vector<glm::vec2> out;
    for (const auto& p : ps->particles()) out.push_back(p.pos);
    return out;
}

TEST(ParticleSystemTest, SameSeedSameParticles) {
    const auto a = run(7), b = run(7), c = run(8);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(ParticleSystemTest, PlayStopAndAFinishedRun) {
    Runtime rt;
    rt.addSubsystem(std::make_unique<Renderer>());
    rt.createScene("P");
    auto* ps = rt.createObject("P").addComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());  // plays on awake
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    ps->loop = false;
    ps->duration = 0.5f;
    ps->lifetime = 0.25f;
    ps->burst = 5;
    ps->rate = 0;
    ps->Play();
    // The burst is emitted inside Play itself, before any frame runs.
    EXPECT_EQ(ps->particles().size(), 5u);
    // Passes the 0.5 second duration, so emission has ended.
    rt.runSeconds(0.6f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying() || ps->particles().empty());
    // 0.9 seconds in total exceeds duration plus lifetime, 0.75.
    rt.runSeconds(0.3f);
    EXPECT_FALSE(ps->isPlaying());  // emission over and the last particle gone
    EXPECT_TRUE(ps->particles().empty());
    ps->Play();
    ps->object().setActive(false);  // disabling clears and stops
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->particles().empty());
}

}  // namespace
