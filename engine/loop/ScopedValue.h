// Sets a variable for as long as a scope lasts and puts its old value back however the scope is
// left.
#pragma once

#include <utility>

namespace engine {

// The frame loop's flags and the scheduler's depth use it, so that one escaped error cannot leave
// them set for every later frame.
template <typename T>
class ScopedValue final {
public:
    ScopedValue(T& variable, T value)
        : variable_(variable), previous_(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable_ = std::move(previous_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    T previous_;
};

}  // namespace engine
