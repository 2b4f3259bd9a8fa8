// Hermite evaluation of a custom easing curve.
#include "tween/EaseCurve.h"

#include <algorithm>
#include <utility>

// Sorts the keys once, so that Evaluate can find the segment around a time by binary search. Times
// at or beyond the end keys return early, which leaves a key on both sides of the rest. Inner keys
// with equal times keep their given order and form a jump, where the last of them gives the value
// at that time.
EaseCurve::EaseCurve(std::vector<Key> keys) : keys(std::move(keys)) {
    std::stable_sort(this->keys.begin(), this->keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

float EaseCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& k) { return t < k.time; });
    const Key& k0 = *(next - 1);
    const Key& k1 = *next;
    const float span = k1.time - k0.time;  // > 0: time lies strictly between distinct key times
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, so span scales them to the 0 to 1 range of s. Keys (0,
    // 0) and (2, 1) with flat tangents give 0.5 at time 1.
    return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * span * k0.outTangent +
           (-2 * s3 + 3 * s2) * k1.value + (s3 - s2) * span * k1.inTangent;
}
