// Open-addressing table from packed position keys to one 64-bit payload each.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/ChunkedArray.h"
#include "core/LargeBuffer.h"

namespace position_table_detail {
// The piece hash's words: SplitMix64's outputs, fixed at compile time.
constexpr std::array<std::array<std::uint64_t, 256>, 2> MakePieceWords() {
    std::array<std::array<std::uint64_t, 256>, 2> words{};
    std::uint64_t state = 0;
    for (auto& table : words) {
        for (std::uint64_t& word : table) {
            state += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = state;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }
    return words;
}
inline constexpr std::array<std::array<std::uint64_t, 256>, 2> kPieceWords = MakePieceWords();
}  // namespace position_table_detail

// Each entry is its key words followed by a payload word, in one chunked array addressed by entry
// number, so a hit reads one place; a slot is 32 bits, the entry number and a hash tag, so a probe
// rarely touches a key it does not want, growing the table never copies keys, and the slot array
// of a large table is a fraction of its memory and of its cache misses. Entries are never removed
// (a payload can be reset instead); an entry can be superseded by a later one with the same key,
// which the key's lookups then find. Not thread-safe: the caller locks when the table is shared.
class PositionTable final {
public:
    static constexpr std::uint32_t kNotFound = 0xFFFFFFFFu;
    static constexpr int kMostKeyWords = 16;  // 32 tubes of 32-bit codes

    // Room for expectedEntries before the first growth (at least a small table).
    explicit PositionTable(int wordsPerKey, std::size_t expectedEntries = 0);

    // The sum of every 16-bit piece of the key, each mixed on its own. A sum does not depend on
    // where a piece lies, so when a move replaces one code of a sorted key by another (wherever
    // the sorting puts it), the search updates the hash by the two codes' difference (LaneHash)
    // instead of hashing the new key.
    static std::uint64_t Hash(const std::uint64_t* key, int words) {
        std::uint64_t h = 0;
        for (int w = 0; w < words; ++w)
            for (int piece = 0; piece < 64; piece += 16)
                h += PieceHash(static_cast<std::uint16_t>(key[w] >> piece));
        return h;
    }
    // A lane's share of the hash: its one or two pieces.
    template <typename Lane>
    static std::uint64_t LaneHash(Lane lane) {
        static_assert(sizeof(Lane) == 2 || sizeof(Lane) == 4);
        std::uint64_t h = PieceHash(static_cast<std::uint16_t>(lane));
        if constexpr (sizeof(Lane) == 4) h += PieceHash(static_cast<std::uint16_t>(lane >> 16));
        return h;
    }
    static std::uint64_t PieceHash(std::uint16_t piece) {
        // A random word per byte value and byte, combined by exclusive or: not linear in the piece
        // (sums of linear terms would collide whenever the pieces' sums do), and two loads from a
        // table of 4 KB instead of a chain of multiplications on the search's every move.
        using position_table_detail::kPieceWords;
        return kPieceWords[0][piece & 0xFFu] ^ kPieceWords[1][piece >> 8];
    }
    int WordsPerKey() const { return words_; }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(entries_.Size()); }
    std::uint32_t Find(const std::uint64_t* key, std::uint64_t hash) const;
    // The entry of key, appended with payload 0 when new. Inline: the search's every move ends
    // here. A caller that knows a bound on the key's words at compile time passes it, and the
    // comparison of keys is unrolled to it.
    template <int kMostWords = kMostKeyWords>
    std::uint32_t FindOrInsert(const std::uint64_t* key, std::uint64_t hash) {
        const std::size_t mask = slotCount_ - 1;
        const std::uint32_t tag = Tag(hash);
        std::size_t i = Home(hash);
        for (;; i = (i + 1) & mask) {
            const std::uint32_t slot = slots_[i];
            if (slot == 0) return Insert(i, tag, key);
            if (TagMatches(slot, tag, static_cast<std::uint32_t>(mask))) {
                const std::uint32_t entry = EntryOf(slot, static_cast<std::uint32_t>(mask));
                if (KeyEquals<kMostWords>(entry, key)) return entry;
            }
        }
    }
    // Lookups for a hot loop that knows the key's word count at compile time: a copy of the
    // table's addresses, so that stores in between do not make the compiler load them again, valid
    // until the table next changes (any insert). Find also leaves where a miss ended, for
    // InsertAt.
    template <int kWords>
    struct Reader {
        const std::uint32_t* slots;
        std::size_t mask;
        int shift;
        const std::uintptr_t* bases;

        [[gnu::always_inline]] std::uint32_t Find(const std::uint64_t* key, std::uint64_t hash,
                                                  std::size_t* emptySlot) const {
            const std::uint32_t tag = TagIn(hash, shift);
            const auto entryMask = static_cast<std::uint32_t>(mask);
            for (std::size_t i = static_cast<std::size_t>(hash >> shift);; i = (i + 1) & mask) {
                const std::uint32_t slot = slots[i];
                if (slot == 0) {
                    *emptySlot = i;
                    return kNotFound;
                }
                if (TagMatches(slot, tag, entryMask)) {
                    const std::uint32_t entry = EntryOf(slot, entryMask);
                    const std::uint64_t* stored = Key(entry);
                    std::uint64_t differ = 0;
                    for (int w = 0; w < kWords; ++w) differ |= stored[w] ^ key[w];
                    if (differ == 0) return entry;
                }
            }
        }
        const std::uint64_t* Key(std::uint32_t entry) const {
            return ChunkedArray<std::uint64_t>::AtIn<kWords + 1>(bases, entry);
        }
        std::uint64_t Payload(std::uint32_t entry) const { return Key(entry)[kWords]; }
    };
    // The table's key words must be kWords.
    template <int kWords>
    Reader<kWords> ReaderOf() const {
        return {slots_.get(), slotCount_ - 1, shift_, entries_.Bases()};
    }
    // A new entry for key at the empty slot where a Reader's Find of hash ended, the table
    // unchanged since.
    std::uint32_t InsertAt(std::size_t emptySlot, std::uint64_t hash, const std::uint64_t* key) {
        return Insert(emptySlot, Tag(hash), key);
    }

    // A new entry holding key with payload 0 that no lookup finds; with supersede (the key must
    // be in the table), the key's lookups find it from now on instead of the key's entry so far.
    std::uint32_t Append(const std::uint64_t* key, std::uint64_t hash, bool supersede);

    const std::uint64_t* Key(std::uint32_t entry) const { return entries_.At(entry); }
    std::uint64_t Payload(std::uint32_t entry) const { return entries_.At(entry)[words_]; }
    void SetPayload(std::uint32_t entry, std::uint64_t payload) {
        entries_.At(entry)[words_] = payload;
    }

    // Issued ahead of the lookups, so that their memory accesses overlap with other work: the slot
    // a lookup of this hash starts at is brought towards the cache (a copy of what it reads for
    // loops whose stores the compiler cannot tell apart from the table's fields, valid until the
    // table next grows). Its entry is not fetched ahead: finding it means reading the slot at once,
    // which stalls as long as the lookup itself would.
    struct SlotPrefetcher {
        const std::uint32_t* slots = nullptr;
        int shift = 63;
        void Prefetch(std::uint64_t hash) const { __builtin_prefetch(slots + (hash >> shift)); }
    };
    SlotPrefetcher Prefetcher() const { return {slots_.get(), shift_}; }
    // Past the first-level data cache (32 KB of slots): even a level of a few ten thousand
    // positions spills its table out of the second level.
    bool SlotsWorthPrefetching() const { return slotCount_ * sizeof(std::uint32_t) > 32768; }

    std::size_t MemoryBytes() const;

private:
    std::uint32_t NewEntry(const std::uint64_t* key);
    std::uint32_t Insert(std::size_t slot, std::uint32_t tag,
                         const std::uint64_t* key);  // at an empty slot
    template <int kMostWords = kMostKeyWords>
    bool KeyEquals(std::uint32_t entry, const std::uint64_t* key) const {
        // Without an early exit: a key whose tag matches is almost always the one looked for.
        const std::uint64_t* stored = entries_.At(entry);
        std::uint64_t differ = 0;
#pragma GCC unroll 16
        for (int w = 0; w < kMostWords; ++w)
            if (w < words_) differ |= stored[w] ^ key[w];
        return differ == 0;
    }
    // The home slot is the top of the hash, log2(slot count) bits; the tag is the hash's next
    // bits, as many as the slot's top has room for above the entry + 1 (which is below the slot
    // count: the table grows before it fills).
    std::size_t Home(std::uint64_t hash) const {
        return static_cast<std::size_t>(hash >> shift_);
    }
    static std::uint32_t TagIn(std::uint64_t hash, int shift) {
        return static_cast<std::uint32_t>((hash >> 32) << (64 - shift));
    }
    // A slot is its tag with the entry + 1 in the bits under it, which entryMask (the slot count
    // - 1) covers.
    static std::uint32_t SlotOf(std::uint32_t tag, std::uint32_t entry) {
        return tag | (entry + 1);
    }
    static bool TagMatches(std::uint32_t slot, std::uint32_t tag, std::uint32_t entryMask) {
        return (slot & ~entryMask) == tag;
    }
    static std::uint32_t EntryOf(std::uint32_t slot, std::uint32_t entryMask) {
        return (slot & entryMask) - 1;
    }
    std::uint32_t Tag(std::uint64_t hash) const {
        return TagIn(hash, shift_);
    }
    void GrowIfFull();  // at three quarters full

    int words_;
    int shift_;                         // 64 - log2(slot count), at least 32
    LargeBuffer<std::uint32_t> slots_;  // tag | (entry + 1); 0 for an empty slot
    std::size_t slotCount_;
    ChunkedArray<std::uint64_t> entries_;  // key words, then the payload
};
