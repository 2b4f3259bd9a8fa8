// Linear probing over tagged slots, growing at three quarters full.
#include "core/PositionTable.h"

#include <stdexcept>

namespace {
// Maps position keys to entry numbers by linear probing from the slot that the top hash bits
// choose. A slot joins a 32-bit tag to the entry number plus one, and a zero slot ends a probe, so
// the array must never fill up; Insert grows it past three quarters. Keys and payloads sit in a
// separate array, so growing moves slots but changes no entry number. The hash passed in must
// belong to the key.
constexpr int kInitialBits = 10;

// The slot count, in bits, that holds entries under the growth threshold of three quarters.
int SlotBits(std::size_t entries) {
    // 768 entries still fit 1024 slots, since 768 * 4 equals 3 * 1024; 769 entries take 2048.
    int bits = kInitialBits;
    while (bits < 32 && entries * 4 > (std::size_t{3} << bits)) ++bits;
    return bits;
}
}  // namespace

// slots_ and slotCount_ are computed from shift_, so shift_ must stay declared before them. The
// extra word in each entry is the payload.
PositionTable::PositionTable(int wordsPerKey, std::size_t expectedEntries)
    : words_(wordsPerKey),
      shift_(64 - SlotBits(expectedEntries)),
      slots_(MakeLargeBuffer<std::uint64_t>(std::size_t{1} << (64 - shift_))),
      slotCount_(std::size_t{1} << (64 - shift_)),
      entries_(static_cast<std::size_t>(wordsPerKey) + 1) {}

std::uint32_t PositionTable::Find(const std::uint64_t* key, std::uint64_t hash) const {
    const std::size_t mask = slotCount_ - 1;
    const std::uint32_t tag = Tag(hash);
    for (std::size_t i = Home(hash);; i = (i + 1) & mask) {
        const std::uint64_t slot = slots_[i];
        if (slot == 0) return kNotFound;
        // Different keys can share a tag, so a match here still needs the full comparison.
        if (static_cast<std::uint32_t>(slot >> 32) == tag) {
            const auto entry = static_cast<std::uint32_t>(slot) - 1;
            if (KeyEquals(entry, key)) return entry;
        }
    }
}

std::uint32_t PositionTable::Insert(std::size_t slot, std::uint32_t tag, const std::uint64_t* key) {
    // The entry is made before the slot is written, so a throw here leaves the slots as they were.
    const std::uint32_t entry = NewEntry(key);
    slots_[slot] =
        (static_cast<std::uint64_t>(tag) << 32) | (static_cast<std::uint64_t>(entry) + 1);
    if (entries_.Size() * 4 > slotCount_ * 3) Grow();
    return entry;
}

std::uint32_t PositionTable::NewEntry(const std::uint64_t* key) {
    // Keeps entry + 1 within a slot's low 32 bits and kNotFound from being a real entry number.
    if (entries_.Size() >= kNotFound - 1)
        throw std::length_error("Too many positions for the solver");
    const auto entry = static_cast<std::uint32_t>(entries_.Append());
    std::uint64_t* stored = entries_.At(entry);
    for (int w = 0; w < words_; ++w) stored[w] = key[w];
    return entry;
}

std::uint32_t PositionTable::Append(const std::uint64_t* key, std::uint64_t hash, bool supersede) {
    const std::uint32_t entry = NewEntry(key);
    if (!supersede) return entry;
    const std::size_t mask = slotCount_ - 1;
    const std::uint32_t tag = Tag(hash);
    for (std::size_t i = Home(hash);; i = (i + 1) & mask) {
        const std::uint64_t slot = slots_[i];
        if (slot == 0) throw std::logic_error("Superseding a key that is not in the table");
        if (static_cast<std::uint32_t>(slot >> 32) == tag &&
            KeyEquals(static_cast<std::uint32_t>(slot) - 1, key)) {
            // The earlier entry stays readable by its number; just the lookups move to the new
            // one.
            slots_[i] =
                (static_cast<std::uint64_t>(tag) << 32) | (static_cast<std::uint64_t>(entry) + 1);
            return entry;
        }
    }
}

void PositionTable::Grow() {
    // A slot's tag is the top of its hash, which is also where its home is, so the new array is
    // filled from the old one alone, in one pass that writes in nearly ascending order.
    if (shift_ <= 32) throw std::length_error("Too many positions for the solver");
    LargeBuffer<std::uint64_t> old = std::move(slots_);
    const std::size_t oldCount = slotCount_;
    --shift_;
    slotCount_ = std::size_t{1} << (64 - shift_);
    slots_ = MakeLargeBuffer<std::uint64_t>(slotCount_);
    const std::size_t mask = slotCount_ - 1;
    for (std::size_t k = 0; k < oldCount; ++k) {
        const std::uint64_t slot = old[k];
        if (slot == 0) continue;
        // shift_ is at least 32, so Home reads the tag bits alone and the entry number below them
        // has no effect.
        std::size_t i = Home(slot);
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

std::size_t PositionTable::MemoryBytes() const {
    return slotCount_ * sizeof(std::uint64_t) + entries_.MemoryBytes();
}
