// Scene objects: hierarchy and active flags, the transform chain, finding components and objects.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/Objects.h"
#include "tests/engine/CallRecorder.h"

using engine::GameObject;
using engine::Objects;
using engine::Quaternion;
using engine::Vector3;
using enginetest::Calls;
using enginetest::Recorder;

namespace {

// Has no behaviour; it gives the searches a type that is present only where a test adds it.
class Marker final : public engine::Component {};

// Rotations go through float trigonometry, so vectors are compared per axis with a tolerance and
// not for equality.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

class GameObjects : public ::testing::Test {
protected:
    Calls calls;
    engine::HeadlessRunner runner;
};

TEST_F(GameObjects, WorldTransformsComposeThroughTheParentChain) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("child", parent);
    child->SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), turns by 90
    // degrees to (0, 2, 0) and shifts by the parent's 10 to (10, 2, 0).
    ExpectNear(child->Position(), {10, 2, 0});
    ExpectNear(child->LossyScale(), {2, 2, 1});
    ExpectNear(child->Rotation().EulerAngles(), {0, 0, 90});

    child->SetPosition({10, 4, 0});
    // Setting a world position runs the chain backwards: less the parent's position it is (0, 4,
    // 0), turned back (4, 0, 0), and halved (2, 0, 0).
    ExpectNear(child->LocalPosition(), {2, 0, 0});
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3, -1, 0})), {3, -1, 0});
}

TEST_F(GameObjects, EulerAnglesRoundTrip) {
    for (const Vector3 e :
         {Vector3{0, 0, 0}, Vector3{0, 0, 270}, Vector3{30, 45, 60}, Vector3{10, 200, 350}}) {
        const Vector3 back = Quaternion::Euler(e).EulerAngles();
        const Quaternion a = Quaternion::Euler(e), b = Quaternion::Euler(back);
        // The same rotation (Euler triples are not unique): compare what they do to a point.
        ExpectNear(a * Vector3{1, 2, 3}, b * Vector3{1, 2, 3});
    }
}

TEST_F(GameObjects, ReparentingKeepsTheWorldPlacementAndFollowsTheNewParentsActivity) {
    GameObject* a = GameObject::Create("a");
    a->SetLocalPosition({5, 5, 0});
    GameObject* b = GameObject::Create("b");
    b->SetActive(false);
    GameObject* c = GameObject::Create("c", a);
    c->SetLocalPosition({1, 0, 0});
    c->AddComponent<Recorder>(calls);
    // Drops the calls made when the component was added, so only what the change of parent causes
    // is left.
    calls.clear();
    c->SetParent(b);
    // The world position is 5 + 1 = 6 across and 5 up, as it was under a; the local position has
    // to change to keep it there. The new parent is inactive, so the component is disabled by the
    // move alone.
    ExpectNear(c->Position(), {6, 5, 0});
    EXPECT_EQ(calls, (Calls{"c.OnDisable"}));
    EXPECT_EQ(b->ChildCount(), 1u);
    EXPECT_EQ(a->ChildCount(), 0u);
    c->SetParent(c);  // refused
    EXPECT_EQ(c->Parent(), b);
    c->SetParent(nullptr);
    EXPECT_EQ(c->Parent(), nullptr);
    // Without a parent the object becomes a root of the active scene and is added after the
    // existing roots.
    EXPECT_EQ(engine::Engine::Current().GetScenes().ActiveScene().RootObjects().back(), c);
}

TEST_F(GameObjects, ComponentSearchesHonourInactiveChildrenOnlyWhenAsked) {
    GameObject* root = GameObject::Create("root");
    GameObject* on = GameObject::Create("on", root);
    GameObject* off = GameObject::Create("off", root);
    GameObject* deep = GameObject::Create("deep", off);
    // Only off has its own flag cleared. deep is inactive through its parent, and the searches
    // below must treat it as inactive as well.
    off->SetActive(false);
    Marker* onMarker = on->AddComponent<Marker>();
    Marker* deepMarker = deep->AddComponent<Marker>();

    // GetComponent looks at the object itself and not at its children.
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), onMarker);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{onMarker}));
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true),
              (std::vector<Marker*>{onMarker, deepMarker}));
    // The upward search begins with the component's own object, and here it succeeds although that
    // object is inactive.
    EXPECT_EQ(deepMarker->GetComponentInParent<Marker>(), deepMarker);
    EXPECT_EQ(Objects::FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(Objects::FindObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_EQ(GameObject::Find("deep"), nullptr);
    EXPECT_EQ(GameObject::Find("on"), on);
    // Counts inactive objects too: root, on, off and deep.
    EXPECT_EQ(Objects::AllObjects().size(), 4u);
}

TEST_F(GameObjects, TemplatesAreCopiedByRunningTheirBuilderAgain) {
    int builds = 0;
    // The builder runs at once for the template and again for each copy. It is kept for later, so
    // whatever it captures by reference must live as long as copies can be made.
    GameObject* tube = Objects::CreateTemplate("tube", [&](GameObject& o) {
        ++builds;
        o.AddComponent<Recorder>(calls, "copy" + std::to_string(builds));
        GameObject::Create("slot", &o)->AddComponent<Marker>();
    });
    // Set after the builder has run, so building again can't reproduce it. The copy shows the same
    // scale further down, which means the template's scale is carried over separately.
    tube->SetLocalScale({2, 2, 2});
    EXPECT_FALSE(tube->ActiveSelf());
    EXPECT_TRUE(calls.empty());  // an inactive template never wakes

    // Wakes the template itself, and those calls are then cleared. With the template active, its
    // copy wakes as well and leaves its own calls in the list.
    tube->SetActive(true);
    calls.clear();
    GameObject* copy = Objects::Instantiate(*tube, {1, 2, 0}, Quaternion::Identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "tube(Clone)");
    // One run for the template and one for the copy, which is why the copy's recorder is tagged
    // copy2.
    EXPECT_EQ(builds, 2);
    ExpectNear(copy->Position(), {1, 2, 0});
    ExpectNear(copy->LocalScale(), {2, 2, 2});
    EXPECT_EQ(calls, (Calls{"copy2.Awake", "copy2.OnEnable"}));  // woke once complete and placed
    EXPECT_NE(copy->GetComponentInChildren<Marker>(), nullptr);

    GameObject* holder = GameObject::Create("holder");
    GameObject* child =
        Objects::Instantiate(*copy, holder);  // a copy of a copy has the builder too
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Parent(), holder);
}

TEST_F(GameObjects, AnObjectWithoutABuilderIsNotCopied) {
    LogCapture log;
    GameObject* plain = GameObject::Create("plain");
    // A failed copy gives null and an error in the log, not an exception, so callers have to check
    // the result.
    EXPECT_EQ(Objects::Instantiate(*plain, nullptr), nullptr);
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "Cannot copy 'plain'"));
}

}  // namespace
