// The frame loop's phases for later layers' systems, the clock, and key and pointer input.
#include <gtest/gtest.h>

#include "engine/loop/HeadlessRunner.h"
#include "engine/routines/Waits.h"
#include "tests/engine/CallRecorder.h"

using engine::FramePhase;
using engine::GameObject;
using engine::Key;
using enginetest::Calls;
using enginetest::Recorder;

namespace {

// The call list is declared before the runner and so is destroyed after it. Recorders that are
// torn down with the engine can still write to it.
class FrameLoop : public ::testing::Test {
protected:
    Calls calls;
    engine::HeadlessRunner runner{0.02f};
    engine::Engine& engine = runner.GetEngine();
};

TEST_F(FrameLoop, SystemsRunInTheirPhaseBetweenTheComponentCalls) {
    GameObject::Create("o")->AddComponent<Recorder>(calls);
    // The first frame takes the one-time calls such as Awake and Start. Once the list is cleared,
    // only the calls that repeat each frame are left to compare.
    runner.Step();
    // The registrations are kept for the whole test, because a registration is also the means of
    // removing its system, as early.Reset() does further down.
    std::vector<engine::SystemRegistration> systems;
    // The phases are listed out of their running order, so the expected sequence can only come
    // from the phase and not from the order of registration.
    for (auto [phase, name] :
         {std::pair{FramePhase::Render, "render"}, std::pair{FramePhase::AfterInput, "input"},
          std::pair{FramePhase::AfterUpdate, "afterUpdate"},
          std::pair{FramePhase::AfterLateUpdate, "afterLate"},
          std::pair{FramePhase::AfterFixedStep, "afterFixed"},
          std::pair{FramePhase::EndOfFrame, "end"}})
        systems.push_back(
            engine.AddSystem(phase, [this, name = std::string(name)] { calls.push_back(name); }));
    calls.clear();
    runner.Step();
    EXPECT_EQ(calls, (Calls{"input", "o.FixedUpdate", "afterFixed", "o.Update", "afterUpdate",
                            "o.LateUpdate", "afterLate", "render", "end"}));
}

TEST_F(FrameLoop, AFixedStepWaitResumesAfterThePhysicsOfTheNextStep) {
    auto* host = GameObject::Create("o")->AddComponent<Recorder>(calls);
    runner.Step();
    // The coroutine takes the list as a parameter instead of capturing it. Parameters live in the
    // coroutine's own frame, while captures live in the lambda object and would be lost with it
    // while the routine is suspended.
    auto co = [](Calls& log) -> engine::Routine {
        co_await engine::WaitForFixedStep();
        log.push_back("after fixed");
    };
    host->StartRoutine(co(calls));
    calls.clear();
    runner.Step();
    // The wait ends inside the fixed step, after the components' FixedUpdate and before Update,
    // and not at the next frame's start.
    EXPECT_EQ(calls, (Calls{"o.FixedUpdate", "after fixed", "o.Update", "o.LateUpdate"}));
}

TEST_F(FrameLoop, RenderSystemsRunByOrderAndCanBeRemoved) {
    const auto late = engine.AddSystem(
        FramePhase::Render, [this] { calls.push_back("late"); }, 10);
    auto early = engine.AddSystem(
        FramePhase::Render, [this] { calls.push_back("early"); }, -1);
    // Registered last and without an order, yet it runs second: the default order lies between -1
    // and 10.
    const auto middle = engine.AddSystem(FramePhase::Render, [this] { calls.push_back("middle"); });
    runner.Step();
    EXPECT_EQ(calls, (Calls{"early", "middle", "late"}));
    early.Reset();
    calls.clear();
    runner.Step();
    EXPECT_EQ(calls, (Calls{"middle", "late"}));
}

TEST_F(FrameLoop, TheClockCountsFramesAndScaledTime) {
    runner.Step(5);
    const engine::Time& time = engine::Time::Get();
    EXPECT_EQ(time.FrameCount(), 5u);
    EXPECT_NEAR(time.GameTime(), 0.1f, 1e-6);
    // The scale affects only the frames that follow. Game time is 5 * 0.02 + 2 * 0.01 = 0.12,
    // while unscaled time goes on at the full rate to 7 * 0.02 = 0.14.
    engine::Time::Get().SetTimeScale(0.5f);
    runner.Step(2);
    EXPECT_NEAR(time.DeltaTime(), 0.01f, 1e-6);
    EXPECT_NEAR(time.UnscaledDeltaTime(), 0.02f, 1e-6);
    EXPECT_NEAR(time.GameTime(), 0.12f, 1e-6);
    EXPECT_NEAR(time.UnscaledTime(), 0.14f, 1e-6);
}

TEST_F(FrameLoop, KeysGoDownForOneFrameAndStayHeldUntilReleased) {
    const engine::Input& input = engine::Input::Get();
    runner.KeyDown(Key::Escape);
    runner.Step();
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKey(Key::Escape));
    runner.KeyDown(Key::Escape);  // auto-repeat
    runner.Step();
    // A second KeyDown without a KeyUp in between is no new press: the key stays held, but the
    // down flag must not come back.
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKey(Key::Escape));
    runner.KeyUp(Key::Escape);
    runner.Step();
    // The release is reported in the same frame in which the key stops being held.
    EXPECT_TRUE(input.GetKeyUp(Key::Escape));
    EXPECT_FALSE(input.GetKey(Key::Escape));
}

TEST_F(FrameLoop, PointerEventsReachTheAfterInputPhaseInOrder) {
    std::vector<engine::InputEvent> seen;
    // Adds each frame's events to seen, which is never cleared, so the list covers every frame run
    // while the system is registered.
    const auto watch = engine.AddSystem(FramePhase::AfterInput, [&] {
        for (const auto& e : engine::Input::Get().FrameEvents()) seen.push_back(e);
    });
    runner.Tap({100, 200}, 3);
    // The press can be read as soon as Tap returns. After the next step both events have passed
    // through the phase, in order, and the pointer is no longer held.
    EXPECT_TRUE(engine::Input::Get().GetPointerDown());
    runner.Step();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, engine::InputEvent::Type::PointerDown);
    EXPECT_EQ(seen[1].type, engine::InputEvent::Type::PointerUp);
    EXPECT_EQ(seen[1].position, (engine::Vector2{100, 200}));
    EXPECT_EQ(seen[1].pointerId, 3);
    EXPECT_FALSE(engine::Input::Get().GetPointer());
}

}  // namespace
