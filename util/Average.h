// A running average of any arithmetic type, with the type's own addition and division.
#pragma once

namespace vesk {

template <typename T>
struct Average {
    T average{};  // the running sum
    int counter = 0;

    void Add(T value) {
        average = average + value;
        ++counter;
    }
    // Whole-number types truncate; nothing added gives zero.
    T Get() const { return counter == 0 ? average : average / counter; }
};

}  // namespace vesk
