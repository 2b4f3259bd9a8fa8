// Objects made while others are being destroyed: they go in the same pass or survive, never dangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/SceneManager.h"
#include "tests/engine/CallRecorder.h"

using engine::GameObject;
using enginetest::Calls;
using enginetest::Recorder;

namespace {

// Runs a hook from its OnDisable or OnDestroy.
class Maker final : public engine::Component {
public:
    std::function<void(Maker&)> onDisable;
    std::function<void(Maker&)> onDestroy;

protected:
    void OnDisable() override {
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy(*this);
    }
};

enum class Hook { OnDisable, OnDestroy };
enum class Death { SceneSwitch, Destroy };              // how the maker goes
enum class Place { SceneRoot, MakersChild, Survivor };  // where the new object is put

struct MadeWhileDying {
    const char* name;
    Hook hook;
    Death death;
    Place place;
    bool survives;
};

class ObjectsMadeWhileOthersGo : public ::testing::TestWithParam<MadeWhileDying> {
protected:
    ObjectsMadeWhileOthersGo() {
        engine::SceneManager::Get().Register("Next", [](engine::Scene&) {});
    }

    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    Calls calls;  // outlives the runner, whose teardown still records
    engine::HeadlessRunner runner{0.02f};
};

TEST_P(ObjectsMadeWhileOthersGo, GoInTheSamePassOrSurviveAsTheirSceneSays) {
    const MadeWhileDying& c = GetParam();
    GameObject* makerObject = GameObject::Create("maker");
    auto* maker = makerObject->AddComponent<Maker>();
    auto make = [this, place = c.place](Maker& self) {
        GameObject* made = GameObject::Create(
            "made", place == Place::MakersChild ? &self.GetGameObject() : nullptr);
        if (place == Place::Survivor) made->SurviveSceneLoads();
        made->AddComponent<Recorder>(calls);
    };
    (c.hook == Hook::OnDisable ? maker->onDisable : maker->onDestroy) = make;
    runner.Step();

    if (c.death == Death::SceneSwitch)
        engine::SceneManager::Get().LoadScene("Next");  // outside a frame: at once
    else
        makerObject->Destroy();
    runner.Step(3);  // the loop starts and updates what it holds

    EXPECT_EQ(GameObject::Find("maker"), nullptr);
    EXPECT_EQ(GameObject::Find("made") != nullptr, c.survives);
    EXPECT_EQ(Count("made.Start"), c.survives ? 1 : 0);
    if (!c.survives) {
        // Whatever woke also went through the rest of the life cycle.
        EXPECT_EQ(Count("made.OnEnable"), Count("made.OnDisable"));
        EXPECT_EQ(Count("made.Awake"), Count("made.OnDestroy"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ObjectsMadeWhileOthersGo,
    ::testing::Values(MadeWhileDying{"OnDestroyOfASceneSwitchPutsItInTheSceneGoing",
                                     Hook::OnDestroy, Death::SceneSwitch, Place::SceneRoot, false},
                      MadeWhileDying{"OnDisableOfASceneSwitchPutsItInTheSceneGoing",
                                     Hook::OnDisable, Death::SceneSwitch, Place::SceneRoot, false},
                      MadeWhileDying{"OnDestroyOfASceneSwitchUnderTheDyingObject", Hook::OnDestroy,
                                     Death::SceneSwitch, Place::MakersChild, false},
                      MadeWhileDying{"OnDestroyOfASceneSwitchAsASurvivor", Hook::OnDestroy,
                                     Death::SceneSwitch, Place::Survivor, true},
                      MadeWhileDying{"OnDisableOfADyingObjectUnderIt", Hook::OnDisable,
                                     Death::Destroy, Place::MakersChild, false},
                      MadeWhileDying{"OnDestroyOfADyingObjectUnderIt", Hook::OnDestroy,
                                     Death::Destroy, Place::MakersChild, false},
                      MadeWhileDying{"OnDisableOfADyingObjectInTheSceneThatStays", Hook::OnDisable,
                                     Death::Destroy, Place::SceneRoot, true}),
    [](const ::testing::TestParamInfo<MadeWhileDying>& info) {
        return std::string(info.param.name);
    });

TEST(ObjectsMadeWhileTheEngineEnds, GoWithItThroughTheirWholeLifeCycle) {
    Calls calls;
    {
        engine::HeadlessRunner runner;
        GameObject* keeper = GameObject::Create("keeper");
        keeper->SurviveSceneLoads();
        // A survivor that makes an object of the active scene as it goes, and the reverse.
        keeper->AddComponent<Maker>()->onDestroy = [&calls](Maker&) {
            GameObject::Create("late")->AddComponent<Recorder>(calls);
        };
        GameObject::Create("plain")->AddComponent<Maker>()->onDestroy = [&calls](Maker&) {
            GameObject* kept = GameObject::Create("late survivor");
            kept->SurviveSceneLoads();
            kept->AddComponent<Recorder>(calls);
        };
        runner.Step();
    }
    // The next round takes the active scene first, then the survivors, as every round does.
    EXPECT_EQ(calls, (Calls{"late survivor.Awake", "late survivor.OnEnable", "late.Awake",
                            "late.OnEnable", "late.OnDisable", "late.OnDestroy",
                            "late survivor.OnDisable", "late survivor.OnDestroy"}));
}

// Each one makes the next as it goes: the unload gives up after a bound, with an error, and
// what is left is freed without reaching the loop.
TEST(ObjectsMadeWhileOthersGoForEver, StopAfterABoundWithAnError) {
    LogCapture log;
    engine::HeadlessRunner runner;
    engine::SceneManager::Get().Register("Next", [](engine::Scene&) {});
    std::function<void(Maker&)> makeNext = [&makeNext](Maker&) {
        GameObject::Create("again")->AddComponent<Maker>()->onDestroy = makeNext;
    };
    GameObject::Create("first")->AddComponent<Maker>()->onDestroy = makeNext;
    engine::SceneManager::Get().LoadScene("Next");
    runner.Step(2);
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error,
                                   "Objects kept making objects while their scene was unloaded"));
    EXPECT_EQ(GameObject::Find("again"), nullptr);
}

}  // namespace
