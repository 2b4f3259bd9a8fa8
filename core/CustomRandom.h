// Bit-exact subtractive (lagged Fibonacci) generator from which every level board is dealt.
#pragma once

#include <array>
#include <cstdint>
#include <span>

// The same seed gives the same sequence on every platform and build: all arithmetic is 32-bit
// two's complement (done in unsigned and wrapped, since signed overflow is undefined in C++)
// and IEEE 754 doubles.
class CustomRandom final {
public:
    static constexpr std::int32_t MBIG = 2147483647;
    static constexpr std::int32_t MSEED = 161803398;

    explicit CustomRandom(std::int32_t seed);
    CustomRandom();  // seeded from the millisecond tick count; not reproducible

    std::int32_t InternalSample();
    std::int32_t Next();
    double Sample();
    std::int32_t Next(std::int32_t maxValue);  // std::out_of_range when negative
    std::int32_t Next(std::int32_t minValue,
                      std::int32_t maxValue);  // std::out_of_range when min > max
    double GetSampleForLargeRange();
    void NextBytes(std::span<std::uint8_t> buffer);

private:
    std::array<std::int32_t, 56> seedArray_{};
    std::int32_t inext_ = 0;
    std::int32_t inextp_ = 21;
};
