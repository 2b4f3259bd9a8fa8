// One step of a solution: the move, the rest of the solution after it, and the moves left.
#pragma once

#include <cstdint>
#include <memory>

template <typename T>
struct Node final {
    T value;  // the move to play in this node's position
    std::shared_ptr<const Node>
        parent;  // the solution of the position value leads to; none after the last move
    std::int32_t counter = 0;  // moves from here to the end, this one included
};
