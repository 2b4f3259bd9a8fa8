// A move told by board positions: the unit of the move list, of hints and of the tap gate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

struct IndexMove final {
    IndexMove(std::int32_t from, std::int32_t to) : fromTubeIndex(from), toTubeIndex(to) {}

    bool operator==(const IndexMove&) const = default;
    std::int32_t GetHashCode() const { return fromTubeIndex ^ toTubeIndex; }

    std::int32_t fromTubeIndex;
    std::int32_t toTubeIndex;
};

template <>
struct std::hash<IndexMove> {
    std::size_t operator()(const IndexMove& m) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(m.GetHashCode()));
    }
};
