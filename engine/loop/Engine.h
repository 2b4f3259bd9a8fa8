// The engine: owns the scenes, the clock, input, scheduler and physics, and runs the frame loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/EngineLocals.h"
#include "engine/loop/FramePhase.h"
#include "engine/loop/SystemList.h"
#include "engine/loop/Time.h"
#include "engine/objects/Handle.h"
#include "engine/objects/SceneManager.h"
#include "engine/platform/Input.h"
#include "engine/routines/Scheduler.h"
#include "engine/routines/TaskScope.h"

namespace engine {

class Component;
class GameObject;
class HandOffInbox;
class Physics;
class WorkerThreads;

// One engine exists at a time (the game's, or a test's HeadlessRunner); Current() reaches it,
// and the static accessors of the services and the layers above forward to it: all their state
// lives here (Local), so an engine made after another starts afresh.
// Everything runs on the thread that made it, except Input::Push and the worker threads.
// The frame order is documented in FramePhase.h.
class Engine final {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    // Runs one frame that lasted `seconds` of real time (game time advances by it times the scale).
    void Step(float seconds);
    bool InFrame() const { return inFrame_; }

    Time& GetTime() { return time_; }
    Input& GetInput() { return input_; }
    Scheduler& GetScheduler() { return scheduler_; }
    SceneManager& GetScenes() { return scenes_; }
    Physics& GetPhysics() { return *physics_; }
    WorkerThreads& GetWorkers() { return *workers_; }
    // Where HandOff posts (see HandOff.h); closed when the engine goes.
    std::weak_ptr<HandOffInbox> HandOffs() const { return handOffs_; }
    // Tasks without an owner component; dropped when the engine goes.
    TaskScope& GlobalTasks() { return globalTasks_; }
    // The state of the layers above, one T per engine (see EngineLocals): the services, drawing,
    // sound, translation, the registries of cameras and canvases, the single instances.
    template <typename T>
    T& Local() {
        return locals_.Get<T>();
    }

    // Runs `system` every frame in `phase` while the registration is kept, lower order first,
    // then in the order added (see SystemList). A component keeps its systems' registrations as
    // members, so a system never outlives what it calls.
    [[nodiscard]] SystemRegistration AddSystem(FramePhase phase, std::function<void()> system,
                                               int order = 0);

    // The game loop asks this after each frame; nothing else stops.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // --- used by the object model
    // While one lives, the life-cycle calls that objects make are the loop's own (scene loads,
    // destruction at the end of the frame): what they throw is logged. Otherwise (AddComponent,
    // SetActive from game code) it reaches the caller; Start, the updates, trigger contacts and
    // systems are always the loop's.
    class LoopCalls final {
    public:
        explicit LoopCalls(Engine& engine) : engine_(engine), previous_(engine.loopCalls_) {
            engine.loopCalls_ = true;
        }
        ~LoopCalls() { engine_.loopCalls_ = previous_; }
        LoopCalls(const LoopCalls&) = delete;
        LoopCalls& operator=(const LoopCalls&) = delete;

    private:
        Engine& engine_;
        bool previous_;
    };
    void RegisterComponent(Component* component);
    void WakeAndEnable(Component* component);
    void DisableAndStop(Component* component);
    void RequestDestroy(GameObject* object);
    void RequestDestroy(Component* component);
    // Destroys at once: only from the end of the frame or outside frames (scene unloads). What
    // the callbacks add to the dying subtree (components, children) goes in the same pass.
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);

private:
    template <typename F>
    void Call(const char* what, Component& c, F&& call);
    void NextPhase();
    void FlushStarts();
    void ForEachStarted(void (*call)(Component&));
    void FixedStep();
    void ProcessDestroyQueue();
    void DestroyComponents(const std::vector<GameObject*>& subtree);
    friend class ComponentRegistration;  // unregisters a component as it is freed
    void Unregister(Component* component);

    Time time_;
    FrameClock clock_;
    Input input_;
    Scheduler scheduler_;
    TaskScope globalTasks_;
    SystemList systems_;  // before the locals and the scenes: registrations kept there reach it
    EngineLocals locals_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<WorkerThreads> workers_;
    std::shared_ptr<HandOffInbox> handOffs_;
    // Before the scenes: the registrations of components freed with them still reach these.
    std::vector<Component*> components_;  // creation order; null where one was freed
    std::vector<Component*> startQueue_;
    SceneManager scenes_;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool compactComponents_ = false;
    bool loopCalls_ = false;
};

}  // namespace engine
