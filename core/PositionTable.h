// Open-addressing table from packed position keys to one 32-bit value each.
#pragma once

#include <cstdint>
#include <vector>

#include "core/ChunkedArray.h"

// Keys and values live in chunked arrays, addressed by entry number; the slot array holds only the
// entry number and a hash tag, so a probe rarely touches a key it does not want and growing the
// table never copies keys. Entries are never removed (a value can be reset instead).
// Not thread-safe: the caller locks when the table is shared.
class PositionTable final {
public:
    static constexpr std::uint32_t kNotFound = 0xFFFFFFFFu;

    explicit PositionTable(int wordsPerKey);

    static std::uint64_t Hash(const std::uint64_t* key, int words);

    int WordsPerKey() const { return words_; }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(values_.Size()); }
    std::uint32_t Find(const std::uint64_t* key, std::uint64_t hash) const;
    // The entry of key, appended with value 0 when new.
    std::uint32_t FindOrInsert(const std::uint64_t* key, std::uint64_t hash);

    const std::uint64_t* Key(std::uint32_t entry) const { return keys_.At(entry); }
    std::uint32_t& Value(std::uint32_t entry) { return *values_.At(entry); }
    std::uint32_t Value(std::uint32_t entry) const { return *values_.At(entry); }

    std::size_t MemoryBytes() const;

private:
    bool KeyEquals(std::uint32_t entry, const std::uint64_t* key) const;
    std::size_t Home(std::uint64_t hash) const { return static_cast<std::size_t>(hash >> shift_); }
    void Grow();

    int words_;
    int shift_;                         // 64 - log2(slot count)
    std::vector<std::uint64_t> slots_;  // (tag << 32) | (entry + 1); 0 for an empty slot
    ChunkedArray<std::uint64_t> keys_;
    ChunkedArray<std::uint32_t> values_;
};
