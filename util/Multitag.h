// A set of bit-flag tags on a scene object, registered with MultitagManager while the object lives.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace vesk {

class Multitag final : public engine::Component {
public:
    enum class Tags : int { Enemy = 1, OneWayPlatform = 2, Player = 4 };

    explicit Multitag(std::vector<std::string> initTags = {}) : initTags(std::move(initTags)) {}

    std::vector<std::string> initTags;  // tag names, set in the scene

protected:
    void Awake() override;
    void OnDestroy() override;
};

constexpr Multitag::Tags operator|(Multitag::Tags a, Multitag::Tags b) {
    return static_cast<Multitag::Tags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Shares(Multitag::Tags a, Multitag::Tags b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

}  // namespace vesk
