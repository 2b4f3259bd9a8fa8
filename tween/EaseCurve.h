// A custom easing curve drawn as keys with tangents, evaluated by cubic Hermite interpolation.
#pragma once

#include <vector>

class EaseCurve final {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;   // slope arriving at the key
        float outTangent = 0;  // slope leaving the key
    };

    EaseCurve() = default;
    explicit EaseCurve(std::vector<Key> keys);  // keys in any order

    // Holds the first key's value before it and the last key's after it; an empty curve is 0.
    float Evaluate(float time) const;

    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};
