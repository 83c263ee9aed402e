/*
 * Checks curves and gradients by comparing evaluated values with results worked out by hand. The
 * curve tests build keys through factories, key lists, AddKey or JSON, then sample between, on and
 * beyond the keys. Keys are kept sorted by time whichever way they arrive, and the sampling relies
 * on that. The gradient test does the same for colour and alpha keys, which are interpolated
 * separately and joined in one colour.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/animation/Gradient.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace engine;

namespace {

TEST(AnimationCurveTest, LinearAndEasedSegments) {
    // The slope is 4 / 2 = 2, so time 0.5 gives 1.
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1.f);
    EXPECT_FLOAT_EQ(linear.Evaluate(2.f), 4.f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1.f), 0.f) << "clamped before the first key";
    EXPECT_FLOAT_EQ(linear.Evaluate(9.f), 4.f) << "clamped after the last key";

    AnimationCurve eased = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(eased.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(eased.Evaluate(0.25f), 0.15625f); // flat tangents: 3s^2 - 2s^3

    // An infinite out tangent turns the segment into a step: 1 holds up to the next key, and at
    // time 1 exactly the new key's 5 applies.
    AnimationCurve stepped({Keyframe(0, 1, 0, std::numeric_limits<float>::infinity()), Keyframe(1, 5)});
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 1.f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.f), 5.f);

    // A curve without keys evaluates to 0, and a single key gives its value at times before it
    // too.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3.f), 0.f);
    EXPECT_FLOAT_EQ(AnimationCurve({Keyframe(2, 7)}).Evaluate(-5.f), 7.f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 1).Evaluate(0.3f), 1.f);
}

TEST(AnimationCurveTest, WrapModesRepeatTheKeyedRange) {
    // The value is always the time minus 1, so each expected value below reveals which time inside
    // [1, 3] the wrapping chose.
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2); // keyed over [1, 3]
    curve.SetPostWrapMode(WrapMode::Loop);
    curve.SetPreWrapMode(WrapMode::PingPong);
    struct Case {
        float time, value;
    } cases[] = {
        {3.5f, 0.5f}, // loop: 3.5 -> 1.5
        {6.f, 1.f},   // loop: 6 -> 2
        {0.5f, 0.5f}, // ping-pong before the start mirrors: 0.5 -> 1.5
        {-1.5f, 1.5f} // -1.5 is 2.5 before the start: back down to 2.5
    };
    for (const auto& c : cases)
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << c.time;
    EXPECT_FLOAT_EQ(curve.LastKeyTime(), 3.f);
}

TEST(AnimationCurveTest, KeysStayInTimeOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2, 4), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 3), 1);
    EXPECT_EQ(curve.AddKey(1, 9), -1) << "one key per time";
    // The neighbours are (0, 0) and (2, 4), so the slope is 4 / 2 = 2; the key's own value, 3,
    // plays no part.
    EXPECT_FLOAT_EQ(curve[1].inTangent, 2.f) << "smooth: the slope between the neighbours";
    // Moving a key re-sorts it: times 0, 1, 2 become 1, 2, 5, and the returned index is the key's
    // new place.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(5, 1)), 2);
    EXPECT_FLOAT_EQ(curve.keys().back().time, 5.f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_THROW(curve[7], IndexOutOfRangeException);
}

TEST(AnimationCurveTest, ContentKeysMayComeInAnyOrder) {
    AnimationCurve curve;
    // A key is either an array of time, value, in tangent and out tangent, or an object with named
    // fields. Both tangents of this segment equal its slope of 10, so it is straight and gives 5
    // at 0.5.
    FromJson(
        Json::parse(R"({"keys": [[1, 10, 10, 0], {"time": 0, "value": 0, "outTangent": 10, "inTangent": 0}],
                             "postWrapMode": "Loop"})"),
        curve);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve[0].time, 0.f);
    EXPECT_EQ(curve.postWrapMode(), WrapMode::Loop);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.f);
    AnimationCurve copy;
    FromJson(ToJson(curve), copy);
    EXPECT_EQ(copy, curve);
    EXPECT_THROW(FromJson(Json::parse(R"({"keys": [[1]]})"), curve), ContentException);
}

TEST(GradientTest, ColourAndAlphaKeysEvaluateApart) {
    Gradient gradient;
    EXPECT_EQ(gradient.Evaluate(0.3f), Color::White()) << "a new gradient is opaque white";
    // At 0.75 the colour is three quarters of the way to blue, while alpha is halfway between its
    // keys at 0.5 and 1.
    gradient.SetKeys({GradientColorKey(Color::Red(), 0.f), GradientColorKey(Color::Blue(), 1.f)},
                     {GradientAlphaKey(1.f, 0.5f), GradientAlphaKey(0.f, 1.f)});
    EXPECT_EQ(gradient.Evaluate(0.5f), Color(0.5f, 0.f, 0.5f, 1.f));
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.75f, 0.f, 0.25f, 1.f)) << "alpha holds before its first key";
    EXPECT_EQ(gradient.Evaluate(0.75f), Color(0.25f, 0.f, 0.75f, 0.5f));
    EXPECT_EQ(gradient.Evaluate(-2.f), Color::Red()) << "times are clamped";

    gradient.mode = GradientMode::Fixed;
    EXPECT_EQ(gradient.Evaluate(0.5f), Color(0.f, 0.f, 1.f, 1.f)) << "the next key's colour";

    Gradient loaded;
    FromJson(Json::parse(R"({"colorKeys": [{"color": "#00FF00", "time": 1}, {"color": [1, 0, 0], "time": 0}],
                             "alphaKeys": [], "mode": "Blend"})"),
             loaded);
    EXPECT_EQ(loaded.Evaluate(0.5f), Color(0.5f, 0.5f, 0.f, 1.f)) << "unordered keys, no alpha keys: opaque";
}

} // namespace
