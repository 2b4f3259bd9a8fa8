// The loading scene: progress text, the log line, held-back activation; and the version label.
#include <gtest/gtest.h>

#include "core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/TextLabel.h"
#include "engine/platform/Services.h"
#include "util/QuillonVersionText.h"
#include "util/SceneLoader.h"

using engine::GameObject;

namespace {

// Runs a loading scene headless and checks what SceneLoader writes to its label, what it logs and
// which scene is active afterwards. BuildLoadingScene puts both components on one object, and the
// tests read back the label pointer that the loader was given. A test that needs the main scene
// registers its builder first; the change of scene then happens while the runner steps. The last
// test leaves the loader out and wakes a version label instead.
class SceneLoading : public ::testing::Test {
protected:
    // Members are built in this order, so the runner exists before the scene manager is fetched,
    // and it is destroyed last.
    engine::HeadlessRunner runner{0.02f};
    LogCapture log;
    engine::SceneManager& scenes = engine::SceneManager::Get();
    engine::TextLabel* label = nullptr;
    SceneLoader* loader = nullptr;

    void BuildLoadingScene() {
        GameObject* canvas = GameObject::Create("loading");
        // The label has to be made first because the loader is constructed with its pointer.
        label = canvas->AddComponent<engine::TextLabel>();
        loader = canvas->AddComponent<SceneLoader>(label);
    }
};

TEST_F(SceneLoading, UpdateTextWritesTheDigitsAndAPercentSign) {
    BuildLoadingScene();
    loader->UpdateText(7);
    EXPECT_EQ(label->Text(), "7%");
}

TEST_F(SceneLoading, TheLoaderShowsTheProgressAndLetsTheMainSceneActivateAtNinetyPercent) {
    bool built = false;
    scenes.Register("MainScene", [&](engine::Scene&) {
        built = true;
        GameObject::Create("board");
    });
    BuildLoadingScene();
    std::vector<std::string> texts;
    // Subscribed before the first step, so the opening "0%" is recorded too.
    label->TextChanged().Add([&](const std::string& t) { texts.push_back(t); });

    runner.Step();  // Start
    EXPECT_EQ(label->Text(), "0%");
    runner.StepUntil([&] { return scenes.ActiveScene().Name() == "MainScene"; }, 100);
    EXPECT_TRUE(built);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Pro :0"));
    // The recorded list is compared, not the label, which belonged to the loading object that is
    // gone by now.
    EXPECT_EQ(texts, (std::vector<std::string>{"0%", "90%", "100%"}));
    EXPECT_NE(GameObject::Find("board"), nullptr);
    EXPECT_EQ(GameObject::Find("loading"), nullptr);  // the loading scene went with its loader
}

TEST_F(SceneLoading, AnUnregisteredMainSceneIsLoggedAndTheLoaderStaysPut) {
    BuildLoadingScene();
    runner.Step(5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'MainScene' is not registered"));
    EXPECT_EQ(label->Text(), "0%");
}

TEST_F(SceneLoading, TheVersionLabelShowsTheBuildVersion) {
    GameObject* o = GameObject::Create("version");
    // Kept inactive until both components are in place; the text is then checked without a runner
    // step.
    o->SetActive(false);
    engine::TextLabel* text = o->AddComponent<engine::TextLabel>();
    o->AddComponent<QuillonVersionText>();
    o->SetActive(true);
    EXPECT_EQ(text->Text(), "V" + engine::Services::App().Version() + " QUILLON 2021");
    EXPECT_FALSE(engine::Services::App().Version().empty());
}

}  // namespace
