// The tween state machine: runs, passes, start delay, completion events and the waits handed out.
#include "tween/TweenAnimBase.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/loop/Time.h"
#include "engine/objects/Collider.h"
#include "engine/routines/Waits.h"

namespace vesk {

TweenAnimBase* TweenAnimBase::GetFirstByGroupID(const engine::GameObject& o, int groupID) {
    for (TweenAnimBase* tween : o.GetComponentsInChildren<TweenAnimBase>()) {
        if (tween->groupID == groupID) {
            return tween;
        }
    }
    return nullptr;
}

namespace {

// Collected first, so that an operation which changes the hierarchy cannot disturb the walk.
template <typename Operation>
void ForGroup(const engine::GameObject& o, int groupID, Operation operation) {
    for (TweenAnimBase* tween : o.GetComponentsInChildren<TweenAnimBase>()) {
        if (tween->groupID == groupID) {
            operation(*tween);
        }
    }
}

}  // namespace

void TweenAnimBase::PlayAll(const engine::GameObject& o, int groupID) {
    ForGroup(o, groupID, [](TweenAnimBase& tween) { tween.Play(); });
}

void TweenAnimBase::PlayReverseAll(const engine::GameObject& o, int groupID) {
    ForGroup(o, groupID, [](TweenAnimBase& tween) { tween.PlayReverse(); });
}

void TweenAnimBase::PauseAll(const engine::GameObject& o, int groupID) {
    ForGroup(o, groupID, [](TweenAnimBase& tween) { tween.Pause(); });
}

void TweenAnimBase::StopAll(const engine::GameObject& o, int groupID) {
    ForGroup(o, groupID, [](TweenAnimBase& tween) { tween.Stop(); });
}

void TweenAnimBase::Destroy(engine::GameObject* go) {
    if (go) {
        go->Destroy();
    }
}

void TweenAnimBase::Play() {
    if (state == State::RUNNING && !reverseFlag) {
        return;
    }
    if (state == State::COMPLETE) {
        // A completed tween stays put; callers Stop it first to replay it.
        onComplete.Invoke();
        return;
    }
    reverseFlag = false;
    if (!initialized) {
        schedulePlay = true;
        return;
    }
    loopDirectionFlag = false;
    loopCounter = 0;
    ChangeState(State::RUNNING);
}

void TweenAnimBase::PlayReverse() {
    if (state == State::WAITING && !reverseFlag) {
        // Resting at its start already is where a reverse run ends.
        state = State::REVERSE_COMPLETE;
        onComplete.Invoke();
        return;
    }
    if (state == State::RUNNING && reverseFlag) {
        return;
    }
    if (state == State::REVERSE_COMPLETE) {
        onComplete.Invoke();
        return;
    }
    reverseFlag = true;
    if (!initialized) {
        schedulePlay = true;
        return;
    }
    loopDirectionFlag = false;
    loopCounter = loops;
    ChangeState(State::RUNNING);
}

engine::Task<bool> TweenAnimBase::PlayAsync() {
    return WaitForCompletion(&TweenAnimBase::Play);
}

engine::Task<bool> TweenAnimBase::PlayReverseAsync() {
    return WaitForCompletion(&TweenAnimBase::PlayReverse);
}

engine::Task<bool> TweenAnimBase::WaitForCompletion(void (TweenAnimBase::*play)()) {
    if (!GetGameObject().ActiveInHierarchy()) {
        throw std::runtime_error("the game object is disabled");
    }
    auto source = std::make_shared<engine::CompletionSource<bool>>();
    pendingTasks.push_back(source);
    // One-shot: a cancelled source keeps its handler until the next completion, which then
    // finds the source already resolved and only removes itself.
    auto id = std::make_shared<engine::ListenerId>();
    *id = onComplete.Add([this, source, id] {
        onComplete.Remove(*id);
        std::erase(pendingTasks, source);
        source->SetResult(true);
    });
    (this->*play)();
    return source->GetTask();
}

engine::Routine TweenAnimBase::PlayCo() {
    Play();
    return WaitForState(State::COMPLETE).Named("TweenAnimBase.PlayCo");
}

engine::Routine TweenAnimBase::PlayReverseCo() {
    PlayReverse();
    return WaitForState(State::REVERSE_COMPLETE).Named("TweenAnimBase.PlayReverseCo");
}

engine::Routine TweenAnimBase::WaitForState(State wanted) {
    // A destroyed tween can never reach the state, so the wait ends with it instead of dangling.
    const engine::Handle<TweenAnimBase> self(this);
    engine::WaitUntil reached([&self, wanted] {
        const TweenAnimBase* tween = self.Get();
        return tween == nullptr || tween->state == wanted;
    });
    co_await reached;
}

bool TweenAnimBase::Pause() {
    if (state != State::RUNNING) {
        return false;
    }
    CancelWaits();
    ChangeState(State::PAUSE);
    return true;
}

void TweenAnimBase::Stop() {
    CancelWaits();
    reverseFlag = false;
    WaitingReset();
}

void TweenAnimBase::StopReverse() {
    CancelWaits();
    reverseFlag = true;
    WaitingReset();
}

void TweenAnimBase::PlayComplete() {
    reverseFlag = true;
    WaitingReset();
    state = State::COMPLETE;
    onComplete.Invoke();
}

void TweenAnimBase::PlayReverseComplete() {
    WaitingReset();
    state = State::REVERSE_COMPLETE;
    onComplete.Invoke();
}

void TweenAnimBase::Awake() {
    if (!Enabled()) {
        return;
    }
    engine::GameObject* target = GetTargetObjectReference();
    if (target->GetComponent<engine::Collider>() != nullptr) {
        runInPhysicsStep = true;
    }
    CustomInit(*target);
    initialized = true;
    WaitingReset();
}

void TweenAnimBase::OnEnable() {
    if (autoPlay) {
        schedulePlay = true;
    }
}

void TweenAnimBase::OnDisable() {
    // Only a deactivated object stops it; switching off the component alone leaves it be.
    if (Enabled() && autoPlay && initialized) {
        Stop();
    }
}

void TweenAnimBase::Update() {
    if (!runInPhysicsStep) {
        AnimationUpdate(FrameDelta());
    }
}

void TweenAnimBase::FixedUpdate() {
    if (runInPhysicsStep) {
        AnimationUpdate(FrameDelta());
    }
}

void TweenAnimBase::OnDestroy() {
    CancelWaits();
}

void TweenAnimBase::CustomInit(engine::GameObject& /*go*/) {}

void TweenAnimBase::OnChangeState(State /*newState*/) {}

void TweenAnimBase::SetTime(float /*normalizedTime*/) {}

void TweenAnimBase::InitializeStartAndEndReferences() {}

engine::GameObject* TweenAnimBase::GetTargetObjectReference() const {
    engine::GameObject& own = GetGameObject();
    if (targetParent) {
        // A root has no parent to animate: it animates itself.
        return own.Parent() ? own.Parent() : &own;
    }
    if (engine::GameObject* target = targetObject.Get()) {
        return target;
    }
    return &own;
}

void TweenAnimBase::ChangeState(State newState) {
    switch (newState) {
        case State::COMPLETE:
        case State::REVERSE_COMPLETE:
            state = newState;
            onComplete.Invoke();
            break;
        case State::RUNNING: {
            const State previous = std::exchange(state, State::RUNNING);
            if (previous != State::PAUSE) {
                InitializeStartAndEndReferences();
                onStart.Invoke();
            }
            AnimationUpdate(0);
            break;
        }
        case State::WAITING:
            WaitingReset();
            break;
        case State::PAUSE:
            state = State::PAUSE;
            break;
    }
}

void TweenAnimBase::AnimationUpdate(float deltaTime) {
    if (schedulePlay) {
        Play();
        schedulePlay = false;
    }
    if (state != State::RUNNING) {
        return;
    }
    float remaining = deltaTime;
    while (remaining > 0 && state == State::RUNNING) {
        // An instant pass takes the whole rest of the frame, so the loop always ends.
        const float step = duration > 0 ? std::min(remaining, duration) : remaining;
        if (startDelay > startDelayTimer) {
            startDelayTimer += step;
            if (startDelayTimer < startDelay) {
                return;
            }
        }
        float a;
        if (duration > 0) {
            a = reverseFlag ? t - step / duration : t + step / duration;
            t = a;
        } else {
            a = reverseFlag ? 0.0f : 1.0f;
        }
        bool passOver = true;
        float value = a;
        if (a >= 1) {
            t = value = 1;
        } else if (a <= 0) {
            t = value = 0;
        } else {
            passOver = false;
        }
        SetTime(loopDirectionFlag ? 1 - value : value);
        remaining -= step;
        if (passOver) {
            FinishPass(a);
        }
    }
}

void TweenAnimBase::FinishPass(float unclamped) {
    if (loops >= 1) {
        if (reverseFlag && --loopCounter <= 0) {
            ChangeState(State::REVERSE_COMPLETE);
            return;
        }
        if (!reverseFlag && ++loopCounter >= loops) {
            ChangeState(State::COMPLETE);
            return;
        }
    }
    // The overshoot carries into the next pass (1.25 gives 0.25, -0.2 gives 0.8). A reverse pass
    // that lands exactly on 0 starts the next one at its end, not on 0 where it would end at once.
    t = unclamped - std::floor(unclamped);
    if (reverseFlag && t == 0) {
        t = 1;
    }
    if (loopMode == LoopMode::Yoyo) {
        loopDirectionFlag = !loopDirectionFlag;
    }
    InitializeStartAndEndReferences();
}

void TweenAnimBase::WaitingReset() {
    const State previous = std::exchange(state, State::WAITING);
    if (previous != State::PAUSE) {
        // A paused tween keeps its time and its delay progress through the reset.
        startDelayTimer = 0;
        t = reverseFlag ? END_TIME : 0;
    }
    OnChangeState(State::WAITING);
}

void TweenAnimBase::CancelWaits() {
    // Moved out first: resolving a source must not meet a set that is being changed.
    const std::vector<Source> cancelled = std::exchange(pendingTasks, {});
    for (const Source& source : cancelled) {
        source->SetResult(false);
    }
}

float TweenAnimBase::FrameDelta() const {
    const engine::Time& time = engine::Time::Get();
    return useUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime();
}

}  // namespace vesk
