// Trigger contacts forwarded by the name of the object that feels them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/BoxCollider.h"
#include "engine/objects/Objects.h"
#include "engine/objects/SphereCollider.h"
#include "util/TriggerForward.h"

using engine::GameObject;

namespace {

// Offers OnFeetEnter, OnFeetStay and OnFeetExit, as a character would.
class Character final : public engine::Component, public vesk::ITriggerHandlers {
public:
    // One entry per call, as handler name, colon and collider name, for example
    // "OnFeetEnter:ground".
    std::vector<std::string> heard;

    // An empty Handler means that the name is not offered. The lambda holds its own copy of the
    // name, because the characters behind a string_view may be gone by the time a contact calls
    // it.
    Handler TriggerHandler(std::string_view name) override {
        if (name != "OnFeetEnter" && name != "OnFeetStay" && name != "OnFeetExit") return {};
        return [this, n = std::string(name)](engine::Collider& other) {
            heard.push_back(n + ":" + other.Name());
        };
    }
};

// The feet are a child of the body and carry the trigger and the forwarder, while the handlers sit
// on the body. A contact felt by "Feet" is therefore heard by Character under names built around
// "Feet".
class TriggerForwarding : public ::testing::Test {
protected:
    // Frames of one fixed step each.
    engine::HeadlessRunner runner{0.02f};
    // The body is initialised before the character and the feet because both of them use it.
    GameObject* body = GameObject::Create("body");
    Character* character = body->AddComponent<Character>();
    GameObject* feet = GameObject::Create("Feet", body);
    GameObject* ground = GameObject::Create("ground");

    void SetUp() override {
        feet->SetActive(false);  // fields are set before it wakes, as a scene would
        feet->AddComponent<engine::SphereCollider>()->SetTrigger(true);
        feet->AddComponent<vesk::TriggerForward>(body);
        feet->SetActive(true);
        ground->AddComponent<engine::BoxCollider>()->SetSize({10, 1, 1});
        // Starts the ground away from the feet, so a test decides when contact begins.
        ground->SetLocalPosition({0, 5, 0});
    }
};

TEST_F(TriggerForwarding, EnterStayAndExitReachTheNamedHandlers) {
    runner.Step();
    EXPECT_TRUE(character->heard.empty());
    // The offset of 3 along x keeps the box over the feet, since even half its width of 10 is more
    // than that.
    ground->SetLocalPosition({3, 0.5f, 0});
    runner.Step(2);
    ground->SetLocalPosition({0, 5, 0});
    runner.Step(2);
    // Two steps in contact give one Enter and one Stay, and two steps apart give one Exit.
    // Comparing the exact list also rules out repeats.
    EXPECT_EQ(character->heard, (std::vector<std::string>{"OnFeetEnter:ground", "OnFeetStay:ground",
                                                          "OnFeetExit:ground"}));
}

TEST_F(TriggerForwarding, ContactsWithOtherTriggersAreForwardedOnlyWhenAsked) {
    ground->GetComponent<engine::BoxCollider>()->SetTrigger(true);
    ground->SetLocalPosition({0, 0, 0});
    runner.Step();
    EXPECT_TRUE(character->heard.empty());

    feet->GetComponent<vesk::TriggerForward>()->detectOtherTriggers = true;
    runner.Step();
    // The overlap began while forwarding was off, so the first call heard is Stay and not Enter.
    EXPECT_EQ(character->heard, (std::vector<std::string>{"OnFeetStay:ground"}));
}

// Records into a list that outlives it, so that a call after its end would show.
class Listener final : public engine::Component, public vesk::ITriggerHandlers {
public:
    // Points to a list owned by the test. It must be set before the first contact, as the handler
    // writes through it.
    std::vector<std::string>* heard = nullptr;

    Handler TriggerHandler(std::string_view name) override {
        // Enter and Exit get no handler, so two steps in contact leave a single entry.
        if (name != "OnFeetStay") return {};
        return [this](engine::Collider&) { heard->push_back("listener"); };
    }
};

TEST(TriggerForwardingToAGoneComponent, StopsOnceTheComponentIsDestroyed) {
    engine::HeadlessRunner runner{0.02f};
    std::vector<std::string> heard;
    GameObject* body = GameObject::Create("body");
    body->AddComponent<Listener>()->heard = &heard;
    GameObject* feet = GameObject::Create("Feet", body);
    feet->SetActive(false);
    feet->AddComponent<engine::SphereCollider>()->SetTrigger(true);
    feet->AddComponent<vesk::TriggerForward>(body);
    feet->SetActive(true);
    GameObject::Create("ground")->AddComponent<engine::BoxCollider>()->SetSize({10, 1, 1});
    runner.Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"listener"}));

    engine::Objects::Destroy(body->GetComponent<Listener>());
    runner.Step();  // the component is freed at the end of this frame
    // Drops anything heard during the step in which the component was still alive, so that only
    // later calls count.
    heard.clear();
    // The ground has not moved, so the overlap goes on and a handler still being forwarded to
    // would be heard.
    runner.Step(3);
    EXPECT_TRUE(heard.empty()) << "the handler of a freed component ran";
}

TEST_F(TriggerForwarding, TwoSolidCollidersMakeNoContact) {
    // The sphere was the only trigger of the pair; without it both colliders are solid.
    feet->GetComponent<engine::SphereCollider>()->SetTrigger(false);
    ground->SetLocalPosition({0, 0, 0});
    runner.Step();
    EXPECT_TRUE(character->heard.empty());
}

}  // namespace
