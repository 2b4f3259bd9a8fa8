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

PositionTable::PositionTable(int wordsPerKey, std::size_t expectedEntries)
    : words_(wordsPerKey),
      shift_(64 - SlotBits(expectedEntries)),
      slots_(MakeLargeBuffer<std::uint32_t>(std::size_t{1} << (64 - shift_))),
      slotCount_(std::size_t{1} << (64 - shift_)),
      entries_(static_cast<std::size_t>(wordsPerKey) + 1) {}

std::uint32_t PositionTable::Find(const std::uint64_t* key, std::uint64_t hash) const {
    const std::size_t mask = slotCount_ - 1;
    const std::uint32_t tag = Tag(hash);
    for (std::size_t i = Home(hash);; i = (i + 1) & mask) {
        const std::uint32_t slot = slots_[i];
        if (slot == 0) return kNotFound;
        if (TagMatches(slot, tag, static_cast<std::uint32_t>(mask))) {
            const std::uint32_t entry = EntryOf(slot, static_cast<std::uint32_t>(mask));
            if (KeyEquals(entry, key)) return entry;
        }
    }
}

std::uint32_t PositionTable::Insert(std::size_t slot, std::uint32_t tag, const std::uint64_t* key) {
    const std::uint32_t entry = NewEntry(key);
    slots_[slot] = SlotOf(tag, entry);
    GrowIfFull();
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
    if (supersede) {
        const std::size_t mask = slotCount_ - 1;
        const auto entryMask = static_cast<std::uint32_t>(mask);
        const std::uint32_t tag = Tag(hash);
        for (std::size_t i = Home(hash);; i = (i + 1) & mask) {
            const std::uint32_t slot = slots_[i];
            if (slot == 0) throw std::logic_error("Superseding a key that is not in the table");
            if (TagMatches(slot, tag, entryMask) && KeyEquals(EntryOf(slot, entryMask), key)) {
                slots_[i] = SlotOf(tag, entry);
                break;
            }
        }
    }
    // Entries that no slot points to count too: every entry number must fit under the tag.
    GrowIfFull();
    return entry;
}

void PositionTable::GrowIfFull() {
    if (entries_.Size() * 4 <= slotCount_ * 3) return;
    if (shift_ <= 32) throw std::length_error("Too many positions for the solver");
    // A slot keeps too little of its hash to find its new home, so each key is hashed again; the
    // old slots are read in order, and their new homes come in nearly ascending order too.
    LargeBuffer<std::uint32_t> old = std::move(slots_);
    const std::uint32_t oldMask = static_cast<std::uint32_t>(slotCount_ - 1);
    const std::size_t oldCount = slotCount_;
    --shift_;
    slotCount_ = std::size_t{1} << (64 - shift_);
    slots_ = MakeLargeBuffer<std::uint32_t>(slotCount_);
    const std::size_t mask = slotCount_ - 1;
    // Keys lie anywhere in the entries: each is fetched a few slots ahead of its hashing, or a
    // hint that grows the shared table would spend its time waiting for them one by one.
    constexpr std::size_t kAhead = 16;
    for (std::size_t k = 0; k < oldCount; ++k) {
        if (k + kAhead < oldCount && old[k + kAhead] != 0)
            __builtin_prefetch(entries_.At(EntryOf(old[k + kAhead], oldMask)));
        const std::uint32_t slot = old[k];
        if (slot == 0) continue;
        const std::uint32_t entry = EntryOf(slot, oldMask);
        const std::uint64_t hash = Hash(entries_.At(entry), words_);
        std::size_t i = Home(hash);
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = SlotOf(Tag(hash), entry);
    }
}

std::size_t PositionTable::MemoryBytes() const {
    return slotCount_ * sizeof(std::uint32_t) + entries_.MemoryBytes();
}
