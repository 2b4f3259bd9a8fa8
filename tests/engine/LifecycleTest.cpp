// The life-cycle calls of components: order, objects made or activated during a frame, destruction.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Objects.h"
#include "tests/engine/CallRecorder.h"

using engine::GameObject;
using engine::HeadlessRunner;
using enginetest::Calls;
using enginetest::Recorder;

namespace {

// Recorder components write their life-cycle calls into one shared list, which the tests compare
// with the exact sequence expected. Objects are made, switched or destroyed between frames or from
// an onUpdate hook, then the runner is stepped a known number of frames. Waking and enabling
// happen at once, Start waits for the beginning of the next frame, and a requested destruction
// waits for the end of a frame. Within a phase, calls follow the order in which the objects were
// made.
class Lifecycle : public ::testing::Test {
protected:
    Calls calls;  // outlives the runner, whose teardown still records
    // A frame of 0.02 s with the default fixed step: one fixed step per frame.
    HeadlessRunner runner{0.02f};

    // Leaves the list empty, so the next expectation covers only what is recorded after this call.
    Calls Take() { return std::exchange(calls, {}); }
};

TEST_F(Lifecycle, AComponentOnAnActiveObjectWakesAtOnceAndStartsBeforeItsFirstStep) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>(calls);
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    runner.Step();
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    runner.Step();
    EXPECT_EQ(Take(), (Calls{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, AnInactiveObjectWakesOnlyWhenActivatedAndAParentGatesItsChildren) {
    GameObject* parent = GameObject::Create("parent");
    // Done before the child gets its component, so adding the recorder wakes nothing and the frame
    // below has nothing to start.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>(calls);
    runner.Step();
    EXPECT_TRUE(Take().empty());
    // The child's own flag stays true and only the answer that includes its parent is false. That
    // is why activating the parent is enough to wake it.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"child.Awake", "child.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"child.OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"child.OnEnable"}));  // Awake only once
}

TEST_F(Lifecycle, DisablingAComponentKeepsItAwakeAndDelaysStartUntilEnabled) {
    GameObject* a = GameObject::Create("a");
    Recorder* r = a->AddComponent<Recorder>(calls);
    r->SetEnabled(false);
    runner.Step();
    // The frame added nothing to this list: a disabled component is neither started nor updated,
    // though its Awake has already run.
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    r->SetEnabled(true);
    runner.Step();
    EXPECT_EQ(Take(),
              (Calls{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, AnObjectMadeDuringUpdateWakesAtOnceAndStartsNextFrame) {
    GameObject* spawner = GameObject::Create("spawner");
    auto* r = spawner->AddComponent<Recorder>(calls);
    runner.Step();
    r->onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        GameObject::Create("made")->AddComponent<Recorder>(calls);
    };
    Take();
    runner.Step();
    // The new object wakes inside spawner's Update, but it has not been started, so even the
    // LateUpdate of this same frame passes it by.
    EXPECT_EQ(Take(), (Calls{"spawner.FixedUpdate", "spawner.Update", "made.Awake", "made.OnEnable",
                             "spawner.LateUpdate"}));
    runner.Step();
    // Start comes before the first fixed step, and each phase goes through both objects before the
    // next phase begins.
    EXPECT_EQ(Take(),
              (Calls{"made.Start", "spawner.FixedUpdate", "made.FixedUpdate", "spawner.Update",
                     "made.Update", "spawner.LateUpdate", "made.LateUpdate"}));
}

TEST_F(Lifecycle, AnObjectActivatedDuringUpdateWakesAtOnceAndStartsNextFrame) {
    // Made first but activated last. In the second frame it still runs ahead of switcher, since
    // the order follows creation and not activation.
    GameObject* later = GameObject::Create("later");
    later->SetActive(false);
    later->AddComponent<Recorder>(calls);
    GameObject* switcher = GameObject::Create("switcher");
    switcher->AddComponent<Recorder>(calls)->onUpdate = [later](Recorder& self) {
        self.onUpdate = nullptr;
        later->SetActive(true);
    };
    runner.Step();
    EXPECT_EQ(Take(), (Calls{"switcher.Awake", "switcher.OnEnable", "switcher.Start",
                             "switcher.FixedUpdate", "switcher.Update", "later.Awake",
                             "later.OnEnable", "switcher.LateUpdate"}));
    runner.Step();
    EXPECT_EQ(Take(),
              (Calls{"later.Start", "later.FixedUpdate", "switcher.FixedUpdate", "later.Update",
                     "switcher.Update", "later.LateUpdate", "switcher.LateUpdate"}));
}

TEST_F(Lifecycle, AThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    // Made before the good object, so the exception is thrown before that object's turn in the
    // same Update phase.
    GameObject* bad = GameObject::Create("bad");
    bad->AddComponent<Recorder>(calls)->onUpdate = [](Recorder&) {
        throw std::runtime_error("boom");
    };
    GameObject::Create("good")->AddComponent<Recorder>(calls);
    runner.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update of 'bad' failed: boom"));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "good.Update"), calls.end());
}

TEST_F(Lifecycle, DestructionDuringUpdateWaitsForTheEndOfTheFrameAndHandlesThenReportIt) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->AddComponent<Recorder>(calls);
    b->AddComponent<Recorder>(calls);
    GameObject* bChild = GameObject::Create("bChild", b);
    bChild->AddComponent<Recorder>(calls);
    runner.Step();
    engine::Handle<GameObject> bHandle(b);
    engine::Handle<GameObject> childHandle(bChild);
    // The update of a comes before that of b, so the request arrives in time to spare b and its
    // child this frame's Update. Their FixedUpdate has already run by then.
    a->GetComponent<Recorder>()->onUpdate = [&](Recorder&) { b->Destroy(); };
    Take();
    runner.Step();
    // b is out of the loop at once, still reachable until the frame ends, then gone with its child.
    EXPECT_EQ(Take(), (Calls{"a.FixedUpdate", "b.FixedUpdate", "bChild.FixedUpdate", "a.Update",
                             "a.LateUpdate", "b.OnDisable", "bChild.OnDisable", "b.OnDestroy",
                             "bChild.OnDestroy"}));
    EXPECT_FALSE(bHandle);
    EXPECT_FALSE(childHandle);
    // Of the three recorders only the one on a is left.
    EXPECT_EQ(engine::Objects::FindObjectsOfType<Recorder>().size(), 1u);
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesItsObjectAndSiblings) {
    GameObject* a = GameObject::Create("a");
    // Both recorders sit on one object, so each gets a label of its own to tell them apart in the
    // list.
    Recorder* first = a->AddComponent<Recorder>(calls, "first");
    a->AddComponent<Recorder>(calls, "second");
    runner.Step();
    engine::Handle<Recorder> h(first);
    // Requested between frames, yet carried out at the end of the next one: second goes through
    // its whole frame before first is disabled and destroyed.
    engine::Objects::Destroy(first);
    Take();
    runner.Step();
    EXPECT_EQ(Take(), (Calls{"second.FixedUpdate", "second.Update", "second.LateUpdate",
                             "first.OnDisable", "first.OnDestroy"}));
    EXPECT_FALSE(h);
    // GetComponent now finds second, which the request for first must not have marked.
    EXPECT_EQ(a->GetComponent<Recorder>()->IsDestroyRequested(), false);
}

TEST_F(Lifecycle, AnObjectThatNeverWokeIsFreedWithoutCalls) {
    GameObject* a = GameObject::Create("a");
    a->SetActive(false);
    a->AddComponent<Recorder>(calls);
    a->Destroy();
    // Without an Awake there is no OnDisable or OnDestroy either, so the later calls never come
    // without the earlier ones.
    runner.Step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(Lifecycle, FixedStepsFollowGameTimeNotFrames) {
    runner.SetFrameSeconds(0.05f);  // 2.5 fixed steps of 0.02 per frame
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>(calls);
    int fixed = 0;
    for (int frame = 0; frame < 4; ++frame) {
        // Empties the list before each frame, or the fixed steps of earlier frames would be
        // counted again.
        Take();
        runner.Step();
        for (const auto& c : calls) fixed += c == "a.FixedUpdate";
    }
    // The half step left over in one frame is carried into a later one, so two frames of 0.05 s
    // give 5 steps. Dropping it would give 2 per frame and 8 in all.
    EXPECT_EQ(fixed, 10);  // 0.2 s of game time
}

}  // namespace
