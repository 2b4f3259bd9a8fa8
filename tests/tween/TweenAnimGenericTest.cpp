// Typed tweens: start and end values, wait modes, relative passes, targets and the float companion.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "tests/tween/TweenTest.h"
#include "tween/ITweenableComponent.h"
#include "tween/TweenAnimPosition.h"
#include "tween/TweenAnimRotation.h"
#include "tween/TweenAnimScale.h"
#include "tween/TweenAnimTweenable.h"

namespace {

using engine::Vector3;
using vesk::TweenAnimBase;
using State = TweenAnimBase::State;
using WaitMode = TweenAnimBase::WaitMode;

// Drives position, rotation, scale and float tweens through frames of the headless runner and
// compares the result with values worked out by hand. Tweens are mostly configured on an inactive
// object, so activation creates them with their settings and starting property in place; Play then
// begins a run and Frame moves it on by the given seconds. No test sets a length, and the expected
// values rest on a pass lasting one second. Vectors are compared component by component within a
// tolerance.
void ExpectNear(Vector3 got, Vector3 want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// Records what a TweenAnimTweenable hands over.
class RecordingTweenable final : public vesk::ITweenableComponent {
public:
    void InitReferences(engine::GameObject& go) override { target = &go; }
    // Keeps the values in order of arrival, so a test can count the calls as well as read the last
    // one.
    void SetTweenValue(float value) override { values.push_back(value); }

    // Stays null until InitReferences is called, which lets a test tell whether the hand-over took
    // place.
    engine::GameObject* target = nullptr;
    std::vector<float> values;
};

class TypedTween : public TweenTest {
protected:
    // Places the object inside the configure callback, while it is still inactive, so that the
    // tween finds this position as its base on activation. A relative end is worked out from it:
    // {1, 2, 0} with an offset of {5, 0, 0} ends on {6, 2, 0}.
    TweenAnimPosition& PositionAt(Vector3 at,
                                  const std::function<void(TweenAnimPosition&)>& configure) {
        return Make<TweenAnimPosition>([&](TweenAnimPosition& t) {
            t.GetGameObject().SetPosition(at);
            configure(t);
        });
    }
};

TEST_F(TypedTween, RelativeEndsAreOffsetsFromTheBaseAndInvertingSwapsThem) {
    TweenAnimPosition& plain = PositionAt({1, 2, 0}, [](TweenAnimPosition& t) {
        t.to = {5, 0, 0};
        t.relative = true;
    });
    engine::GameObject& go = plain.GetGameObject();
    ExpectNear(go.Position(), {1, 2, 0});
    // No frame runs between these calls: PlayComplete has to reach the end value within the call,
    // and Stop has to restore the base in the same way.
    plain.PlayComplete();
    ExpectNear(go.Position(), {6, 2, 0});
    plain.Stop();
    ExpectNear(go.Position(), {1, 2, 0});

    TweenAnimPosition& inverted = PositionAt({1, 2, 0}, [](TweenAnimPosition& t) {
        t.to = {5, 0, 0};
        t.relative = true;
        t.invertToFrom = true;
    });
    engine::GameObject& other = inverted.GetGameObject();
    ExpectNear(other.Position(), {6, 2, 0});  // resting on its start
    inverted.Play();
    Frame(0.5f);
    // Inverted, the run goes from 6 to 1, so half way is 6 + (1 - 6) * 0.5 = 3.5.
    ExpectNear(other.Position(), {3.5f, 2, 0});
    Frame(0.5f);
    ExpectNear(other.Position(), {1, 2, 0});
}

TEST_F(TypedTween, InitialWaitingPutsThePropertyOnStartOrEnd) {
    TweenAnimPosition& tween = PositionAt({1, 1, 0}, [](TweenAnimPosition& t) {
        t.to = {3, 5, 0};
    });
    engine::GameObject& go = tween.GetGameObject();
    tween.Play();
    Frame(0.25f);
    // A quarter of the way gives 1 + (3 - 1) * 0.25 = 1.5 and 1 + (5 - 1) * 0.25 = 2, which also
    // pins linear easing as the default.
    ExpectNear(go.Position(), {1.5f, 2, 0});
    tween.StopReverse();
    ExpectNear(go.Position(), {3, 5, 0});
    tween.Stop();
    ExpectNear(go.Position(), {1, 1, 0});
}

TEST_F(TypedTween, UnaffectedWaitingLeavesThePropertyWhereItStands) {
    TweenAnimPosition& tween = PositionAt({0, 0, 0}, [](TweenAnimPosition& t) {
        t.to = {4, 0, 0};
        t.waitMode = WaitMode::Unaffected;
    });
    engine::GameObject& go = tween.GetGameObject();
    tween.Play();
    Frame(0.5f);
    tween.Stop();
    ExpectNear(go.Position(), {2, 0, 0});
    tween.Play();  // a new run starts where the object stands
    Frame(0.5f);
    // The absolute end 4 still holds, so the second run gives 2 + (4 - 2) * 0.5 = 3. Starting from
    // the original 0 would give 2 again.
    ExpectNear(go.Position(), {3, 0, 0});
}

TEST_F(TypedTween, UnaffectedRelativePassesEachStartWhereTheLastEnded) {
    TweenAnimPosition& slide = PositionAt({0, 0, 0}, [](TweenAnimPosition& t) {
        t.to = {1, 0, 0};
        t.relative = true;
        t.waitMode = WaitMode::Unaffected;
        t.loops = 3;
    });
    TweenAnimRotation& spin = Make<TweenAnimRotation>([](TweenAnimRotation& t) {
        t.to = {0, 0, 360};
        t.relative = true;
        t.waitMode = WaitMode::Unaffected;
        t.loops = 3;
    });
    slide.Play();
    spin.Play();
    for (int pass = 1; pass <= 3; ++pass) {
        Frame(0.5f);
        // The angle is checked in the middle of a pass because 0 and 360 degrees are the same
        // orientation: the end of a full turn looks like its start, and a blend between the two
        // orientations would not move at all.
        EXPECT_NEAR(spin.GetGameObject().Rotation().EulerAngles().z, 180, 1e-2) << "pass " << pass;
        Frame(0.5f);
        // The position reads 1, 2, 3 after the passes, as each end becomes the next base. With a
        // fixed base it would read 1 every time.
        ExpectNear(slide.GetGameObject().Position(), {static_cast<float>(pass), 0, 0});
    }
    // The value of loops counts passes in all, not repeats after the first, so three seconds
    // finish both tweens.
    EXPECT_EQ(slide.GetState(), State::COMPLETE);
    EXPECT_EQ(spin.GetState(), State::COMPLETE);
}

TEST_F(TypedTween, ScaleEasesTheParentsObjectWhenAskedTo) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    TweenAnimScale& tween = Make<TweenAnimScale>(
        [](TweenAnimScale& t) {
            t.targetParent = true;
            t.to = {2, 3, 1};
            t.easeFunction = Easing::Functions::QuadEaseIn;
        },
        parent);
    tween.Play();
    Frame(0.5f);
    // QuadEaseIn squares the progress, 0.5 to 0.25, hence 1 + (2 - 1) * 0.25 = 1.25 and 1 + (3 -
    // 1) * 0.25 = 1.5.
    ExpectNear(parent->LocalScale(), {1.25f, 1.5f, 1});
    ExpectNear(tween.GetGameObject().LocalScale(), {1, 1, 1});
}

TEST_F(TypedTween, ATweenableHandsEveryValueToItsCompanionIncludingOvershoot) {
    engine::GameObject* target = engine::GameObject::Create("target");
    engine::GameObject* go = engine::GameObject::Create("tween");
    // The object stays inactive until both components and all settings are in place, because the
    // tween looks for its companion when activation creates it.
    go->SetActive(false);
    auto* companion = go->AddComponent<RecordingTweenable>();
    auto* tween = go->AddComponent<vesk::TweenAnimTweenable>();
    tween->autoPlay = false;
    tween->targetObject = target;
    tween->to = 10;
    tween->easeFunction = Easing::Functions::BackEaseIn;
    go->SetActive(true);
    EXPECT_EQ(companion->target, target);

    tween->Play();
    Frame(0.5f);
    Frame(0.5f);
    ASSERT_EQ(companion->values.size(), 3u);  // the resting value at creation, then two frames
    EXPECT_FLOAT_EQ(companion->values[0], 0);
    EXPECT_LT(companion->values[1], 0) << "Back dips below its start";
    EXPECT_FLOAT_EQ(companion->values[2], 10);
}

TEST_F(TypedTween, ACustomCurveReplacesTheEasingEquation) {
    engine::GameObject* go = engine::GameObject::Create("tween");
    go->SetActive(false);
    auto* companion = go->AddComponent<RecordingTweenable>();
    auto* tween = go->AddComponent<vesk::TweenAnimTweenable>();
    tween->autoPlay = false;
    tween->to = 10;
    tween->useCustomFunction = true;
    tween->customFunction = EaseCurve({{0, 0}, {0.5f, 1.5f}, {1, 1}});
    go->SetActive(true);
    tween->Play();
    Frame(0.5f);
    // Half time falls exactly on the middle key, whose value 1.5 gives 10 * 1.5 = 15. The curve
    // may therefore carry the value past its end.
    EXPECT_FLOAT_EQ(companion->values.back(), 15);
}

TEST_F(TypedTween, ATweenableWithoutItsCompanionFailsAtCreationAndNeverRuns) {
    engine::GameObject* go = engine::GameObject::Create("lonely");
    try {
        // The object is active, so the component is created within AddComponent and its error
        // reaches this caller.
        go->AddComponent<vesk::TweenAnimTweenable>();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "ITweenableComponent is missing.");
    }
    // The error does not take the component off the object. It can still be fetched and played,
    // and Play has to leave it waiting.
    auto* tween = go->GetComponent<vesk::TweenAnimTweenable>();
    ASSERT_NE(tween, nullptr);
    tween->Play();
    Frame(0.5f);
    EXPECT_EQ(tween->GetState(), State::WAITING);
}

TEST_F(TypedTween, AnUnsupportedValueTypeFailsAtItsFirstEase) {
    // The int version compiles; the lack of support shows only when Ease is called.
    EXPECT_THROW(vesk::TweenAnimGeneric<int>::Ease(Easing::Functions::Linear, 0, 1, 0.5f),
                 std::logic_error);
    EXPECT_FLOAT_EQ(vesk::TweenAnimGeneric<float>::Ease(Easing::Functions::Linear, 0, 10, 0.5f), 5);
}

}  // namespace
