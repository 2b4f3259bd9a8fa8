// Base of every time-driven animation: normalised time over a duration, delay, loops, direction and
// waits.
#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Handle.h"
#include "engine/routines/CompletionSource.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "tween/EaseCurve.h"
#include "tween/Easing.h"

namespace vesk {

// Hands the normalised time of the current pass (mirrored in Yoyo passes) to SetTime; subclasses
// turn it into a value. Main thread only. A duration of 0 or less makes every pass instant: the
// pass ends at once on its end value and takes the rest of the frame, so one pass runs per update.
class TweenAnimBase : public engine::Component {
public:
    enum class State { WAITING = 0, PAUSE = 1, RUNNING = 2, COMPLETE = 3, REVERSE_COMPLETE = 4 };
    enum class LoopMode { Rewind = 0, Yoyo = 1 };
    enum class WaitMode { Unaffected = 0, Initial = 1 };

    // The time of a tween resting at its end: just short of 1.
    static constexpr float END_TIME = 0.99999f;

    // Group operations over the tweens on o and its active descendants; o must be active.
    static TweenAnimBase* GetFirstByGroupID(const engine::GameObject& o, int groupID);
    static void PlayAll(const engine::GameObject& o, int groupID = 0);
    static void PlayReverseAll(const engine::GameObject& o, int groupID = 0);
    static void PauseAll(const engine::GameObject& o, int groupID = 0);
    static void StopAll(const engine::GameObject& o, int groupID = 0);

    void Play();
    void PlayReverse();
    // Resolve true at the tween's next completion (either direction), false when Stop, StopReverse,
    // Pause or destruction cancels the wait. Throw std::runtime_error("the game object is
    // disabled") when the own object is not active in the hierarchy, and then do nothing.
    engine::Task<bool> PlayAsync();
    engine::Task<bool> PlayReverseAsync();
    // Play at once; the routine ends once the state is COMPLETE (REVERSE_COMPLETE), not on a stop.
    engine::Routine PlayCo();
    engine::Routine PlayReverseCo();
    bool Pause();
    void Stop();
    void StopReverse();
    void PlayComplete();
    void PlayReverseComplete();
    State GetState() const { return state; }
    // A target for completion handlers wired in a scene.
    static void Destroy(engine::GameObject* go);

    int groupID = 0;
    bool targetParent = false;
    engine::Handle<engine::GameObject> targetObject;
    Easing::Functions easeFunction = Easing::Functions::Linear;
    bool useCustomFunction = false;
    EaseCurve customFunction;
    bool autoPlay = true;
    float duration = 1;
    float startDelay = 0;
    int loops = 1;  // 0 or less: endless
    LoopMode loopMode = LoopMode::Rewind;
    WaitMode waitMode = WaitMode::Initial;
    bool useUnscaledTime = false;
    engine::Event<> onComplete;  // every completion, forward and reverse
    engine::Event<> onStart;     // every new run, not a resume from a pause
    bool runInPhysicsStep = false;
    bool invertToFrom = false;

protected:
    TweenAnimBase() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    virtual void CustomInit(engine::GameObject& go);
    virtual void OnChangeState(State newState);
    virtual void SetTime(float normalizedTime);
    virtual void InitializeStartAndEndReferences();

    // The parent's object when targetParent is set, else targetObject when set, else the own
    // object.
    engine::GameObject* GetTargetObjectReference() const;

    bool reverseFlag = false;

private:
    using Source = std::shared_ptr<engine::CompletionSource<bool>>;

    engine::Task<bool> WaitForCompletion(void (TweenAnimBase::*play)());
    engine::Routine WaitForState(State wanted);
    void ChangeState(State newState);
    void AnimationUpdate(float deltaTime);
    void WaitingReset();
    void CancelWaits();
    void FinishPass(float unclamped);
    float FrameDelta() const;

    State state = State::WAITING;
    float t = 0;
    int loopCounter = 0;
    bool loopDirectionFlag = false;
    float startDelayTimer = 0;
    bool schedulePlay = false;
    bool initialized = false;
    std::vector<Source> pendingTasks;
};

}  // namespace vesk
