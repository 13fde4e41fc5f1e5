#pragma once
// The game's seeded random source: the same seed gives the same run.
#include <cstdint>
#include <random>

namespace platform {

class Random {
  public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void seed(uint64_t s) { engine_.seed(s); }
    // Integer in [lo, hi): the upper end is excluded; lo when the range is empty.
    int32_t range(int32_t lo, int32_t hi) {
        if (hi <= lo) return lo;
        return int32_t(lo + int64_t(engine_() % uint64_t(int64_t(hi) - lo)));
    }
    // Float in [lo, hi]: both ends included.
    float range(float lo, float hi) {
        if (hi <= lo) return lo;
        const double u = double(engine_()) / double(std::mt19937_64::max());
        return float(lo + (hi - lo) * u);
    }
    float value01() { return range(0.0f, 1.0f); }
    std::mt19937_64& engine() { return engine_; }

  private:
    std::mt19937_64 engine_;
};

}  // namespace platform
