// Scene builders and loads: replacing the active scene, survivors, deferred and background loads.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/Objects.h"
#include "tests/engine/CallRecorder.h"

using engine::GameObject;
using enginetest::Calls;
using enginetest::Recorder;

namespace {

// Notes at Awake whether the scene's last root already exists: objects wake after the whole build.
class SeesWholeScene final : public engine::Component {
public:
    // Keeps a reference to the caller's flag, so the answer can still be read after the component
    // is gone.
    explicit SeesWholeScene(bool& sawLast) : sawLast_(sawLast) {}
    // "first" is created before "last", so this finds "last" only if waking waits until the
    // builder has returned. Waking on AddComponent would leave the flag false.
    void Awake() override { sawLast_ = GameObject::Find("last") != nullptr; }

private:
    bool& sawLast_;
};

class FailsToWake final : public engine::Component {
public:
    void Awake() override { throw std::runtime_error("no sprite"); }
};

class Scenes : public ::testing::Test {
protected:
    Scenes() {
        // The builder is stored under its name and runs when a load asks for it, so the objects
        // appear then and not at registration.
        scenes.Register("Main", [this](engine::Scene&) {
            GameObject::Create("first")->AddComponent<SeesWholeScene>(sawLast);
            GameObject::Create("last")->AddComponent<Recorder>(calls);
        });
    }

    // Declared before the runner and so destroyed after it: recorders that report during teardown
    // still have a list to write to.
    Calls calls;
    bool sawLast = false;
    engine::HeadlessRunner runner{0.02f};
    engine::SceneManager& scenes = engine::SceneManager::Get();
};

TEST_F(Scenes, ALoadReplacesTheActiveSceneAndKeepsTheSurvivors) {
    GameObject::Create("old")->AddComponent<Recorder>(calls);
    GameObject* kept = GameObject::Create("kept");
    kept->AddComponent<Recorder>(calls);
    kept->SurviveSceneLoads();
    // Drops the Awake and OnEnable calls that adding the two recorders produced, leaving just what
    // the load causes.
    calls.clear();
    ASSERT_TRUE(scenes.LoadScene("Main"));  // outside a frame: at once
    // "kept" adds nothing here, as it is neither disabled nor woken again. "first" has no
    // Recorder, so its waking shows in sawLast instead.
    EXPECT_EQ(calls, (Calls{"old.OnDisable", "old.OnDestroy", "last.Awake", "last.OnEnable"}));
    EXPECT_TRUE(sawLast);
    EXPECT_EQ(scenes.ActiveScene().Name(), "Main");
    // The survivor can still be found by name but is not counted among the new scene's roots,
    // which are the two the builder made.
    ASSERT_EQ(scenes.ActiveScene().RootCount(), 2u);
    EXPECT_EQ(scenes.ActiveScene().RootObjects()[0]->Name(), "first");
    EXPECT_NE(GameObject::Find("kept"), nullptr);
}

TEST_F(Scenes, ALoadAskedForDuringAFrameHappensAtItsEnd) {
    GameObject* old = GameObject::Create("old");
    auto* r = old->AddComponent<Recorder>(calls);
    r->onUpdate = [this](Recorder& self) {
        self.onUpdate = nullptr;
        scenes.LoadScene("Main");
    };
    calls.clear();
    runner.Step();
    // The old object finishes its frame, LateUpdate included, before it is removed. The new object
    // wakes in the same frame but gets no Start or Update until a later one.
    EXPECT_EQ(calls, (Calls{"old.Start", "old.FixedUpdate", "old.Update", "old.LateUpdate",
                            "old.OnDisable", "old.OnDestroy", "last.Awake", "last.OnEnable"}));
}

TEST_F(Scenes, ABackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto load = scenes.LoadSceneAsync("Main");
    // Set before the first step, because a single step would otherwise be free to build and
    // activate the scene.
    load->SetAllowActivation(false);
    EXPECT_EQ(load->Progress(), 0.0f);
    runner.Step();
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(calls.empty());  // built but asleep
    // Objects that are built but not yet activated are hidden from Find, so game code cannot meet
    // a half-loaded scene by name.
    EXPECT_EQ(GameObject::Find("last"), nullptr);
    // Further frames neither finish the load nor move it on: only the permission does.
    runner.Step(3);
    EXPECT_FALSE(load->IsDone());
    load->SetAllowActivation(true);
    runner.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(calls, (Calls{"last.Awake", "last.OnEnable"}));
}

TEST_F(Scenes, ABuilderThatThrowsLeavesTheCurrentSceneInPlace) {
    LogCapture log;
    scenes.Register("Broken", [](engine::Scene&) {
        // Created before the throw, so the failed load has to take it away again; the last Find
        // for "half" checks that.
        GameObject::Create("half");
        throw std::runtime_error("missing sprite");
    });
    GameObject::Create("old");
    auto load = scenes.LoadSceneAsync("Broken");
    runner.Step();
    // A failed load also counts as done, so code that waits on IsDone ends, and must ask Failed to
    // tell the outcomes apart.
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Failed());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Broken' failed to build: missing sprite"));
    EXPECT_NE(GameObject::Find("old"), nullptr);
    EXPECT_EQ(GameObject::Find("half"), nullptr);
    EXPECT_FALSE(scenes.LoadScene("Nowhere"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nowhere' is not registered"));
}

TEST_F(Scenes, AnAwakeThatThrowsDuringALoadIsLoggedWhileFromGameCodeItReachesTheCaller) {
    LogCapture log;
    scenes.Register("Shaky", [this](engine::Scene&) {
        GameObject::Create("shaky")->AddComponent<FailsToWake>();
        GameObject::Create("last")->AddComponent<Recorder>(calls);
    });
    scenes.LoadScene("Shaky");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Awake of 'shaky' failed: no sprite"));
    // One failing Awake does not stop the load: the object created after it still wakes.
    EXPECT_EQ(calls, (Calls{"last.Awake", "last.OnEnable"}));
    // Outside a load AddComponent wakes the component at once, so the exception passes straight
    // through it to the caller.
    EXPECT_THROW(GameObject::Create("direct")->AddComponent<FailsToWake>(), std::runtime_error);
}

}  // namespace
