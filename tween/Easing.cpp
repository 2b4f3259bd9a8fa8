// The easing equations, computed in double and returned in the single precision of the tweens.
#include "tween/Easing.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

using Equation = float (*)(float, float, float, float);

constexpr double PI = std::numbers::pi;
// Makes BackEaseIn dip about 10 percent of the change below its start, at around 0.42 of the
// duration.
constexpr double BACK_OVERSHOOT = 1.70158;
// Each half of the in-out form covers only half the change, so it needs a larger value, about
// 2.595, to keep the dip near 10 percent of the whole change.
constexpr double BACK_IN_OUT_OVERSHOOT = BACK_OVERSHOOT * 1.525;
// A fraction of the duration; ElasticWave multiplies it by d.
constexpr double ELASTIC_PERIOD = 0.3;
// Applies to an x that runs over 2 units instead of 1, so one swing takes 0.225 of the duration.
constexpr double ELASTIC_IN_OUT_PERIOD = 0.3 * 1.5;
constexpr double BOUNCE_DIVISOR = 2.75;
// The square of BOUNCE_DIVISOR: 7.5625 * (1 / 2.75)^2 = 1, so the first arc reaches the end value
// exactly where its segment stops.
constexpr double BOUNCE_FACTOR = 7.5625;

// First half: the Out equation over half the change; second half: the In one from the midpoint.
float OutIn(Equation out, Equation in, float t, float b, float c, float d) {
    // Both halves run their equation over the full d at double speed. With d = 2, t = 0.5 calls
    // out at time 1, and t = 1.5 calls in at time 1.
    if (t < d / 2) {
        return out(t * 2, b, c / 2, d);
    }
    return in(t * 2 - d, b + c / 2, c / 2, d);
}

// The damped sine of the elastic equations at normalised time x with period p (times d).
double ElasticWave(double x, double d, double p) {
    const double period = p * d;
    const double phase = period / 4;
    // d cancels out, leaving a wave that depends on x and p. At x = 0 the phase gives sin(-90
    // degrees) = -1, which the elastic equations rely on to meet b or b + c there.
    return std::sin((x * d - phase) * (2 * PI) / period);
}

}  // namespace

float Easing::Ease(Functions function, float t, float b, float c, float d) {
    // Indexed by the value of Functions, so the order must match the enum entry for entry. The
    // order within a family varies: Circ to Cubic list Out before In, Quart to Back list In before
    // Out, and Expo starts with InOut.
    static constexpr Equation EQUATIONS[] = {
        Linear,          ExpoEaseInOut,    ExpoEaseOut,      ExpoEaseIn,     ExpoEaseOutIn,
        CircEaseOut,     CircEaseIn,       CircEaseInOut,    CircEaseOutIn,  QuadEaseOut,
        QuadEaseIn,      QuadEaseInOut,    QuadEaseOutIn,    SineEaseOut,    SineEaseIn,
        SineEaseInOut,   SineEaseOutIn,    CubicEaseOut,     CubicEaseIn,    CubicEaseInOut,
        CubicEaseOutIn,  QuartEaseIn,      QuartEaseOut,     QuartEaseInOut, QuartEaseOutIn,
        QuintEaseIn,     QuintEaseOut,     QuintEaseInOut,   QuintEaseOutIn, ElasticEaseIn,
        ElasticEaseOut,  ElasticEaseInOut, ElasticEaseOutIn, BounceEaseIn,   BounceEaseOut,
        BounceEaseInOut, BounceEaseOutIn,  BackEaseIn,       BackEaseOut,    BackEaseInOut,
        BackEaseOutIn,
    };
    const int index = static_cast<int>(function);
    // Checked before the lookup, because an enum with a fixed underlying type can hold any int,
    // negative ones included.
    if (index < 0 || index >= static_cast<int>(std::size(EQUATIONS))) {
        throw std::invalid_argument("Unknown easing function " + std::to_string(index));
    }
    return EQUATIONS[index](t, b, c, d);
}

float Easing::Linear(float t, float b, float c, float d) {
    // double{c} comes first so that the product and the quotient are computed in double.
    return static_cast<float>(double{c} * t / d + b);
}

float Easing::ExpoEaseOut(float t, float b, float c, float d) {
    // At t = d the power is 1/1024, so the result stops that fraction of c short of b + c.
    return static_cast<float>(c * (-std::pow(2.0, -10.0 * t / d) + 1) + b);
}

float Easing::ExpoEaseIn(float t, float b, float c, float d) {
    // The mirror case: it starts at b + c / 1024 and reaches the full b + c at t = d.
    return static_cast<float>(c * std::pow(2.0, 10.0 * (double{t} / d - 1)) + b);
}

float Easing::ExpoEaseInOut(float t, float b, float c, float d) {
    // x runs from 0 to 2 over the duration. At x = 1 both branches give b + c / 2, so the halves
    // join.
    const double x = double{t} / (d / 2.0);
    if (x < 1) {
        return static_cast<float>(c / 2.0 * std::pow(2.0, 10 * (x - 1)) + b);
    }
    return static_cast<float>(c / 2.0 * (-std::pow(2.0, -10 * (x - 1)) + 2) + b);
}

float Easing::ExpoEaseOutIn(float t, float b, float c, float d) {
    return OutIn(ExpoEaseOut, ExpoEaseIn, t, b, c, d);
}

float Easing::CircEaseOut(float t, float b, float c, float d) {
    const double x = double{t} / d - 1;
    return static_cast<float>(c * std::sqrt(1 - x * x) + b);
}

float Easing::CircEaseIn(float t, float b, float c, float d) {
    // t must not exceed d: beyond it the value under the root is negative and the result is NaN.
    const double x = double{t} / d;
    return static_cast<float>(-c * (std::sqrt(1 - x * x) - 1) + b);
}

float Easing::CircEaseInOut(float t, float b, float c, float d) {
    double x = double{t} / (d / 2.0);
    if (x < 1) {
        return static_cast<float>(-c / 2.0 * (std::sqrt(1 - x * x) - 1) + b);
    }
    // Shifts the second half to -1 to 0, where the root climbs from 0 to 1 and the result from b +
    // c / 2 to b + c.
    x -= 2;
    return static_cast<float>(c / 2.0 * (std::sqrt(1 - x * x) + 1) + b);
}

float Easing::CircEaseOutIn(float t, float b, float c, float d) {
    return OutIn(CircEaseOut, CircEaseIn, t, b, c, d);
}

float Easing::QuadEaseOut(float t, float b, float c, float d) {
    const double x = double{t} / d;
    return static_cast<float>(-c * x * (x - 2) + b);
}

float Easing::QuadEaseIn(float t, float b, float c, float d) {
    const double x = double{t} / d;
    return static_cast<float>(c * x * x + b);
}

float Easing::QuadEaseInOut(float t, float b, float c, float d) {
    double x = double{t} / (d / 2.0);
    if (x < 1) {
        return static_cast<float>(c / 2.0 * x * x + b);
    }
    // Shifted by 1, not 2 as in the cubic form, because this parabola is written for x from 0 to
    // 1: x = 0 gives c / 2 and x = 1 gives c.
    x -= 1;
    return static_cast<float>(-c / 2.0 * (x * (x - 2) - 1) + b);
}

float Easing::QuadEaseOutIn(float t, float b, float c, float d) {
    return OutIn(QuadEaseOut, QuadEaseIn, t, b, c, d);
}

float Easing::SineEaseOut(float t, float b, float c, float d) {
    return static_cast<float>(c * std::sin(double{t} / d * (PI / 2)) + b);
}

float Easing::SineEaseIn(float t, float b, float c, float d) {
    // The cosine falls from 1 to 0, so adding c makes the curve start at b.
    return static_cast<float>(-c * std::cos(double{t} / d * (PI / 2)) + c + b);
}

float Easing::SineEaseInOut(float t, float b, float c, float d) {
    // Half a turn takes the cosine from 1 to -1, so the bracket goes from 0 to -2 and the factor
    // -c / 2 turns that into 0 to c.
    return static_cast<float>(-c / 2.0 * (std::cos(PI * t / d) - 1) + b);
}

float Easing::SineEaseOutIn(float t, float b, float c, float d) {
    return OutIn(SineEaseOut, SineEaseIn, t, b, c, d);
}

float Easing::CubicEaseOut(float t, float b, float c, float d) {
    // x runs from -1 to 0, and its cube keeps the sign, so adding 1 gives the rise from 0 to 1.
    const double x = double{t} / d - 1;
    return static_cast<float>(c * (x * x * x + 1) + b);
}

float Easing::CubicEaseIn(float t, float b, float c, float d) {
    const double x = double{t} / d;
    return static_cast<float>(c * x * x * x + b);
}

float Easing::CubicEaseInOut(float t, float b, float c, float d) {
    double x = double{t} / (d / 2.0);
    if (x < 1) {
        return static_cast<float>(c / 2.0 * x * x * x + b);
    }
    x -= 2;
    return static_cast<float>(c / 2.0 * (x * x * x + 2) + b);
}

float Easing::CubicEaseOutIn(float t, float b, float c, float d) {
    return OutIn(CubicEaseOut, CubicEaseIn, t, b, c, d);
}

float Easing::QuartEaseOut(float t, float b, float c, float d) {
    const double x = double{t} / d - 1;
    // An even power loses the sign of x, so the bracket runs from 0 to -1 and c is negated; the
    // cubic and quintic forms need no such change.
    return static_cast<float>(-c * (x * x * x * x - 1) + b);
}

float Easing::QuartEaseIn(float t, float b, float c, float d) {
    const double x = double{t} / d;
    return static_cast<float>(c * x * x * x * x + b);
}

float Easing::QuartEaseInOut(float t, float b, float c, float d) {
    double x = double{t} / (d / 2.0);
    if (x < 1) {
        return static_cast<float>(c / 2.0 * x * x * x * x + b);
    }
    // As in the cubic form, x becomes -1 to 0, with the sign turned for the even power.
    x -= 2;
    return static_cast<float>(-c / 2.0 * (x * x * x * x - 2) + b);
}

float Easing::QuartEaseOutIn(float t, float b, float c, float d) {
    return OutIn(QuartEaseOut, QuartEaseIn, t, b, c, d);
}

float Easing::QuintEaseOut(float t, float b, float c, float d) {
    const double x = double{t} / d - 1;
    return static_cast<float>(c * (x * x * x * x * x + 1) + b);
}

float Easing::QuintEaseIn(float t, float b, float c, float d) {
    const double x = double{t} / d;
    return static_cast<float>(c * x * x * x * x * x + b);
}

float Easing::QuintEaseInOut(float t, float b, float c, float d) {
    double x = double{t} / (d / 2.0);
    if (x < 1) {
        return static_cast<float>(c / 2.0 * x * x * x * x * x + b);
    }
    // The odd power keeps its sign here, so at x = -1 the bracket is 1 and the result b + c / 2,
    // where the first half ended.
    x -= 2;
    return static_cast<float>(c / 2.0 * (x * x * x * x * x + 2) + b);
}

float Easing::QuintEaseOutIn(float t, float b, float c, float d) {
    return OutIn(QuintEaseOut, QuintEaseIn, t, b, c, d);
}

// The amplitude is the change itself and the phase a quarter period, as in the original equations.
float Easing::ElasticEaseOut(float t, float b, float c, float d) {
    const double x = double{t} / d;
    // A fading wave around the end value. At t = 0 the wave is -1 at full strength and cancels c,
    // giving b; at t = d about c / 2048 of it is left.
    return static_cast<float>(c * std::pow(2.0, -10 * x) * ElasticWave(x, d, ELASTIC_PERIOD) + c +
                              b);
}

float Easing::ElasticEaseIn(float t, float b, float c, float d) {
    // x runs from -1 to 0, so the wave grows towards the end instead of fading.
    const double x = double{t} / d - 1;
    return static_cast<float>(-(c * std::pow(2.0, 10 * x) * ElasticWave(x, d, ELASTIC_PERIOD)) + b);
}

float Easing::ElasticEaseInOut(float t, float b, float c, float d) {
    // x runs from -1 to 1 and its sign picks the half. At x = 0 the wave is -1, and both branches
    // give b + c / 2.
    const double x = double{t} / (d / 2.0) - 1;
    const double wave = ElasticWave(x, d, ELASTIC_IN_OUT_PERIOD);
    if (x < 0) {
        return static_cast<float>(-0.5 * (c * std::pow(2.0, 10 * x) * wave) + b);
    }
    return static_cast<float>(c * std::pow(2.0, -10 * x) * wave * 0.5 + c + b);
}

float Easing::ElasticEaseOutIn(float t, float b, float c, float d) {
    return OutIn(ElasticEaseOut, ElasticEaseIn, t, b, c, d);
}

float Easing::BounceEaseOut(float t, float b, float c, float d) {
    double x = double{t} / d;
    // Four parabolas that meet at the end value. The later ones are centred on their segment by
    // the shift of x, and their low points of 0.75, 0.9375 and 0.984375 make each dip a quarter as
    // deep as the one before.
    if (x < 1 / BOUNCE_DIVISOR) {
        return static_cast<float>(c * (BOUNCE_FACTOR * x * x) + b);
    }
    if (x < 2 / BOUNCE_DIVISOR) {
        x -= 1.5 / BOUNCE_DIVISOR;
        return static_cast<float>(c * (BOUNCE_FACTOR * x * x + 0.75) + b);
    }
    if (x < 2.5 / BOUNCE_DIVISOR) {
        x -= 2.25 / BOUNCE_DIVISOR;
        return static_cast<float>(c * (BOUNCE_FACTOR * x * x + 0.9375) + b);
    }
    x -= 2.625 / BOUNCE_DIVISOR;
    return static_cast<float>(c * (BOUNCE_FACTOR * x * x + 0.984375) + b);
}

float Easing::BounceEaseIn(float t, float b, float c, float d) {
    // BounceEaseOut run backwards and turned upside down. It is called with begin 0 so that b is
    // added just once, at the end.
    return c - BounceEaseOut(d - t, 0, c, d) + b;
}

float Easing::BounceEaseInOut(float t, float b, float c, float d) {
    if (t < d / 2) {
        // The halves also start from 0: the result is scaled by 0.5, and a b passed in would be
        // halved with it.
        return BounceEaseIn(t * 2, 0, c, d) * 0.5f + b;
    }
    return BounceEaseOut(t * 2 - d, 0, c, d) * 0.5f + c * 0.5f + b;
}

float Easing::BounceEaseOutIn(float t, float b, float c, float d) {
    return OutIn(BounceEaseOut, BounceEaseIn, t, b, c, d);
}

float Easing::BackEaseOut(float t, float b, float c, float d) {
    const double s = BACK_OVERSHOOT;
    const double x = double{t} / d - 1;
    // Passes b + c by about 10 percent of c near 0.58 of the duration, then settles back.
    return static_cast<float>(c * (x * x * ((s + 1) * x + s) + 1) + b);
}

float Easing::BackEaseIn(float t, float b, float c, float d) {
    const double s = BACK_OVERSHOOT;
    const double x = double{t} / d;
    // For a positive c the value stays below b until about 0.63 of the duration, where (s + 1) * x
    // equals s.
    return static_cast<float>(c * x * x * ((s + 1) * x - s) + b);
}

float Easing::BackEaseInOut(float t, float b, float c, float d) {
    const double s = BACK_IN_OUT_OVERSHOOT;
    double x = double{t} / (d / 2.0);
    if (x < 1) {
        return static_cast<float>(c / 2.0 * (x * x * ((s + 1) * x - s)) + b);
    }
    // At x = -1 the bracket is 1, which matches the first half's b + c / 2.
    x -= 2;
    return static_cast<float>(c / 2.0 * (x * x * ((s + 1) * x + s) + 2) + b);
}

float Easing::BackEaseOutIn(float t, float b, float c, float d) {
    return OutIn(BackEaseOut, BackEaseIn, t, b, c, d);
}
