// Seeding and drawing of the deterministic generator, with explicit 32-bit wrapping.
#include "core/CustomRandom.h"

#include <chrono>
#include <stdexcept>

namespace {

// Produces a repeatable number sequence from a table of 55 values, each draw replacing one slot
// with the difference of two. The constructor fills and mixes the table, and InternalSample is the
// one place that advances it; the other draws scale or trim its result. How many samples a call
// takes is therefore part of the sequence: changing it shifts every later draw.
std::int32_t Wrap(std::uint32_t v) {
    return static_cast<std::int32_t>(v);
}
std::int32_t Sub(std::int32_t a, std::int32_t b) {
    return Wrap(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t Add(std::int32_t a, std::int32_t b) {
    return Wrap(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t TickCount() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return Wrap(static_cast<std::uint32_t>(ms.count()));
}

}  // namespace

CustomRandom::CustomRandom() : CustomRandom(TickCount()) {}

CustomRandom::CustomRandom(std::int32_t seed) {
    // INT32_MIN has no positive counterpart, so it is replaced before negating. Seeds 5 and -5
    // give the same sequence.
    const std::int32_t s = seed == INT32_MIN ? MBIG : (seed < 0 ? -seed : seed);
    std::int32_t mj = Sub(MSEED, s);
    seedArray_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so this visits slots 1 to 54 once each (21, 42, 8, ...). Slot
        // 0 stays unused.
        const int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = Sub(mj, mk);
        if (mk < 0) mk = Add(mk, MBIG);
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            seedArray_[i] = Sub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
            if (seedArray_[i] < 0) seedArray_[i] = Add(seedArray_[i], MBIG);
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

std::int32_t CustomRandom::InternalSample() {
    int a = inext_ + 1;
    if (a >= 56) a = 1;
    int b = inextp_ + 1;
    if (b >= 56) b = 1;
    std::int32_t r = Sub(seedArray_[a], seedArray_[b]);
    if (r == MBIG) r = MBIG - 1;
    // Brings a negative difference back into range: 3 - 10 becomes MBIG - 7.
    if (r < 0) r = Add(r, MBIG);
    seedArray_[a] = r;
    inext_ = a;
    inextp_ = b;
    return r;
}

std::int32_t CustomRandom::Next() {
    return InternalSample();
}

double CustomRandom::Sample() {
    return static_cast<double>(InternalSample()) * 4.656612875245797e-10;
}

std::int32_t CustomRandom::Next(std::int32_t maxValue) {
    if (maxValue < 0) throw std::out_of_range("maxValue must not be negative");
    // Truncation keeps the result below maxValue. A maxValue of 0 gives 0 but still uses up a
    // sample.
    return static_cast<std::int32_t>(Sample() * static_cast<double>(maxValue));
}

double CustomRandom::GetSampleForLargeRange() {
    std::int32_t r = InternalSample();
    if (InternalSample() % 2 == 0) r = -r;
    // Shifts -2147483646..2147483646 to 0..4294967292, so the quotient stays below 1.
    return (static_cast<double>(r) + 2147483646.0) / 4294967293.0;
}

std::int32_t CustomRandom::Next(std::int32_t minValue, std::int32_t maxValue) {
    if (minValue > maxValue) throw std::out_of_range("minValue must not be greater than maxValue");
    const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
    // Wider ranges need the branch below, which takes two samples instead of one.
    if (range <= INT32_MAX) {
        return static_cast<std::int32_t>(Sample() * static_cast<double>(range)) + minValue;
    }
    const auto drawn =
        static_cast<std::int64_t>(GetSampleForLargeRange() * static_cast<double>(range));
    return Wrap(static_cast<std::uint32_t>(static_cast<std::uint64_t>(drawn + minValue)));
}

void CustomRandom::NextBytes(std::span<std::uint8_t> buffer) {
    for (auto& byte : buffer) byte = static_cast<std::uint8_t>(InternalSample() & 0xFF);
}
