// Scene start-up actions: roots of the scene (inactive ones too), copies made through Init,
// failures.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/Objects.h"
#include "util/Init.h"

using engine::GameObject;
using vesk::Init;

namespace {

// Registers actions that note which objects they were given, then compares the notes with the
// expected order. SceneInit runs the registered actions on the roots of the scene and also hooks
// them up for later copies, so it has to come before Init::Instantiate for a copy to receive them.
// Several tests clear the notes in between, so that only what the copy caused is compared.
class Inits : public ::testing::Test {
protected:
    engine::HeadlessRunner runner;  // a fresh engine: no actions yet
    std::vector<std::string> seen;
};

TEST_F(Inits, ActionsRunInOrderOnEveryRootActiveOrNotButNotOnChildren) {
    GameObject* a = GameObject::Create("a");
    GameObject::Create("a.child", a);
    GameObject::Create("b")->SetActive(false);
    Init::RegisterInitAction([this](GameObject& o) { seen.push_back("1:" + o.Name()); });
    Init::RegisterInitAction([this](GameObject& o) { seen.push_back("2:" + o.Name()); });
    Init::SceneInit();
    // The outer order is that of the actions and the inner one that of the roots: action 1
    // finishes with a and b before action 2 begins.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:a", "1:b", "2:a", "2:b"}));
}

TEST_F(Inits, CopiesMadeThroughInitGetEveryActionAndPlainCopiesNone) {
    GameObject* tmpl = engine::Objects::CreateTemplate("ball", [](GameObject&) {});
    Init::RegisterInitAction([this](GameObject& o) { seen.push_back("1:" + o.Name()); });
    Init::RegisterInitAction([this](GameObject& o) { seen.push_back("2:" + o.Name()); });
    Init::SceneInit();
    seen.clear();
    ASSERT_NE(Init::Instantiate(*tmpl, {0, 0, 0}, engine::Quaternion::Identity()), nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"1:ball(Clone)", "2:ball(Clone)"}));
    seen.clear();
    // A copy made directly through the engine bypasses Init, so no action may see it.
    engine::Objects::Instantiate(*tmpl, nullptr);
    EXPECT_TRUE(seen.empty());
}

TEST_F(Inits, WithNoActionOnInstantiateStaysNothingAndInstantiateOnlyCopies) {
    GameObject* tmpl = engine::Objects::CreateTemplate("ball", [](GameObject&) {});
    Init::SceneInit();
    // With nothing registered the callback stays empty, and Instantiate must cope with that.
    EXPECT_FALSE(Init::OnInstantiate());
    GameObject* holder = GameObject::Create("holder");
    GameObject* copy = Init::Instantiate(*tmpl, holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), holder);
}

TEST_F(Inits, AThrowingActionEndsSceneInitAndTheLaterOnesAreLeftOut) {
    GameObject* tmpl = engine::Objects::CreateTemplate("ball", [](GameObject&) {});
    Init::RegisterInitAction([this](GameObject& o) { seen.push_back("1:" + o.Name()); });
    Init::RegisterInitAction([](GameObject&) { throw std::runtime_error("bad action"); });
    Init::RegisterInitAction([this](GameObject& o) { seen.push_back("3:" + o.Name()); });
    EXPECT_THROW(Init::SceneInit(), std::runtime_error);
    seen.clear();
    Init::Instantiate(*tmpl, nullptr);
    // Only the action before the failing one was hooked up for copies. Had the failing one been
    // hooked up as well, Instantiate would have thrown above.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:ball(Clone)"}));
}

TEST_F(Inits, ACopyThatCannotBeMadeCallsNoAction) {
    Init::RegisterInitAction([this](GameObject& o) { seen.push_back(o.Name()); });
    Init::SceneInit();
    seen.clear();
    GameObject* plain = GameObject::Create("plain");
    // An ordinary scene object is not a template, so the copy comes back null and there is nothing
    // to pass to an action.
    EXPECT_EQ(Init::Instantiate(*plain, nullptr), nullptr);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
