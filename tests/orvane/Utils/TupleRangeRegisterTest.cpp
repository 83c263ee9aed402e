/*
 * Exercises tuples, numeric ranges and an occupancy register. Tuples are compared as handles, so
 * two with equal items are still different objects. The range tests record what the engine's
 * random source is asked for, which tells a value handed back directly from one that was drawn. A
 * recording runs from StartRecording to StopRecording, and the latter returns the draws made in
 * between.
 */
#include "engine/core/Codec.h"
#include "engine/core/Random.h"
#include "orvane/Utils/MinMaxFloat.h"
#include "orvane/Utils/MinMaxInt.h"
#include "orvane/Utils/Register.h"
#include "orvane/Utils/Tuple.h"
#include "support/EngineTest.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

using orvane::MinMaxFloat;
using orvane::MinMaxInt;
using orvane::Tuple;

namespace {

TEST(TupleTest, TuplesAreSharedObjectsWithTheirOwnItems) {
    auto a = Tuple<>::Create(1, std::string("x"));
    auto b = Tuple<>::Create(1, std::string("x"));
    EXPECT_NE(a, b);
    a->SetItem1(5);
    EXPECT_EQ(a->Item1(), 5);
    EXPECT_EQ(b->Item1(), 1);
    auto five = Tuple<>::Create(1, 2.5f, 'c', std::string("d"), true);
    EXPECT_EQ(five->Item4(), "d");
    EXPECT_TRUE(five->Item5());
    // A longer tuple is one of its shorter forms.
    Tuple<int, float>& pair = *five;
    EXPECT_FLOAT_EQ(pair.Item2(), 2.5f);
}

class RangeTest : public testing_support::EngineTest {};

TEST_F(RangeTest, FloatRangesCollapseAndDrawBothEnds) {
    MinMaxFloat constant = 3.0f;
    EXPECT_EQ(constant.Min(), 3);
    EXPECT_EQ(constant.Max(), 3);
    engine::Random::StartRecording();
    EXPECT_EQ(constant.GetRandom(), 3);
    // A minimum above the maximum counts as an empty range: (2, 1) gives 2 both as its draw and as
    // its Max.
    EXPECT_EQ(MinMaxFloat(2, 1).GetRandom(), 2);
    EXPECT_EQ(MinMaxFloat(2, 1).Max(), 2);
    EXPECT_TRUE(engine::Random::StopRecording().empty()) << "no draw for an empty range";

    engine::Random::StartRecording();
    // The scripted 4.5 becomes the next draw, so the test can check the value and the bounds
    // passed on, 1 and 5.
    engine::Random::Script({4.5});
    EXPECT_EQ(MinMaxFloat(1, 5).GetRandom(), 4.5f);
    const auto draws = engine::Random::StopRecording();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].kind, engine::Random::DrawKind::FloatRange);
    EXPECT_EQ(draws[0].min, 1);
    EXPECT_EQ(draws[0].max, 5);
}

TEST_F(RangeTest, IntRangesIncludeTheirMaximum) {
    // With 300 draws from three values, missing one by chance is practically impossible.
    std::set<int> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(MinMaxInt(1, 3).GetRandom());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    engine::Random::StartRecording();
    EXPECT_EQ(MinMaxInt(5, 5).GetRandom(), 5);
    MinMaxInt single = 7;
    EXPECT_EQ(single.Max(), 7);
    EXPECT_EQ(single.GetRandom(), 7);
    EXPECT_TRUE(engine::Random::StopRecording().empty());
    // The generator is asked with an exclusive upper bound of maximum plus one, which would
    // overflow here, so INT_MAX itself is left out and one value remains.
    const int top = MinMaxInt(INT_MAX - 1, INT_MAX).GetRandom();
    EXPECT_EQ(top, INT_MAX - 1) << "one past INT_MAX cannot be asked of the generator";
}

TEST_F(RangeTest, RangesReadTheirFieldsFromContent) {
    MinMaxFloat range;
    engine::FromJson(engine::Json::parse(R"({"_min": 0.5, "_max": 2})"), range);
    EXPECT_EQ(range.Min(), 0.5f);
    EXPECT_EQ(range.Max(), 2.0f);
    EXPECT_EQ(engine::ToJson(MinMaxInt(1, 4)).dump(), R"({"_min":1,"_max":4})");
}

TEST(RegisterTest, SetReportsChangesOfOccupancy) {
    orvane::Register reg;
    EXPECT_FALSE(reg);
    EXPECT_TRUE(reg.Set(true, 7));
    EXPECT_FALSE(reg.Set(true, 8));
    // The result tells whether the register turned from empty to occupied or back, not whether the
    // id was known. Removing 7 leaves 8, so nothing changed.
    EXPECT_FALSE(reg.Set(false, 7)) << "8 still holds it";
    EXPECT_TRUE(reg);
    EXPECT_TRUE(reg.Set(false, 8));
    EXPECT_FALSE(reg.Set(false, 9));
    EXPECT_TRUE(reg.Add(1));
    EXPECT_FALSE(reg.Add(1));
    EXPECT_TRUE(reg.Remove(1));
    EXPECT_FALSE(reg.Remove(1));
    EXPECT_FALSE(reg.IsOccupied());
}

} // namespace
