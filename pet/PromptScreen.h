// Base of the pet's two prompts (buy-moves, rate-us): the panel's fade in, the wait for an answer
// and the closing fade.
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "tween/TweenAnimGroupAlpha.h"

// Main thread. A prompt starts hidden. Its ShowCo runs inside the caller's routine: it opens the
// prompt, waits for the answer and calls back as soon as the closing begins, before the fade-out
// has ended. A prompt whose caller's routine was stopped stays up until it is answered and then
// closes without a callback.
class PromptScreen : public engine::Component {
public:
    // Closes with the fade; does nothing while the prompt is hidden.
    void Hide();
    // The closing steps: ends the wait for the answer, fades out unless `immediate`, deactivates.
    engine::Routine HideCo(bool immediate);

    // Set by the scene: forward brings the panel in, reverse takes it out.
    engine::Handle<TweenAnimGroupAlpha> panelAnim;

protected:
    PromptScreen() = default;

    // Every override calls this first.
    void Awake() override;

    // Activates the prompt, waiting for a new answer.
    void Open();
    // Fades the panel in and waits until the closing begins or the prompt is deactivated; then
    // closes it if it is still up.
    engine::Routine WaitForAnswerCo();
    // As the closing begins, before the fade-out.
    virtual void OnClosing() {}

private:
    bool returnResult = false;
    engine::RoutineHandle hideCo;
};
