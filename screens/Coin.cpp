// The flight of one coin: a burst in a random direction, then a flight to the counter's coin.
#include "screens/Coin.h"

#include <cmath>
#include <numbers>

#include "engine/objects/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/platform/Services.h"

void Coin::Awake() {
    anim = GetComponent<TweenAnimPosition>();
    // Each phase starts from wherever the coin stands when it plays.
    if (anim) anim->waitMode = vesk::TweenAnimBase::WaitMode::Unaffected;
}

void Coin::Start() {
    if (anim) StartRoutine(FlyCo());
}

engine::Routine Coin::FlyCo() {
    engine::Random& random = engine::Services::GetRandom();
    const float angle = random.Range(0.0f, 360.0f) * std::numbers::pi_v<float> / 180.0f;
    const float length = random.Range(BURST_MIN, BURST_MAX);
    anim->relative = true;
    anim->easeFunction = Easing::Functions::QuadEaseOut;
    anim->to = engine::Vector3(std::cos(angle) * length, std::sin(angle) * length, 0.0f);
    anim->duration = EXPLOSION_DURATION;
    anim->startDelay = 0.0f;
    co_await anim->PlayCo();

    anim->Stop();
    const std::optional<engine::Vector2> counter = counterAt ? counterAt() : std::nullopt;
    if (counter) {
        anim->relative = false;
        anim->easeFunction = Easing::Functions::QuadEaseInOut;
        anim->to = engine::Vector3(counter->x, counter->y, 0.0f);
        anim->duration = MOVE_DURATION;
        anim->startDelay = random.Range(0.0f, MAX_FLIGHT_DELAY);
        co_await anim->PlayCo();
    }

    GetGameObject().Destroy();
}
