// The single scene instance: found, created on demand, refused after destruction, and the duplicate
// error.
#include <gtest/gtest.h>

#include "core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "util/Init.h"
#include "util/SingletonComponent.h"

using engine::GameObject;

// At file scope: its name shows in the object's name and the warning.
class Jukebox final : public SingletonComponent<Jukebox> {};

namespace {

// The adjacent literals join into one string. One test expects this text and another expects its
// absence; the first guards the second, which would pass on any wording that no longer matched.
const char kGoneWarning[] =
    "[SingletonComponent] Instance 'Jukebox' already destroyed on application quit. Won't create "
    "again - "
    "returning null.";

// Instance() is static, so the tests share its state, while each test gets a new fixture with its
// own runner. They rely on nothing carrying over from one engine to the next.
class Singletons : public ::testing::Test {
protected:
    engine::HeadlessRunner runner;
    LogCapture log;
};

TEST_F(Singletons, WithNoneInTheSceneOneIsCreatedOnceAndSurvivesSceneLoads) {
    Jukebox* first = Jukebox::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "(singleton) Jukebox");
    // Survival is checked by where the object lives; no scene is loaded here.
    EXPECT_EQ(first->GetGameObject().GetScene(), &engine::SceneManager::Get().SurvivorScene());
    EXPECT_EQ(Jukebox::Instance(), first);
    EXPECT_EQ(engine::Objects::FindObjectsOfType<Jukebox>().size(), 1u);
}

TEST_F(Singletons, OneAlreadyInTheSceneIsFound) {
    // Placed before the first Instance() call, so the call has something to find and need not
    // create one.
    Jukebox* placed = GameObject::Create("placed")->AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), placed);
}

TEST_F(Singletons, AfterDestructionItWarnsAndReturnsNothingEvenWithANewOneInTheScene) {
    Jukebox::Instance()->GetGameObject().Destroy();
    // The step lets the requested destruction finish before Instance() is called again.
    runner.Step();
    // With a usable component in the scene, a null result shows that the refusal wins over finding
    // one.
    GameObject::Create("late")->AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, kGoneWarning));
}

TEST_F(Singletons, TwoInTheSceneLogTheErrorAndOneIsUsedWithoutMakingAThird) {
    Jukebox* a = GameObject::Create("a")->AddComponent<Jukebox>();
    Jukebox* b = GameObject::Create("b")->AddComponent<Jukebox>();
    Jukebox* got = Jukebox::Instance();
    // Which of the two is returned is left open.
    EXPECT_TRUE(got == a || got == b);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "[SingletonComponent] Something went really wrong  - there should never be more than 1 "
        "singleton! Reopening the scene might fix it."));
    // Still two: the duplicate is not removed, and no replacement is made.
    EXPECT_EQ(engine::Objects::FindObjectsOfType<Jukebox>().size(), 2u);
}

TEST_F(Singletons, AnInactiveOneIsNotFound) {
    GameObject* off = GameObject::Create("off");
    // Switched off before the component is added, so the component is on an inactive object from
    // the start.
    off->SetActive(false);
    Jukebox* hidden = off->AddComponent<Jukebox>();
    Jukebox* got = Jukebox::Instance();
    EXPECT_NE(got, hidden);
    // The generated name shows that a new object was made instead.
    EXPECT_EQ(got->GetGameObject().Name(), "(singleton) Jukebox");
}

TEST(SingletonsInEnginesInARow, TheNextEngineHasNeitherTheInstanceNorTheQuitFlagNorTheInitActions) {
    // Declared outside the block so that it spans both engines and the absence check below covers
    // the whole run.
    LogCapture log;
    {
        engine::HeadlessRunner first;
        ASSERT_NE(Jukebox::Instance(), nullptr);
        vesk::Init::RegisterInitAction([](GameObject&) {});
        vesk::Init::SceneInit();
    }  // the instance is destroyed with its engine: that engine's Instance() would now refuse
    // Built only after the block has ended, so the two engines do not overlap.
    engine::HeadlessRunner second;
    EXPECT_EQ(engine::Objects::FindObjectsOfType<Jukebox>().size(), 0u);
    Jukebox* fresh = Jukebox::Instance();
    ASSERT_NE(fresh, nullptr) << "the first engine's quit does not reach the second";
    EXPECT_EQ(fresh->GetGameObject().Name(), "(singleton) Jukebox");
    EXPECT_FALSE(log.Contains(LogLevel::Warning, kGoneWarning));
    EXPECT_FALSE(vesk::Init::OnInstantiate()) << "no start-up actions carried over";
}

}  // namespace
