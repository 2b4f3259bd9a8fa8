// Trigger overlaps: shapes against each other, and contacts that end by movement or deactivation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/BoxCollider.h"
#include "engine/objects/Physics.h"
#include "engine/objects/SphereCollider.h"

using engine::BoxCollider;
using engine::GameObject;
using engine::SphereCollider;
using engine::Vector3;

namespace {

// Colliders are placed on objects and tested in two ways: by asking Physics::Overlap directly, and
// by stepping frames and reading what a Listener on the same object was told. A contact is
// reported as enter in the first fixed step that finds it and as stay in later ones. It ends with
// an exit when a collider is deactivated, but without a word when the collider is freed.
class Listener final : public engine::Component {
public:
    std::vector<std::string> heard;
    void OnTriggerEnter(engine::Collider& c) override { heard.push_back("enter:" + c.Name()); }
    void OnTriggerStay(engine::Collider& c) override { heard.push_back("stay:" + c.Name()); }
    void OnTriggerExit(engine::Collider& c) override { heard.push_back("exit:" + c.Name()); }
};

class Triggers : public ::testing::Test {
protected:
    engine::HeadlessRunner runner{0.02f};  // one fixed step per frame
};

TEST_F(Triggers, ShapesOverlapByTheirWorldExtents) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* box = a->AddComponent<BoxCollider>();
    box->SetSize({2, 2, 2});
    auto* sphere = b->AddComponent<SphereCollider>();
    sphere->SetRadius(1);
    struct Case {
        Vector3 at;
        bool overlaps;
    };
    // The box reaches 1 from its centre and the sphere has radius 1. At x = 1.9 the centre is 0.9
    // from the face, at 2.1 it is 1.1. At (1.8, 1.8) the nearest point is the corner, about 1.13
    // away, so there is no overlap even though both axes alone would allow it; at (1.5, 1.5) it is
    // about 0.71.
    for (const Case& c : {Case{{1.9f, 0, 0}, true}, Case{{2.1f, 0, 0}, false},
                          Case{{1.8f, 1.8f, 0}, false}, Case{{1.5f, 1.5f, 0}, true}}) {
        b->SetLocalPosition(c.at);
        EXPECT_EQ(engine::Physics::Overlap(*box, *sphere), c.overlaps) << c.at.x << "," << c.at.y;
    }
    a->SetLocalScale({3, 1, 1});  // scale widens the box
    // The half width is now 3, leaving 0.9 to the face. Overlap sees the new scale and position
    // without a frame in between.
    b->SetLocalPosition({3.9f, 0, 0});
    EXPECT_TRUE(engine::Physics::Overlap(*box, *sphere));
}

TEST_F(Triggers, BothObjectsHearTheContactAndDeactivationEndsIt) {
    GameObject* zone = GameObject::Create("zone");
    zone->AddComponent<BoxCollider>()->SetTrigger(true);
    auto* zoneEars = zone->AddComponent<Listener>();
    GameObject* ball = GameObject::Create("ball");
    // Not set as a trigger: one trigger in the pair is enough for both sides to be told.
    ball->AddComponent<SphereCollider>();
    auto* ballEars = ball->AddComponent<Listener>();
    runner.Step(2);
    ball->SetActive(false);
    runner.Step();
    EXPECT_EQ(zoneEars->heard, (std::vector<std::string>{"enter:ball", "stay:ball", "exit:ball"}));
    EXPECT_EQ(ballEars->heard,
              (std::vector<std::string>{"enter:zone", "stay:zone"}));  // inactive: not told
}

TEST_F(Triggers, AFreedColliderEndsItsContactsSilently) {
    GameObject* zone = GameObject::Create("zone");
    zone->AddComponent<BoxCollider>()->SetTrigger(true);
    auto* ears = zone->AddComponent<Listener>();
    GameObject* ball = GameObject::Create("ball");
    ball->AddComponent<SphereCollider>();
    runner.Step();
    ball->Destroy();
    // The first of these frames still reports a stay, because the ball is freed only at its end.
    // The second finds the collider gone and sends no exit.
    runner.Step(2);
    EXPECT_EQ(ears->heard, (std::vector<std::string>{"enter:ball", "stay:ball"}));
}

}  // namespace
