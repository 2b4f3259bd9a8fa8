// Sorted rows of tube codes at a fixed lane count, and the two edits a move makes to them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A tube code as a lane and back. 16-bit lanes are signed and hold the code with its top bit
// flipped, so that their signed order (the one SSE2 compares and takes minima in) is the codes'
// order; 32-bit lanes hold the code as it is.
template <typename Lane>
constexpr Lane LaneOf(std::uint32_t code) {
    if constexpr (std::is_signed_v<Lane>) {
        return static_cast<Lane>(static_cast<std::int32_t>(code ^ 0x8000u) -
                                 (code & 0x8000u ? 0 : 0x10000));
    } else {
        return static_cast<Lane>(code);
    }
}
template <typename Lane>
constexpr std::uint32_t CodeOf(Lane lane) {
    if constexpr (std::is_signed_v<Lane>) {
        return (static_cast<std::uint32_t>(lane) & 0xFFFFu) ^ 0x8000u;
    } else {
        return lane;
    }
}

// A row holds the codes of a position in ascending order, padded to N lanes with the largest
// code. A move replaces one code x by a smaller one (its source tube) or a larger one (its
// destination), and the row stays sorted: each lane is chosen from itself, its neighbour and the
// new code by comparisons alone, with no search for x's place, so the loops run without branches
// over all N lanes and the compiler turns each into a few vector instructions.
template <typename Lane, std::size_t N>
struct SortedLanes final {
    // N lanes between a guard below (the smallest code) and a guard above (the largest).
    struct Row {
        Lane lanes[N + 2];
        Lane* data() { return lanes + 1; }
        const Lane* data() const { return lanes + 1; }
        void Fill() {
            for (Lane& lane : lanes) lane = std::numeric_limits<Lane>::max();
            lanes[0] = std::numeric_limits<Lane>::min();
        }
    };

    // The number of codes below v: the index of v's first copy when the row holds it.
    static std::size_t CountLess(const Lane* row, Lane v) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < N; ++i) count += row[i] < v ? 1 : 0;
        return count;
    }

    // The row with one copy of x replaced by the smaller v: lanes above x keep their code, the
    // others take the code below them while it is above v, then v, then their own.
    static void Lower(const Lane* row, Lane x, Lane v, Lane* out) {
        for (std::size_t i = 0; i < N; ++i) {
            const Lane below = row[i - 1];
            const Lane inner = below > v ? below : (row[i] > v ? v : row[i]);
            out[i] = row[i] > x ? row[i] : inner;
        }
    }

    // The row with one copy of x replaced by the larger v: lanes below x keep their code, the
    // others take the code above them while it is below v, then v, then their own.
    static void Raise(const Lane* row, Lane x, Lane v, Lane* out) {
        for (std::size_t i = 0; i < N; ++i) {
            const Lane above = row[i + 1];
            const Lane inner = above < v ? above : (row[i] < v ? v : row[i]);
            out[i] = row[i] < x ? row[i] : inner;
        }
    }

    // Raise, with the result's bytes written to key (N lanes' worth) through scratch.
    static void RaiseToKey(const Lane* row, Lane x, Lane v, Lane* scratch, std::uint64_t* key) {
        Raise(row, x, v, scratch);
        std::memcpy(key, scratch, sizeof(Lane) * N);
    }
};

#if defined(__SSE2__)
// Up to 16 tubes of 16-bit codes, the common case, in two vector registers: lanes move between
// the halves by byte shifts, and each lane is a minimum and a maximum, kept where it lies below
// (or above) x.
template <>
struct SortedLanes<std::int16_t, 16> final {
    struct Row {
        std::int16_t lanes[18];
        std::int16_t* data() { return lanes + 1; }
        const std::int16_t* data() const { return lanes + 1; }
        void Fill() {
            for (std::int16_t& lane : lanes) lane = std::numeric_limits<std::int16_t>::max();
            lanes[0] = std::numeric_limits<std::int16_t>::min();
        }
    };

    static std::size_t CountLess(const std::int16_t* row, std::int16_t v) {
        const __m128i value = _mm_set1_epi16(v);
        // The row is sorted, so the lanes below v come first.
        const auto less = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(
            _mm_cmpgt_epi16(value, Load(row)), _mm_cmpgt_epi16(value, Load(row + 8)))));
        return static_cast<std::size_t>(__builtin_ctz(~less));
    }

    static void Lower(const std::int16_t* row, std::int16_t x, std::int16_t v, std::int16_t* out) {
        const __m128i lo = Load(row);
        const __m128i hi = Load(row + 8);
        const __m128i xs = _mm_set1_epi16(x);
        const __m128i vs = _mm_set1_epi16(v);
        // The lane below lane 0 is the smallest code.
        const __m128i smallest =
            _mm_setr_epi16(std::numeric_limits<std::int16_t>::min(), 0, 0, 0, 0, 0, 0, 0);
        Store(out, LowerHalf(lo, _mm_or_si128(_mm_slli_si128(lo, 2), smallest), xs, vs));
        Store(out + 8,
              LowerHalf(hi, _mm_or_si128(_mm_slli_si128(hi, 2), _mm_srli_si128(lo, 14)), xs, vs));
    }

    static void Raise(const std::int16_t* row, std::int16_t x, std::int16_t v, std::int16_t* out) {
        const __m128i lo = Load(row);
        const __m128i hi = Load(row + 8);
        const __m128i xs = _mm_set1_epi16(x);
        const __m128i vs = _mm_set1_epi16(v);
        // The lane above lane 15 is the largest code.
        const __m128i largest =
            _mm_setr_epi16(0, 0, 0, 0, 0, 0, 0, std::numeric_limits<std::int16_t>::max());
        Store(out,
              RaiseHalf(lo, _mm_or_si128(_mm_srli_si128(lo, 2), _mm_slli_si128(hi, 14)), xs, vs));
        Store(out + 8, RaiseHalf(hi, _mm_or_si128(_mm_srli_si128(hi, 2), largest), xs, vs));
    }

    static void RaiseToKey(const std::int16_t* row, std::int16_t x, std::int16_t v, std::int16_t*,
                           std::uint64_t* key) {
        Raise(row, x, v,
              reinterpret_cast<std::int16_t*>(key));  // stored as vectors, which may alias anything
    }

private:
    static __m128i Load(const std::int16_t* p) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }
    static void Store(std::int16_t* p, __m128i v) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
    }
    // Lanes above x keep theirs; the others take the lane below while it is above v, then v, then
    // their own: min(row, max(below, v)).
    static __m128i LowerHalf(__m128i row, __m128i below, __m128i xs, __m128i vs) {
        return Select(_mm_cmpgt_epi16(row, xs), row, _mm_min_epi16(row, _mm_max_epi16(below, vs)));
    }
    // Lanes below x keep theirs; the others max(row, min(above, v)).
    static __m128i RaiseHalf(__m128i row, __m128i above, __m128i xs, __m128i vs) {
        return Select(_mm_cmpgt_epi16(xs, row), row, _mm_max_epi16(row, _mm_min_epi16(above, vs)));
    }
    // mask ? yes : no, lane by lane.
    static __m128i Select(__m128i mask, __m128i yes, __m128i no) {
        return _mm_xor_si128(no, _mm_and_si128(mask, _mm_xor_si128(yes, no)));
    }
};
#endif
