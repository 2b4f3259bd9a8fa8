// The easing equations in their four-parameter form (time, begin, change, duration).
#pragma once

// Maps a time to a value through one of 41 equations, called directly or chosen by number through
// Ease. The parameters mean the same throughout: b is the value at the start, c the change and not
// the end value, and t runs from 0 to d. The functions are static and keep no state, so calls may
// come in any order. d must not be zero, since the equations divide by it.
class Easing final {
public:
    // Scenes store these as integers, so the numbers never change.
    enum class Functions : int {
        // Each number is also an index into the table in Easing::Ease, so a new function goes at
        // the end of both lists.
        Linear = 0,
        ExpoEaseInOut = 1,
        ExpoEaseOut = 2,
        ExpoEaseIn = 3,
        ExpoEaseOutIn = 4,
        CircEaseOut = 5,
        CircEaseIn = 6,
        CircEaseInOut = 7,
        CircEaseOutIn = 8,
        QuadEaseOut = 9,
        QuadEaseIn = 10,
        QuadEaseInOut = 11,
        QuadEaseOutIn = 12,
        SineEaseOut = 13,
        SineEaseIn = 14,
        SineEaseInOut = 15,
        SineEaseOutIn = 16,
        CubicEaseOut = 17,
        CubicEaseIn = 18,
        CubicEaseInOut = 19,
        CubicEaseOutIn = 20,
        // From here on In comes before Out, the reverse of Circ to Cubic above.
        QuartEaseIn = 21,
        QuartEaseOut = 22,
        QuartEaseInOut = 23,
        QuartEaseOutIn = 24,
        QuintEaseIn = 25,
        QuintEaseOut = 26,
        QuintEaseInOut = 27,
        QuintEaseOutIn = 28,
        ElasticEaseIn = 29,
        ElasticEaseOut = 30,
        ElasticEaseInOut = 31,
        ElasticEaseOutIn = 32,
        BounceEaseIn = 33,
        BounceEaseOut = 34,
        BounceEaseInOut = 35,
        BounceEaseOutIn = 36,
        BackEaseIn = 37,
        BackEaseOut = 38,
        BackEaseInOut = 39,
        BackEaseOutIn = 40,
    };

    // Only static members are offered, so no object can be made.
    Easing() = delete;

    // The equation named by function at time t for begin b, change c and duration d.
    // Throws std::invalid_argument for a value outside 0 to 40 (a corrupt scene value).
    static float Ease(Functions function, float t, float b, float c, float d);

    // To go from 10 to 30, pass b = 10 and c = 20; at half the duration the result is 20.
    static float Linear(float t, float b, float c, float d);

    // Expo and Elastic keep their tiny residue at both ends (no snapping to b or b + c).
    static float ExpoEaseOut(float t, float b, float c, float d);
    static float ExpoEaseIn(float t, float b, float c, float d);
    static float ExpoEaseInOut(float t, float b, float c, float d);
    static float ExpoEaseOutIn(float t, float b, float c, float d);

    // The Circ equations take a square root that is real only while t stays within the duration.
    static float CircEaseOut(float t, float b, float c, float d);
    static float CircEaseIn(float t, float b, float c, float d);
    static float CircEaseInOut(float t, float b, float c, float d);
    static float CircEaseOutIn(float t, float b, float c, float d);

    // The power families differ in how sharply they bend. With b = 0 and c = 1, QuadEaseOut has
    // reached 0.75 at half time.
    static float QuadEaseOut(float t, float b, float c, float d);
    static float QuadEaseIn(float t, float b, float c, float d);
    static float QuadEaseInOut(float t, float b, float c, float d);
    static float QuadEaseOutIn(float t, float b, float c, float d);

    // The gentlest of the curved families: SineEaseOut is at about 0.71 at half time.
    static float SineEaseOut(float t, float b, float c, float d);
    static float SineEaseIn(float t, float b, float c, float d);
    static float SineEaseInOut(float t, float b, float c, float d);
    static float SineEaseOutIn(float t, float b, float c, float d);

    // CubicEaseOut is at 0.875 at half time, and CubicEaseIn at 0.125.
    static float CubicEaseOut(float t, float b, float c, float d);
    static float CubicEaseIn(float t, float b, float c, float d);
    static float CubicEaseInOut(float t, float b, float c, float d);
    static float CubicEaseOutIn(float t, float b, float c, float d);

    // QuartEaseOut is at 0.9375 at half time.
    static float QuartEaseOut(float t, float b, float c, float d);
    static float QuartEaseIn(float t, float b, float c, float d);
    static float QuartEaseInOut(float t, float b, float c, float d);
    static float QuartEaseOutIn(float t, float b, float c, float d);

    // QuintEaseOut is at about 0.97 at half time, the sharpest of the power families.
    static float QuintEaseOut(float t, float b, float c, float d);
    static float QuintEaseIn(float t, float b, float c, float d);
    static float QuintEaseInOut(float t, float b, float c, float d);
    static float QuintEaseOutIn(float t, float b, float c, float d);

    // Swings beyond the range from b to b + c on the way, so the value's user must accept that.
    static float ElasticEaseOut(float t, float b, float c, float d);
    static float ElasticEaseIn(float t, float b, float c, float d);
    static float ElasticEaseInOut(float t, float b, float c, float d);
    static float ElasticEaseOutIn(float t, float b, float c, float d);

    // Stays between b and b + c, touching the end value between bounces.
    static float BounceEaseOut(float t, float b, float c, float d);
    static float BounceEaseIn(float t, float b, float c, float d);
    static float BounceEaseInOut(float t, float b, float c, float d);
    static float BounceEaseOutIn(float t, float b, float c, float d);

    // Leaves the range once at each eased end: In dips before b, Out passes b + c.
    static float BackEaseOut(float t, float b, float c, float d);
    static float BackEaseIn(float t, float b, float c, float d);
    static float BackEaseInOut(float t, float b, float c, float d);
    static float BackEaseOutIn(float t, float b, float c, float d);
};
