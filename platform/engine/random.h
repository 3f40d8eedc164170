#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The one seedable source of all game randomness.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 12345) : engine_(seed) {}

    void InitState(uint64_t seed) { engine_.seed(seed); }
    // Uniform in [0, 1], both ends included.
    float Value() {
        return static_cast<float>(std::uniform_int_distribution<uint32_t>(0, kSteps)(engine_)) /
               static_cast<float>(kSteps);
    }
    // Uniform in [min, max], both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // Uniform in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
    }

private:
    static constexpr uint32_t kSteps = 1u << 24;  // every step is an exact float
    std::mt19937_64 engine_;
};

// The process-wide source; the runtime seeds it at start (--seed).
namespace Random {
inline RandomSource& Source() {
    static RandomSource source;
    return source;
}
inline float Value() {
    return Source().Value();
}
inline float Range(float min, float max) {
    return Source().Range(min, max);
}
inline int Range(int min, int maxExclusive) {
    return Source().Range(min, maxExclusive);
}
inline void InitState(uint64_t seed) {
    Source().InitState(seed);
}
}  // namespace Random

}  // namespace Engine
