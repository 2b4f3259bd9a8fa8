// The rate-us prompt: rate now, later or never, handed back to the pet.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "tween/TweenAnimGroupAlpha.h"

// Main thread. Stores and opens nothing itself. ShowCo runs inside the caller's routine and calls
// back once, as soon as the prompt starts to close.
class RateUsScreen final : public engine::Component {
public:
    enum class Result : std::int32_t { OK = 0, LATER = 1, NEVER = 2 };

    engine::Routine ShowCo(std::function<void(Result)> resultCallback);
    void Hide();
    engine::Routine HideCo(bool immediate);
    void OnOK();
    void OnLater();
    void OnNever();

    // Set by the scene.
    engine::Handle<TweenAnimGroupAlpha> panelAnim;

protected:
    void Awake() override;

private:
    void Answer(Result answer);

    Result result = Result::OK;
    bool returnResult = false;
    engine::RoutineHandle hideCo;
};
