// The general random source of the game (not the level generator's): seedable for tests.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

// Same seed, same sequence, on every platform: the bits come from mt19937 and the conversions
// below are our own, not the library's distributions. Main thread.
class Random final {
public:
    explicit Random(std::uint32_t seed = std::random_device{}()) : bits_(seed) {}

    void Seed(std::uint32_t seed) { bits_.seed(seed); }
    // From 0 to 1, both included.
    float Value() { return static_cast<float>(static_cast<double>(bits_()) / 4294967295.0); }
    // From min to max, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // From min up to but not including max; min when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(
            min + static_cast<std::int64_t>((static_cast<std::uint64_t>(bits_()) * span) >> 32));
    }

private:
    std::mt19937 bits_;
};

}  // namespace engine
