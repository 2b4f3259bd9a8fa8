// Thrown when a search has explored as many positions as it was allowed.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// Raised on the searching thread; whatever the cache holds stays valid, each entry a complete
// result for its position, like a cancelled search's.
class PositionBudgetExceeded final : public std::length_error {
public:
    explicit PositionBudgetExceeded(std::uint32_t budget)
        : std::length_error("The search explored " + std::to_string(budget) +
                            " positions, its budget, without finishing"),
          budget_(budget) {}

    std::uint32_t Budget() const { return budget_; }

private:
    std::uint32_t budget_;
};
