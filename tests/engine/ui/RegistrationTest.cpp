// Cameras, renderers, canvases and pointer routers leave the engine's lists however they are freed.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/objects/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::ui::PointerRouter;

// One kind of component the frame loop walks: how to add one, and how many of its list the
// engine holds (which must be only the living).
struct Kind {
    const char* name;
    std::function<void(GameObject&)> add;
    std::function<std::size_t()> listed;
    std::size_t survivorsListed;  // the test's own survivor camera and router
};

const Kind kKinds[] = {
    {"Camera", [](GameObject& o) { o.AddComponent<Camera>(); }, [] { return Camera::All().size(); },
     1},
    {"Renderer", [](GameObject& o) { o.AddComponent<engine::SpriteRenderer>(); },
     [] { return engine::Renderer::All().size(); }, 0},
    {"Canvas", [](GameObject& o) { o.AddComponent<engine::ui::Canvas>(); },
     [] { return engine::ui::Canvas::All().size(); }, 0},
    // Only a router the engine does not list is made anew when asked for.
    {"PointerRouter", [](GameObject& o) { o.AddComponent<PointerRouter>(); },
     [] {
         PointerRouter::EnsureExists();
         return engine::Objects::FindObjectsOfType<PointerRouter>().size();
     },
     1},
};

// Makes another object like its own as it goes, without end: the unload gives up after a bound
// and frees the rest without their OnDestroy.
class Endless final : public engine::Component {
public:
    explicit Endless(std::function<void(GameObject&)> addKind) : addKind_(std::move(addKind)) {}

    static void Make(const std::function<void(GameObject&)>& addKind) {
        GameObject* object = GameObject::Create("again");
        addKind(*object);
        object->AddComponent<Endless>(addKind);
    }

protected:
    void OnDestroy() override { Make(addKind_); }

private:
    std::function<void(GameObject&)> addKind_;
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

enum class Freed { BySceneSwitch, ByEngineTeardown };

class FreedWithoutOnDestroy : public ::testing::TestWithParam<std::tuple<Kind, Freed>> {};

TEST_P(FreedWithoutOnDestroy, LeavesNothingTheLoopWalks) {
    const auto& [kind, freed] = GetParam();
    LogCapture log;
    {
        engine::HeadlessRunner runner;
        engine::SceneManager::Get().Register("Next", [](engine::Scene&) {});
        // What walks the lists every frame: a camera over the screen and a pointer router.
        GameObject* view = GameObject::Create("view");
        view->SurviveSceneLoads();
        view->AddComponent<Camera>();
        view->AddComponent<PointerRouter>();
        Endless::Make(kind.add);
        runner.Step();
        if (freed == Freed::BySceneSwitch) {
            engine::SceneManager::Get().LoadScene("Next");
            runner.Step();
            ASSERT_TRUE(log.ContainsPrefix(
                LogLevel::Error, "Objects kept making objects while their scene was unloaded"));
            ASSERT_EQ(GameObject::Find("again"), nullptr);
            runner.Tap({10, 10});  // routes the press past every camera and canvas
            runner.Step(2);        // renders every camera and renderer
            EXPECT_EQ(kind.listed(), kind.survivorsListed);
        }
    }  // else the runner goes while the chain still runs
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error,
                                   "Objects kept making objects while their scene was unloaded"));
}

INSTANTIATE_TEST_SUITE_P(EveryListedKind, FreedWithoutOnDestroy,
                         ::testing::Combine(::testing::ValuesIn(kKinds),
                                            ::testing::Values(Freed::BySceneSwitch,
                                                              Freed::ByEngineTeardown)),
                         [](const ::testing::TestParamInfo<std::tuple<Kind, Freed>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Freed::BySceneSwitch
                                         ? "BySceneSwitch"
                                         : "ByEngineTeardown");
                         });

}  // namespace
