// A move told by the contents of its two tubes, valid for every order of the tubes.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

struct CanonicalMove final {
    CanonicalMove(std::string from, std::string to) : from(std::move(from)), to(std::move(to)) {}

    bool operator==(const CanonicalMove&) const = default;
    std::size_t GetHashCode() const {
        return std::hash<std::string>{}(from) ^ std::hash<std::string>{}(to);
    }

    std::string from;  // the source tube's string just before the move
    std::string to;    // the destination tube's string just before the move
};

template <>
struct std::hash<CanonicalMove> {
    std::size_t operator()(const CanonicalMove& m) const noexcept { return m.GetHashCode(); }
};
