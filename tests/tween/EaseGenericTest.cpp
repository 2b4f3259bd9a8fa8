// Easing arithmetic between values, custom curves, and the refusal of unsupported value types.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tween/EaseCurve.h"
#include "tween/EaseGeneric.h"
#include "tween/EaseGenericOf.h"

namespace {

using vesk::EaseGeneric;
using vesk::EaseGenericOf;
using F = Easing::Functions;

// Exercises the shared EaseGeneric provider with floats, vectors and colours, then EaseCurve
// alone, then the per-type access through EaseGenericOf. Ease takes a start and an end value, not
// a start and a change: QuadEaseIn from 10 to 20 at 0.5 gives 10 + 10 * 0.25 = 12.5. Results may
// leave the range between the two values, and the tests depend on that.
TEST(EaseGeneric, InterpolatesFloatsByTheEasedFactorWithoutClamping) {
    const EaseGeneric& ease = EaseGeneric::P();
    EXPECT_FLOAT_EQ(ease.Ease(F::Linear, 0, 10, 0.5f), 5);
    EXPECT_FLOAT_EQ(ease.Ease(F::QuadEaseIn, 10, 20, 0.5f), 12.5f);
    EXPECT_LT(ease.Ease(F::BackEaseIn, 0, 10, 0.5f), 0);
    EXPECT_GT(ease.Ease(F::ElasticEaseOut, 0, 10, 0.15f), 13);
    EXPECT_FLOAT_EQ(ease.Add(1.5f, -4), -2.5f);
}

TEST(EaseGeneric, InterpolatesVectorsPerComponentAndColoursPerChannelIncludingAlpha) {
    const EaseGeneric& ease = EaseGeneric::P();
    EXPECT_EQ(ease.Ease(F::Linear, engine::Vector3(0, 2, -4), engine::Vector3(4, 2, 4), 0.25f),
              engine::Vector3(1, 2, -2));
    const engine::Color red(1, 0, 0, 0.5f);
    const engine::Color green(0, 1, 0, 1);
    // Alpha is eased like the other channels: halfway from 0.5 to 1 is 0.75.
    EXPECT_EQ(ease.Ease(F::Linear, red, green, 0.5f), engine::Color(0.5f, 0.5f, 0, 0.75f));
    // Back overshoots past the end colour: no channel is clamped to 1.
    EXPECT_GT(
        ease.Ease(F::BackEaseOut, engine::Color(0, 0, 0, 0), engine::Color(1, 1, 1, 1), 0.5f).a, 1);
    EXPECT_EQ(ease.Add(engine::Color(0.75f, 0.5f, 0, 1), engine::Color(0.5f, 0, 0, 0.5f)),
              engine::Color(1.25f, 0.5f, 0, 1.5f));
    EXPECT_EQ(ease.Add(engine::Vector3(1, 2, 0), engine::Vector3(5, 0, 0)),
              engine::Vector3(6, 2, 0));
}

TEST(EaseGeneric, EasesAlongACustomCurveIncludingItsOvershoot) {
    const EaseCurve flat({{0, 0}, {1, 1}});  // zero tangents: the smooth step 3s^2 - 2s^3
    // The keys are listed out of time order, yet time 0.5 must give the middle key's 1.5, which
    // scales to 15 between 0 and 10.
    const EaseCurve hump({{1, 1}, {0, 0, 0, 3}, {0.5f, 1.5f}});
    const EaseGeneric& ease = EaseGeneric::P();
    EXPECT_FLOAT_EQ(ease.Ease(flat, 0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(ease.Ease(hump, 0, 10, 0.5f), 15);
    EXPECT_FLOAT_EQ(ease.Ease(hump, 0, 10, 1), 10);
}

TEST(EaseCurve, HoldsItsEndValuesOutsideItsKeysAndFollowsItsTangents) {
    // Both tangents equal the slope (6 - 2) / 1 = 4, so the curve is a straight line and 0.25
    // gives 2 + 4 * 0.25 = 3.
    const EaseCurve line({{0, 2, 4, 4}, {1, 6, 4, 4}});
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 3);
    EXPECT_FLOAT_EQ(line.Evaluate(2), 6);
    // A single key holds its value at any time tried, and a curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(EaseCurve({{0.5f, 7}}).Evaluate(0.1f), 7);
    EXPECT_FLOAT_EQ(EaseCurve().Evaluate(0.5f), 0);
}

TEST(EaseGenericOf, ServesTheSupportedTypesFromTheSharedProvider) {
    EaseGeneric& shared = EaseGeneric::P();
    // Each reference converts to its interface first, because the base parts of one object can
    // have different addresses; the comparisons below then check the right part.
    vesk::IEaseGeneric<float>& floats = shared;
    vesk::IEaseGeneric<engine::Vector3>& vectors = shared;
    vesk::IEaseGeneric<engine::Color>& colours = shared;
    EXPECT_EQ(&EaseGenericOf<float>::P(), &floats);
    EXPECT_EQ(&EaseGenericOf<engine::Vector3>::P(), &vectors);
    EXPECT_EQ(&EaseGenericOf<engine::Color>::P(), &colours);
}

TEST(EaseGenericOf, RefusesAnyOtherTypeAtItsFirstEaseOrAdd) {
    // Getting the provider for an unsupported type must succeed; only the calls on it throw.
    auto& ease = EaseGenericOf<int>::P();
    const EaseCurve curve({{0, 0}, {1, 1}});
    try {
        ease.Ease(F::Linear, 0, 1, 0.5f);
        FAIL() << "easing an int did not throw";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("not supported"), std::string::npos) << e.what();
    }
    EXPECT_THROW(ease.Ease(curve, 0, 1, 0.5f), std::logic_error);
    EXPECT_THROW(ease.Add(1, 2), std::logic_error);
}

}  // namespace
