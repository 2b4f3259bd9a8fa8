// The frame loop, the component registry, start and destroy queues, and the systems of later
// layers.
#include "engine/loop/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/loop/Guarded.h"
#include "engine/loop/ScopedValue.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Physics.h"
#include "engine/routines/HandOffInbox.h"
#include "engine/routines/WorkerThreads.h"

namespace engine {

namespace {

// Names a life-cycle call for the log, only when it has failed.
auto Of(const char* call, const Component& c) {
    return [call, &c] { return std::string(call) + " of '" + c.Name() + "'"; };
}

Engine* gCurrent = nullptr;  // the one process-wide pointer: how the static accessors find it
constexpr double kFixedEpsilon = 1e-6;  // frame times arrive as floats

}  // namespace

namespace detail {

// Without an engine (frames freed after it went) there is nothing left to resume.
void PostResume(Continuation continuation) {
    if (Engine::Exists()) Engine::Current().GetScheduler().Post(std::move(continuation));
}
void AddTaskWait(Wait wait, Continuation continuation) {
    if (Engine::Exists())
        Engine::Current().GetScheduler().AddTaskWait(std::move(wait), std::move(continuation));
}
// Work with an owner goes into that component's scope and is dropped when the component is
// destroyed; the rest stays in the global scope until the engine ends. Without an owner an engine
// must exist, or Current() throws.
TaskScope& ScopeFor(Component* owner) {
    return owner ? owner->Tasks() : Engine::Current().GlobalTasks();
}
void ScopeAdd(TaskScope& scope, std::coroutine_handle<> frame) {
    scope.Add(frame);
}
void ScopeRemove(TaskScope& scope, std::coroutine_handle<> frame) {
    scope.Remove(frame);
}

}  // namespace detail

Time& Time::Get() {
    return Engine::Current().GetTime();
}
Input& Input::Get() {
    return Engine::Current().GetInput();
}
SceneManager& SceneManager::Get() {
    return Engine::Current().GetScenes();
}

void Time::SetFixedDeltaTime(float seconds) {
    // Zero and negative values are ignored: Step's catch-up loop advances by this amount and would
    // never finish on zero.
    if (seconds > 0) fixedDeltaTime_ = seconds;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, which pauses game time rather than running it backwards.
    timeScale_ = std::max(0.0f, scale);
}

template <typename F>
void Engine::Call(const char* what, Component& c, F&& call) {
    // With loopCalls_ unset the callback runs bare, so an exception reaches whoever woke, disabled
    // or destroyed the component.
    if (loopCalls_)
        Guarded(Of(what, c), call);
    else
        call();
}

Engine::Engine()
    : scheduler_(clock_),
      physics_(std::make_unique<Physics>()),
      workers_(std::make_unique<WorkerThreads>()),
      handOffs_(std::make_shared<HandOffInbox>()),
      scenes_(*this) {
    // Throwing here means the destructor does not run for the second engine, so gCurrent keeps
    // pointing at the first.
    if (gCurrent) throw std::logic_error("only one engine at a time");
    gCurrent = this;
}

// The order matters: workers and hand-offs are shut before the scenes go, and the global tasks and
// the scheduler are emptied after them. gCurrent is cleared last so that callbacks run by the
// unloading can still reach the engine. Continuations posted after that are dropped by PostResume.
Engine::~Engine() {
    LoopCalls loop(*this);
    workers_->Shutdown();
    handOffs_->Close();
    scenes_.UnloadAll();
    globalTasks_.DestroyAll();
    scheduler_.StopEverything();
    locals_.Clear();
    gCurrent = nullptr;
}

Engine& Engine::Current() {
    if (!gCurrent) throw std::logic_error("no engine");
    return *gCurrent;
}

bool Engine::Exists() {
    return gCurrent != nullptr;
}

SystemRegistration Engine::AddSystem(FramePhase phase, std::function<void()> system, int order) {
    return systems_.Add(phase, std::move(system), order);
}

void Engine::NextPhase() {
    ++clock_.serial;
}

// Runs one frame: clocks, input, as many fixed steps as game time has earned, Update, resumed
// routines, LateUpdate, rendering, end-of-frame work, and finally destruction. A call from inside
// a frame throws, since the phases share queues and clocks.
void Engine::Step(float seconds) {
    if (inFrame_) throw std::logic_error("Engine::Step inside a frame");
    const ScopedValue inFrame(inFrame_, true);
    const double real = std::max(0.0f, seconds);
    time_.unscaledDeltaTime_ = real;
    // Only game time is scaled: a step of 0.02 s at scale 0.5 adds 0.01 to gameTime_ and 0.02 to
    // unscaledTime_.
    time_.deltaTime_ = real * time_.timeScale_;
    time_.gameTime_ += time_.deltaTime_;
    time_.unscaledTime_ += real;
    ++time_.frameCount_;
    clock_.frame = time_.frameCount_;
    clock_.gameTime = time_.gameTime_;
    clock_.realTime = time_.unscaledTime_;

    NextPhase();
    input_.BeginFrame();
    systems_.Run(FramePhase::AfterInput);

    // Fixed time catches up with game time in whole steps and carries the rest over. With steps of
    // 0.02 and game time at 0.05, steps run to 0.02 and 0.04, and the remaining 0.01 waits for a
    // later frame. The epsilon keeps a step from slipping a frame when summed floats fall just
    // short.
    while (time_.fixedTime_ + time_.fixedDeltaTime_ <= time_.gameTime_ + kFixedEpsilon) {
        time_.fixedTime_ += time_.fixedDeltaTime_;
        FixedStep();
    }

    NextPhase();
    // Starts go first so that a component gets Start before its first Update. One enabled during
    // Update waits for the next flush.
    FlushStarts();
    ForEachStarted([](Component& c) { Guarded(Of("Update", c), [&c] { c.Update(); }); });
    systems_.Run(FramePhase::AfterUpdate);

    NextPhase();
    handOffs_->Drain();
    workers_->JoinFinished();
    scheduler_.ResumeDue(WaitPhase::AfterUpdate);
    scheduler_.DrainPosted();

    NextPhase();
    ForEachStarted([](Component& c) { Guarded(Of("LateUpdate", c), [&c] { c.LateUpdate(); }); });
    systems_.Run(FramePhase::AfterLateUpdate);

    NextPhase();
    systems_.Run(FramePhase::Render);

    NextPhase();
    systems_.Run(FramePhase::EndOfFrame);
    scheduler_.ResumeDue(WaitPhase::EndOfFrame);
    scheduler_.DrainPosted();

    NextPhase();
    {
        LoopCalls loop(*this);
        // RequestDestroy only queues, so the objects are taken apart here, after the frame's walks
        // over the components. The second pass handles what the scene work in between has queued.
        ProcessDestroyQueue();
        scenes_.EndOfFrame();
        ProcessDestroyQueue();
    }
    // Empty slots are squeezed out only now, because erasing during a walk would shift the indices
    // it relies on.
    if (compactComponents_) {
        std::erase(components_, nullptr);
        compactComponents_ = false;
    }
}

// FixedUpdate runs before the physics step, so what it changes counts in that same step; waiting
// routines and the systems then see the result.
void Engine::FixedStep() {
    const ScopedValue inFixedStep(time_.inFixedStep_, true);
    NextPhase();
    FlushStarts();
    ForEachStarted([](Component& c) { Guarded(Of("FixedUpdate", c), [&c] { c.FixedUpdate(); }); });
    physics_->Step();
    NextPhase();
    scheduler_.ResumeDue(WaitPhase::AfterFixedStep);
    systems_.Run(FramePhase::AfterFixedStep);
}

void Engine::FlushStarts() {
    // Start may enable further components, which append to this queue. Indexing and re-reading the
    // size survive the reallocation and start the newcomers in the same flush.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (!c) continue;
        // Cleared before the test below, so a component skipped as inactive can be queued again by
        // WakeAndEnable.
        c->startQueued_ = false;
        if (c->started_ || !c->IsActiveAndEnabled()) continue;  // queued again when next enabled
        // Set before the call, so disabling and enabling inside Start does not queue a second one.
        c->started_ = true;
        Guarded(Of("Start", *c), [c] { c->Start(); });
    }
    startQueue_.clear();
}

void Engine::ForEachStarted(void (*call)(Component&)) {
    // Components added during the phase have not started, so the count taken now is enough.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // A slot is null when its component was unregistered, possibly by an earlier call in this
        // same walk.
        if (c && c->started_ && !c->IsDestroyRequested() && c->IsActiveAndEnabled()) call(*c);
    }
}

// The list does not own the component. The registration filled in here removes it again when it is
// destroyed.
void Engine::RegisterComponent(Component* component) {
    components_.push_back(component);
    component->registration_.engine_ = this;
    component->registration_.component_ = component;
}

void Engine::WakeAndEnable(Component* c) {
    if (c->IsDestroyRequested() || !c->GetGameObject().ActiveInHierarchy()) return;
    if (!c->awake_) {
        c->awake_ = true;
        Call("Awake", *c, [c] { c->Awake(); });
    }
    // Awake may have disabled the component or deactivated its object, so both are checked again.
    // Setting enabledState_ before OnEnable keeps a nested call from running it twice.
    if (c->enabled_ && !c->enabledState_ && c->GetGameObject().ActiveInHierarchy()) {
        c->enabledState_ = true;
        Call("OnEnable", *c, [c] { c->OnEnable(); });
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            startQueue_.push_back(c);
        }
    }
}

void Engine::DisableAndStop(Component* c) {
    scheduler_.StopAll(c);
    // OnDisable runs only to match an earlier OnEnable, so repeated calls do nothing more here.
    if (c->enabledState_) {
        c->enabledState_ = false;
        Call("OnDisable", *c, [c] { c->OnDisable(); });
    }
}

void Engine::RequestDestroy(GameObject* object) {
    if (!object || object->destroyRequested_) return;
    std::vector<GameObject*> subtree;
    object->CollectSubtree(subtree);
    // The whole subtree is marked at once, which keeps its components out of the remaining
    // updates, but only the top object is queued because destroying it takes the rest along.
    for (GameObject* o : subtree) {
        o->destroyRequested_ = true;
        for (auto& c : o->components_) c->destroyRequested_ = true;
    }
    destroyObjects_.emplace_back(object);
}

void Engine::RequestDestroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    destroyComponents_.emplace_back(component);
}

void Engine::ProcessDestroyQueue() {
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The lists are moved out first because callbacks may request more destruction; the outer
        // loop repeats until none is left. A handle gives null when an earlier entry already took
        // its target.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : components)
            if (Component* c = h.Get()) DestroyNow(c);
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objects)
            if (GameObject* o = h.Get()) DestroyNow(o);
    }
}

ComponentRegistration::~ComponentRegistration() {
    if (engine_) engine_->Unregister(component_);
}

void Engine::Unregister(Component* c) {
    auto it = std::find(components_.begin(), components_.end(), c);
    // The slot is nulled rather than erased, so that walks in progress in ForEachStarted and
    // FlushStarts keep valid positions.
    if (it != components_.end()) *it = nullptr;
    std::replace(startQueue_.begin(), startQueue_.end(), c, static_cast<Component*>(nullptr));
    compactComponents_ = true;
}

void Engine::DestroyNow(Component* c) {
    c->destroyRequested_ = true;
    DisableAndStop(c);
    if (c->awake_) {
        c->awake_ = false;  // OnDestroy once
        Call("OnDestroy", *c, [c] { c->OnDestroy(); });
    }
    scheduler_.OwnerDestroyed(c);
    c->tasks_.DestroyAll();
    GameObject& owner = c->GetGameObject();
    // Looked up only after the callbacks, which may have changed the owner's list. If the
    // component is no longer in it, there is nothing left to free.
    auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it == owner.components_.end()) return;
    // Ownership leaves the list before the erase, so the destructor runs on return, when the list
    // is consistent again.
    std::unique_ptr<Component> doomed = std::move(*it);
    owner.components_.erase(it);
}

// One round over the subtree: OnDisable everywhere, then OnDestroy, then routines and tasks
// dropped. Each step happens once per component, so a later round only reaches newcomers.
void Engine::DestroyComponents(const std::vector<GameObject*>& subtree) {
    // Marked again in each round, since components added by a callback do not carry the flag yet
    // and WakeAndEnable refuses those that do.
    for (GameObject* o : subtree) {
        o->destroyRequested_ = true;
        for (auto& c : o->components_) c->destroyRequested_ = true;
    }
    // Callbacks may add components; walk by index and re-read.
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            DisableAndStop(o->components_[i].get());
    // A separate pass, so that the existing components have all been disabled before the first
    // OnDestroy runs.
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awake_) {
                c->awake_ = false;
                Call("OnDestroy", *c, [c] { c->OnDestroy(); });
            }
        }
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            scheduler_.OwnerDestroyed(c);
            c->tasks_.DestroyAll();
        }
}

void Engine::DestroyNow(GameObject* object) {
    // Until a round finds the subtree as the last one left it: what a callback made in it goes too.
    for (std::size_t seen = 0;;) {
        std::vector<GameObject*> subtree;
        object->CollectSubtree(subtree);
        std::size_t size = subtree.size();
        // Objects and components are counted together. One object with two components gives 3; if
        // OnDestroy adds a component the next count is 4 and another round runs, and a second 4
        // ends the loop.
        for (GameObject* o : subtree) size += o->components_.size();
        if (size == seen) break;
        seen = size;
        DestroyComponents(subtree);
    }
    // Receives ownership from the parent or the scene, so the object is freed on return, after it
    // has left their list.
    std::unique_ptr<GameObject> doomed;
    if (object->parent_) {
        object->parent_->RemoveChild(object, doomed);
    } else if (Scene* scene = object->scene_) {
        auto it = std::find_if(
            scene->roots_.begin(), scene->roots_.end(),
            [object](const std::unique_ptr<GameObject>& p) { return p.get() == object; });
        if (it != scene->roots_.end()) {
            doomed = std::move(*it);
            scene->roots_.erase(it);
        }
    }
}

}  // namespace engine
