// One ball of the board: a colour index, written as the letter 'a' + colour.
#pragma once

#include <cstdint>
#include <string>

class BallModel final {
public:
    explicit BallModel(std::int32_t colorIndex) : colorIndex(colorIndex) {}
    explicit BallModel(char ch)
        : colorIndex(static_cast<unsigned char>(ch) - 97) {}  // no range check
    explicit BallModel(char16_t ch) : colorIndex(static_cast<std::int32_t>(ch) - 97) {}

    char16_t ToChar() const { return static_cast<char16_t>(97 + colorIndex); }
    std::string ToString() const { return std::string(1, static_cast<char>(97 + colorIndex)); }
    BallModel Copy() const { return *this; }
    bool Equals(const BallModel& other) const { return colorIndex == other.colorIndex; }
    bool operator==(const BallModel& other) const { return Equals(other); }
    std::int32_t GetHashCode() const { return colorIndex; }

    std::int32_t colorIndex;
};
