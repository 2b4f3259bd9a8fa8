// One coin of the level complete screen's shower: it bursts out, flies to the coin counter and
// goes.
#pragma once

#include <functional>
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/routines/Routine.h"
#include "tween/TweenAnimPosition.h"

// A world-space object with a TweenAnimPosition beside it; each copy of the template runs its
// own flight from its first frame and destroys itself at the end.
class Coin final : public engine::Component {
public:
    static constexpr float EXPLOSION_DURATION = 0.5f;
    static constexpr float MOVE_DURATION = 1.0f;
    static constexpr float TOTAL_ANIM_DURATION = 1.5f;
    // How far the burst throws a coin, in world units, and the most a flight waits to start.
    static constexpr float BURST_MIN = 1.5f;
    static constexpr float BURST_MAX = 2.0f;
    static constexpr float MAX_FLIGHT_DELAY = 0.2f;

    Coin() = default;

    // Where the coin counter's coin stands now, in world units; asked as the flight to it starts,
    // so that the coin lands wherever the top bar's layout put it. Without an answer the coin
    // goes where the burst left it.
    std::function<std::optional<engine::Vector2>()> counterAt;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine FlyCo();

    engine::Handle<TweenAnimPosition> anim;
};
