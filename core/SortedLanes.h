// Sorted rows of tube codes at a fixed lane count, and the two edits a move makes to them.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A row holds the codes of a position in ascending order, padded to N lanes with the largest
// code. The loops run over all N lanes without branches, so the compiler turns each into a few
// vector instructions. Rows passed to Lower and Raise have one readable lane before and after
// their N lanes (see Row).
template <typename Lane, std::size_t N>
struct SortedLanes final {
    // N lanes with a guard lane on either side; the guards are read and never chosen.
    struct Row {
        Lane lanes[N + 2];
        Lane* data() { return lanes + 1; }
        const Lane* data() const { return lanes + 1; }
    };

    // The number of codes below v in a sorted row: the index of v's first copy when it holds it.
    static std::size_t CountLess(const Lane* row, Lane v) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < N; ++i) count += row[i] < v ? 1 : 0;
        return count;
    }

    // The row with the code at index from replaced by the smaller v, which sorts at index at
    // (at <= from): the codes in [at, from) move up one lane.
    static void Lower(const Lane* row, std::size_t from, std::size_t at, Lane v, Lane* out) {
        for (std::size_t i = 0; i < N; ++i) {
            const Lane moved = i == at ? v : row[i - 1];
            out[i] = i < at || i > from ? row[i] : moved;
        }
    }

    // The row with the code at index from replaced by the larger v, which sorts at index at
    // (at >= from) once the code is taken out: the codes in (from, at] move down one lane.
    static void Raise(const Lane* row, std::size_t from, std::size_t at, Lane v, Lane* out) {
        for (std::size_t i = 0; i < N; ++i) {
            const Lane moved = i == at ? v : row[i + 1];
            out[i] = i < from || i > at ? row[i] : moved;
        }
    }
};

#if defined(__SSE2__)
// Up to 16 tubes of 16-bit codes, the common case, in two vector registers: a row is two halves,
// lanes move between them by byte shifts and are chosen by lane masks.
template <>
struct SortedLanes<std::uint16_t, 16> final {
    struct Row {
        std::uint16_t lanes[18];
        std::uint16_t* data() { return lanes + 1; }
        const std::uint16_t* data() const { return lanes + 1; }
    };

    static std::size_t CountLess(const std::uint16_t* row, std::uint16_t v) {
        const __m128i value = _mm_set1_epi16(static_cast<short>(v));
        const __m128i zero = _mm_setzero_si128();
        // row[i] < v exactly when v - row[i], saturated at 0, is not 0.
        const __m128i lo = _mm_cmpeq_epi16(_mm_subs_epu16(value, Load(row)), zero);
        const __m128i hi = _mm_cmpeq_epi16(_mm_subs_epu16(value, Load(row + 8)), zero);
        // The row is sorted, so the lanes below v come first.
        const auto notLess = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(lo, hi)));
        return static_cast<std::size_t>(__builtin_ctz(notLess | 0x10000u));
    }

    static void Lower(const std::uint16_t* row, std::size_t from, std::size_t at, std::uint16_t v, std::uint16_t* out) {
        const __m128i lo = Load(row);
        const __m128i hi = Load(row + 8);
        const __m128i up[2] = {_mm_slli_si128(lo, 2), _mm_or_si128(_mm_slli_si128(hi, 2), _mm_srli_si128(lo, 14))};
        Choose(lo, hi, up, at, from, at, v, out);
    }

    static void Raise(const std::uint16_t* row, std::size_t from, std::size_t at, std::uint16_t v, std::uint16_t* out) {
        const __m128i lo = Load(row);
        const __m128i hi = Load(row + 8);
        const __m128i down[2] = {_mm_or_si128(_mm_srli_si128(lo, 2), _mm_slli_si128(hi, 14)), _mm_srli_si128(hi, 2)};
        Choose(lo, hi, down, from, at, at, v, out);
    }

private:
    static __m128i Load(const std::uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

    // Lanes [first, last] take v at index at and the moved lanes elsewhere; the others keep row.
    static void Choose(__m128i lo, __m128i hi, const __m128i* moved, std::size_t first, std::size_t last,
                       std::size_t at, std::uint16_t v, std::uint16_t* out) {
        const __m128i value = _mm_set1_epi16(static_cast<short>(v));
        const __m128i firstLane = _mm_set1_epi16(static_cast<short>(first));
        const __m128i lastLane = _mm_set1_epi16(static_cast<short>(last));
        const __m128i atLane = _mm_set1_epi16(static_cast<short>(at));
        const __m128i index[2] = {_mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7), _mm_setr_epi16(8, 9, 10, 11, 12, 13, 14, 15)};
        const __m128i row[2] = {lo, hi};
        for (int h = 0; h < 2; ++h) {
            const __m128i inside = _mm_andnot_si128(_mm_or_si128(_mm_cmplt_epi16(index[h], firstLane),
                                                                 _mm_cmpgt_epi16(index[h], lastLane)),
                                                    _mm_set1_epi16(-1));
            const __m128i isAt = _mm_cmpeq_epi16(index[h], atLane);
            const __m128i inner = _mm_or_si128(_mm_and_si128(isAt, value), _mm_andnot_si128(isAt, moved[h]));
            const __m128i result = _mm_or_si128(_mm_and_si128(inside, inner), _mm_andnot_si128(inside, row[h]));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8 * h), result);
        }
    }
};
#endif
