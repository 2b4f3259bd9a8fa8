// Checks every easing equation against values worked out from the published closed forms.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tween/Easing.h"

namespace {

using F = Easing::Functions;

// Compares the easing equations with a table of precomputed values, one row per function, and then
// pins properties the table shows less plainly: inexact Expo ends, overshoot, agreement between
// dispatch and named equations, and refusal of unknown numbers. Ease takes time, start value,
// change and duration, so its result is start + change * f(time / duration). Row names also become
// test names, which ties the table to the registration at the end.
struct EaseCase {
    F function;
    const char* name;
    // The order must match the times array in the test, since values are paired by index. A row
    // with fewer than six numbers would still compile, with zeros filling the rest.
    float unit[6];    // f at t = 0, 0.15, 0.4, 0.5, 0.75, 1 with b = 0, c = 1, d = 1
    // These catch mistakes that start 0, change 1 and duration 1 hide. The times normalise to 0.3
    // and 0.8, so Linear gives 2 - 4 * 0.3 = 0.8 and 2 - 4 * 0.8 = -1.2.
    float scaled[2];  // b = 2, c = -4, d = 3 at t = 0.9 and t = 2.4
};

// Computed separately from the normalised closed forms (for example Back In: 2.70158 x^3 -
// 1.70158 x^2; Elastic Out: 2^(-10x) sin((10x - 0.75) 2pi/3) + 1; Out-In: half the Out curve
// then half the In curve), not from the four-parameter code under test.
const EaseCase CASES[] = {
    {F::Linear, "Linear", {0, 0.15, 0.4, 0.5, 0.75, 1}, {0.8, -1.2}},
    {F::ExpoEaseIn,
     "ExpoEaseIn",
     {0.0009765625, 0.00276213586, 0.015625, 0.03125, 0.176776695, 1},
     {1.96875, 1}},
    {F::ExpoEaseOut,
     "ExpoEaseOut",
     {0, 0.646446609, 0.9375, 0.96875, 0.994475728, 0.999023438},
     {-1.5, -1.984375}},
    {F::ExpoEaseInOut,
     "ExpoEaseInOut",
     {0.00048828125, 0.00390625, 0.125, 0.5, 0.984375, 0.999511719},
     {1.875, -1.96875}},
    {F::ExpoEaseOutIn,
     "ExpoEaseOutIn",
     {0, 0.4375, 0.498046875, 0.500488281, 0.515625, 1},
     {0.03125, -0.125}},
    {F::CircEaseIn,
     "CircEaseIn",
     {0, 0.0113140033, 0.083484861, 0.133974596, 0.338562172, 1},
     {1.81575681, 0.4}},
    {F::CircEaseOut,
     "CircEaseOut",
     {0, 0.526782688, 0.8, 0.866025404, 0.968245837, 1},
     {-0.856571371, -1.91918359}},
    {F::CircEaseInOut,
     "CircEaseInOut",
     {0, 0.0230303993, 0.2, 0.5, 0.933012702, 1},
     {1.6, -1.83303028}},
    {F::CircEaseOutIn,
     "CircEaseOutIn",
     {0, 0.357071421, 0.489897949, 0.5, 0.566987298, 1},
     {0.166969722, -0.4}},
    {F::QuadEaseIn, "QuadEaseIn", {0, 0.0225, 0.16, 0.25, 0.5625, 1}, {1.64, -0.56}},
    {F::QuadEaseOut, "QuadEaseOut", {0, 0.2775, 0.64, 0.75, 0.9375, 1}, {-0.04, -1.84}},
    {F::QuadEaseInOut, "QuadEaseInOut", {0, 0.045, 0.32, 0.5, 0.875, 1}, {1.28, -1.68}},
    {F::QuadEaseOutIn, "QuadEaseOutIn", {0, 0.255, 0.48, 0.5, 0.625, 1}, {0.32, -0.72}},
    {F::CubicEaseIn, "CubicEaseIn", {0, 0.003375, 0.064, 0.125, 0.421875, 1}, {1.892, -0.048}},
    {F::CubicEaseOut, "CubicEaseOut", {0, 0.385875, 0.784, 0.875, 0.984375, 1}, {-0.628, -1.968}},
    {F::CubicEaseInOut, "CubicEaseInOut", {0, 0.0135, 0.256, 0.5, 0.9375, 1}, {1.568, -1.872}},
    {F::CubicEaseOutIn, "CubicEaseOutIn", {0, 0.3285, 0.496, 0.5, 0.5625, 1}, {0.128, -0.432}},
    {F::QuartEaseIn,
     "QuartEaseIn",
     {0, 0.00050625, 0.0256, 0.0625, 0.31640625, 1},
     {1.9676, 0.3616}},
    {F::QuartEaseOut,
     "QuartEaseOut",
     {0, 0.47799375, 0.8704, 0.9375, 0.99609375, 1},
     {-1.0396, -1.9936}},
    {F::QuartEaseInOut, "QuartEaseInOut", {0, 0.00405, 0.2048, 0.5, 0.96875, 1}, {1.7408, -1.9488}},
    {F::QuartEaseOutIn, "QuartEaseOutIn", {0, 0.37995, 0.4992, 0.5, 0.53125, 1}, {0.0512, -0.2592}},
    {F::QuintEaseIn,
     "QuintEaseIn",
     {0, 7.59375e-05, 0.01024, 0.03125, 0.237304688, 1},
     {1.99028, 0.68928}},
    {F::QuintEaseOut,
     "QuintEaseOut",
     {0, 0.556294688, 0.92224, 0.96875, 0.999023438, 1},
     {-1.32772, -1.99872}},
    {F::QuintEaseInOut,
     "QuintEaseInOut",
     {0, 0.001215, 0.16384, 0.5, 0.984375, 1},
     {1.84448, -1.97952}},
    {F::QuintEaseOutIn,
     "QuintEaseOutIn",
     {0, 0.415965, 0.49984, 0.5, 0.515625, 1},
     {0.02048, -0.15552}},
    {F::SineEaseIn,
     "SineEaseIn",
     {0, 0.0276300796, 0.190983006, 0.292893219, 0.617316568, 1},
     {1.5640261, -0.763932023}},
    {F::SineEaseOut,
     "SineEaseOut",
     {0, 0.233445364, 0.587785252, 0.707106781, 0.923879533, 1},
     {0.184038001, -1.80422607}},
    {F::SineEaseInOut,
     "SineEaseInOut",
     {0, 0.0544967379, 0.345491503, 0.5, 0.853553391, 1},
     {1.1755705, -1.61803399}},
    {F::SineEaseOutIn,
     "SineEaseOutIn",
     {0, 0.22699525, 0.475528258, 0.5, 0.646446609, 1},
     {0.381966011, -0.824429495}},
    {F::ElasticEaseIn,
     "ElasticEaseIn",
     {-0.00048828125, 0.00138106793, 0.015625, -0.015625, 0.0883883476, 1},
     {2.015625, 2.5}},
    {F::ElasticEaseOut,
     "ElasticEaseOut",
     {0, 1.35355339, 1.03125, 1.015625, 1.00552427, 1.00048828},
     {-1.5, -2.0078125}},
    {F::ElasticEaseInOut,
     "ElasticEaseInOut",
     {8.47891493e-05, -0.0036706743, -0.117461578, 0.5, 0.988030556, 0.999915211},
     {1.90424444, -2.015625}},
    {F::ElasticEaseOutIn,
     "ElasticEaseOutIn",
     {0, 0.4375, 0.500976562, 0.499755859, 0.4921875, 1},
     {0.03125, 0.0625}},
    {F::BounceEaseIn,
     "BounceEaseIn",
     {0, 0.05484375, 0.2275, 0.234375, 0.52734375, 1},
     {1.7225, -0.79}},
    {F::BounceEaseOut,
     "BounceEaseOut",
     {0, 0.17015625, 0.91, 0.765625, 0.97265625, 1},
     {-0.7225, -1.76}},
    {F::BounceEaseInOut,
     "BounceEaseInOut",
     {0, 0.0346875, 0.34875, 0.5, 0.8828125, 1},
     {1.82, -1.545}},
    {F::BounceEaseOutIn,
     "BounceEaseOutIn",
     {0, 0.3403125, 0.47, 0.5, 0.6171875, 1},
     {0.455, -0.18}},
    {F::BackEaseIn,
     "BackEaseIn",
     {0, -0.0291677175, -0.09935168, -0.0876975, 0.182590312, 1},
     {2.32079816, 0.82320896}},
    {F::BackEaseOut,
     "BackEaseOut",
     {0, 0.570283733, 1.02902752, 1.0876975, 1.06413656, 1},
     {-1.62852904, -2.18580224}},
    {F::BackEaseInOut,
     "BackEaseInOut",
     {0, -0.0682396492, 0.089925792, 0.5, 1.09968184, 1},
     {2.31533394, -2.37022262}},
    {F::BackEaseOutIn,
     "BackEaseOutIn",
     {0, 0.45356613, 0.52322528, 0.5, 0.45615125, 1},
     {-0.19870336, 0.05805504}},
};

class EasingEquation : public testing::TestWithParam<EaseCase> {};

TEST_P(EasingEquation, MatchesTheIndependentlyComputedValues) {
    const EaseCase& c = GetParam();
    const float times[] = {0, 0.15f, 0.4f, 0.5f, 0.75f, 1};
    // The bound of 6 is the length of both times and unit; a new sample time needs all three
    // changed together, along with the rows.
    for (int i = 0; i < 6; ++i) {
        // The tolerance is absolute, leaving room for float rounding. QuadEaseInOut at 0.15, for
        // example, should be near 2 * 0.15 * 0.15 = 0.045.
        EXPECT_NEAR(Easing::Ease(c.function, times[i], 0, 1, 1), c.unit[i], 1e-5)
            << "at t = " << times[i];
    }
    // A falling value over three seconds checks that time is divided by the duration and the
    // change keeps its sign. QuadEaseOut at 0.9 has f(0.3) = 1 - 0.7 * 0.7 = 0.51, hence 2 - 4 *
    // 0.51 = -0.04.
    EXPECT_NEAR(Easing::Ease(c.function, 0.9f, 2, -4, 3), c.scaled[0], 1e-5) << "at t = 0.9 of 3";
    EXPECT_NEAR(Easing::Ease(c.function, 2.4f, 2, -4, 3), c.scaled[1], 1e-5) << "at t = 2.4 of 3";
}

INSTANTIATE_TEST_SUITE_P(AllFunctions, EasingEquation, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<EaseCase>& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits or underscores, so a row's name must stay in that form.
                             return std::string(info.param.name);
                         });

// The exponential term is 2^-10 = 1/1024 at its small end and does not reach zero. Code that needs
// the exact end value cannot rely on ExpoEaseOut at full time, nor on ExpoEaseIn for the exact
// start.
TEST(Easing, ExpoStopsAHairShortOfItsEnds) {
    EXPECT_FLOAT_EQ(Easing::ExpoEaseOut(1, 0, 1, 1), 1 - 1.0f / 1024);
    EXPECT_FLOAT_EQ(Easing::ExpoEaseIn(0, 0, 1, 1), 1.0f / 1024);
    // The gap scales with the change, not the start value: 20/1024 is added to 10.
    EXPECT_FLOAT_EQ(Easing::ExpoEaseIn(0, 10, 20, 2), 10 + 20.0f / 1024);
}

// Callers must accept results outside the start and end values. With a change of 10, BackEaseIn at
// 0.5 is about -0.88 and BackEaseOut about 10.88.
TEST(Easing, BackAndElasticOvershootBothEnds) {
    EXPECT_LT(Easing::BackEaseIn(0.5f, 0, 10, 1), 0);
    EXPECT_GT(Easing::BackEaseOut(0.5f, 0, 10, 1), 10);
    EXPECT_LT(Easing::BackEaseInOut(0.15f, 0, 10, 1), 0);
    EXPECT_GT(Easing::BackEaseInOut(0.85f, 0, 10, 1), 10);
    EXPECT_GT(Easing::ElasticEaseOut(0.15f, 0, 1, 1), 1.3f);
    // Elastic In mirrors Elastic Out: 1 - 1.354 at time 0.15 gives about -0.354 at 0.85, below the
    // bound.
    EXPECT_LT(Easing::ElasticEaseIn(0.85f, 0, 1, 1), -0.3f);
}

// Equality is exact because both routes should do the same arithmetic. In the first line the four
// arguments differ from one another, so swapping two of them in the dispatch would tend to show.
TEST(Easing, NamedEquationsAgreeWithTheDispatch) {
    EXPECT_EQ(Easing::QuadEaseInOut(0.3f, 1, 2, 3), Easing::Ease(F::QuadEaseInOut, 0.3f, 1, 2, 3));
    EXPECT_EQ(Easing::BounceEaseOut(0.7f, 0, 1, 1), Easing::Ease(F::BounceEaseOut, 0.7f, 0, 1, 1));
    EXPECT_EQ(Easing::BackEaseOutIn(0.2f, 0, 1, 1), Easing::Ease(F::BackEaseOutIn, 0.2f, 0, 1, 1));
}

TEST(Easing, AValueOutsideTheNumberingIsRefused) {
    // The table holds 41 functions, so in a numbering from 0 the value 41 is the first one past
    // the end, and -1 is the last one before the start.
    EXPECT_THROW(Easing::Ease(static_cast<F>(41), 0.5f, 0, 1, 1), std::invalid_argument);
    EXPECT_THROW(Easing::Ease(static_cast<F>(-1), 0.5f, 0, 1, 1), std::invalid_argument);
}

}  // namespace
