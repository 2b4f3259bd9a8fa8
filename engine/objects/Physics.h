// The trigger simulation: overlap tests on the fixed step raising enter, stay and exit.
#pragma once

#include <utility>
#include <vector>

#include "engine/loop/Registration.h"

namespace engine {

class Collider;

class Physics final {
public:
    Physics() = default;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    using Entry = Collider*;

    // Each collider keeps its registration for its lifetime. A freed collider's contacts end
    // silently.
    [[nodiscard]] Registration<Physics> Add(Collider* collider);
    void Remove(Collider* collider);

    // One fixed step: enter for new overlaps, stay for lasting ones, exit for ended ones (also when
    // a collider was disabled or its object deactivated; only active objects are told).
    void Step();

    static bool Overlap(const Collider& a, const Collider& b);

private:
    using Pair = std::pair<Collider*, Collider*>;
    enum class Contact { Enter, Stay, Exit };
    static void Tell(Collider& to, Collider& other, Contact kind);
    static void TellBoth(Collider& a, Collider& b, Contact kind);

    std::vector<Collider*> colliders_;
    std::vector<Pair> contacts_;
};

}  // namespace engine
