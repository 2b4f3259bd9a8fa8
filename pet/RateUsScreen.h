// The rate-us prompt: rate now, later or never, handed back to the pet.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/routines/Routine.h"
#include "pet/PromptScreen.h"

// Stores and opens nothing itself.
class RateUsScreen final : public PromptScreen {
public:
    enum class Result : std::int32_t { OK = 0, LATER = 1, NEVER = 2 };

    engine::Routine ShowCo(std::function<void(Result)> resultCallback);
    void OnOK();
    void OnLater();
    void OnNever();

private:
    void Answer(Result answer);

    Result result = Result::OK;
};
