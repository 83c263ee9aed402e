/*
 * Checks shuffles, random picks and plain list helpers by feeding chosen values to Random and
 * reading back the draws it recorded, so the result, the number of draws and their bounds are all
 * fixed. Sequences returned by GetRandom do their work only when they are enumerated, which
 * Collect does from start to end. The weighted ones also remove items from the source list as they
 * advance. The last test applies the same scripting to the points made by RandomUtils.
 */
#include "orvane/Extenders/ListExtender.h"

#include "engine/core/Random.h"
#include "orvane/Extenders/ArrayExtender.h"
#include "orvane/Utils/RandomUtils.h"
#include "support/EngineTest.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Random;
using orvane::ListExtender;
using Draws = std::vector<Random::Draw>;

class ListExtenderTest : public testing_support::EngineTest {
protected:
    // The values are queued before recording starts, and the caller ends the recording with
    // StopRecording when it wants the draws.
    void Script(std::vector<double> values) {
        Random::Script(std::move(values));
        Random::StartRecording();
    }
    // A draw of another kind fails the running test but is still added, so the later comparison
    // shows the whole sequence.
    static std::vector<std::pair<int, int>> IntBounds(const Draws& draws) {
        std::vector<std::pair<int, int>> out;
        for (const auto& d : draws) {
            EXPECT_EQ(d.kind, Random::DrawKind::IntRange);
            out.emplace_back(int(d.min), int(d.max));
        }
        return out;
    }
    template <class Range>
    static std::vector<std::string> Collect(const Range& range) {
        // Walking the range is what triggers a lazy shuffle or weighted draw, so each call on the
        // same sequence is a new enumeration.
        std::vector<std::string> out;
        for (const auto& item : range)
            out.push_back(item);
        return out;
    }
};

TEST_F(ListExtenderTest, ShuffleMakesCountMinusOneDrawsWithFallingBounds) {
    std::vector<std::string> list{"a", "b", "c", "d"};
    Script({1, 2, 0});
    ListExtender::Shuffle(list);
    // k=4: j=1, swap 3<->1 -> a d c b; k=3: j=2, swap 2<->2; k=2: j=0, swap 1<->0 -> d a c b.
    EXPECT_EQ(list, (std::vector<std::string>{"d", "a", "c", "b"}));
    EXPECT_EQ(IntBounds(Random::StopRecording()), (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}, {0, 2}}));

    // A shuffle makes one draw fewer than there are items, and an empty list must not turn that
    // into a negative count.
    std::vector<std::string> one{"x"}, none;
    Random::StartRecording();
    ListExtender::Shuffle(one);
    ListExtender::Shuffle(none);
    EXPECT_TRUE(Random::StopRecording().empty());
}

TEST_F(ListExtenderTest, SinglePicks) {
    std::vector<std::string> list{"a", "b", "c"};
    Script({2});
    EXPECT_EQ(ListExtender::GetRandom(list), "c");
    EXPECT_EQ(IntBounds(Random::StopRecording()), (std::vector<std::pair<int, int>>{{0, 3}}));
    std::vector<std::string> empty;
    Random::StartRecording();
    EXPECT_THROW(ListExtender::GetRandom(empty), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(Random::StopRecording().size(), 1u) << "the draw is still made";

    std::array<int, 3> sprites{7, 8, 9};
    Random::Script({1});
    EXPECT_EQ(orvane::ArrayExtender::GetRandom(sprites), 8);
}

TEST_F(ListExtenderTest, LazyDistinctItemsShuffleAtTheFirstRequestOfEachEnumeration) {
    std::vector<std::string> list{"a", "b", "c"};
    Random::StartRecording();
    auto picks = ListExtender::GetRandom(list, 5);
    EXPECT_TRUE(Random::Recorded().empty()) << "creating the sequence draws nothing";
    // With three items the draws 0, 0 swap 2<->0 to give c b a, then 1<->0 to give b c a.
    Random::Script({0, 0});
    EXPECT_EQ(Collect(picks), (std::vector<std::string>{"b", "c", "a"}))
        << "n above the count yields them all";
    EXPECT_EQ(Random::Recorded().size(), 2u);
    Random::Script({0, 0});
    Collect(picks);
    EXPECT_EQ(Random::Recorded().size(), 4u) << "a new enumeration shuffles again";

    // Asking for no items still shuffles the three elements, hence two draws. Their values don't
    // matter here because only the count is checked.
    auto none = ListExtender::GetRandom(list, 0);
    Random::StartRecording();
    EXPECT_TRUE(Collect(none).empty());
    EXPECT_EQ(Random::StopRecording().size(), 2u) << "shuffled once an item was asked for";

    // The buffer overload appends: the element already there keeps index 0 and the two picks
    // follow it.
    std::vector<std::string> buffer{"kept"};
    Random::Script({0, 0});
    ListExtender::GetRandom(list, buffer, 2);
    EXPECT_EQ(buffer.size(), 3u);
    EXPECT_EQ(buffer[0], "kept");
}

TEST_F(ListExtenderTest, PredicatePicksSkipWhatFails) {
    std::vector<std::string> list{"a1", "b", "c2", "d", "e"};
    // For five items the swap positions are 4, 3, 2 and 1, and each draw names that same position,
    // so every swap is of an item with itself and the picks come in list order.
    Random::Script({4, 3, 2, 1}); // leaves the list in place
    int calls = 0;
    auto digits = ListExtender::GetRandom(list, 3, [&](const std::string& s) {
        ++calls;
        return s.size() == 2;
    });
    // Three items are asked for but two match, so the sequence runs through the whole list and
    // ends short.
    EXPECT_EQ(Collect(digits), (std::vector<std::string>{"a1", "c2"}));
    EXPECT_EQ(calls, 5) << "each element examined once";

    std::string found;
    Random::Script({4, 3, 2, 1});
    EXPECT_TRUE(ListExtender::TryGetRandom(
        list, [](const std::string& s) { return s == "d"; }, found));
    EXPECT_EQ(found, "d");
    // No item matches, so the order after the shuffle is irrelevant. The earlier "d" must not
    // survive in the output: a failed pick resets it to the default value.
    EXPECT_FALSE(ListExtender::TryGetRandom(
        list, [](const std::string& s) { return s == "z"; }, found));
    EXPECT_EQ(found, "");
}

TEST_F(ListExtenderTest, WeightedDrawsRemoveWhatTheyYieldAndNeverTakeAZeroWeight) {
    const std::unordered_map<std::string, float> weight{{"zero", 0}, {"three", 3}, {"one", 1}, {"nil", 0}};
    auto getWeight = [&](const std::string& s) { return weight.at(s); };

    struct Case {
        std::vector<std::string> list;
        std::vector<double> draws;
        std::vector<std::string> yielded;
        std::vector<std::string> left;
    };
    // An item is chosen by comparing the draw with the running sum of the weights. In the second
    // case the sums are 3, 4, 4: a draw of 4 reaches "one", then the total falls to 3 and a draw
    // of 3 reaches "three".
    for (const Case& c : {
             // A draw of 0 skips the leading zero weight; then the total selects the last positive.
             Case{{"zero", "three", "one"}, {0.0, 1.0}, {"three", "one"}, {"zero"}},
             // A draw equal to the total lands on the last item with weight, not on a trailing zero.
             Case{{"three", "one", "nil"}, {4.0, 3.0}, {"one", "three"}, {"nil"}},
             // A boundary draw selects the earlier item.
             Case{{"three", "one"}, {3.0, 1.0}, {"three", "one"}, {}},
         }) {
        // The draws erase items from the list they are given, so each case works on its own copy
        // and the expected remainder is compared with that copy.
        std::vector<std::string> list = c.list;
        Script(c.draws);
        // Three items are requested although two have a positive weight, so the sequence has to
        // stop by itself once no weight is left.
        EXPECT_EQ(Collect(ListExtender::GetRandom(list, 3, getWeight)), c.yielded);
        EXPECT_EQ(list, c.left);
        EXPECT_EQ(Random::StopRecording().size(), c.draws.size()) << "one draw per yielded item";
    }

    std::vector<std::string> zeros{"zero", "nil"};
    int calls = 0;
    Random::StartRecording();
    auto sequence =
        ListExtender::GetRandom(zeros, 3, [&](const std::string& s) { return ++calls, weight.at(s); });
    // Each weight is read once, the total comes to 0, and the sequence ends before it draws
    // anything.
    EXPECT_TRUE(Collect(sequence).empty());
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Random::StopRecording().empty());

    std::vector<std::string> twice{"one", "one"};
    // Creating the sequence must not throw: equal items are rejected only when the enumeration
    // begins, so the check wraps begin alone.
    auto duplicate = ListExtender::GetRandom(twice, 1, getWeight);
    EXPECT_THROW(duplicate.begin(), engine::ArgumentException);
}

TEST_F(ListExtenderTest, StoppingEarlyLeavesTheLastYieldedItem) {
    std::vector<std::string> list{"three", "one"};
    auto getWeight = [](const std::string& s) { return s == "three" ? 3.f : 1.f; };
    Random::Script({0.5});
    auto sequence = ListExtender::GetRandom(list, 2, getWeight);
    // Only the first item is requested. A caller who stops here keeps "three" in the list, because
    // its removal belongs to the step that would fetch the second item.
    auto it = sequence.begin();
    EXPECT_EQ(*it, "three");
    EXPECT_EQ(list.size(), 2u) << "removed only at the next request";
}

TEST_F(ListExtenderTest, TryGetRandomByWeight) {
    std::vector<std::string> list{"zero", "three", "one", "nil"};
    const std::unordered_map<std::string, float> weight{{"zero", 0}, {"three", 3}, {"one", 1}, {"nil", 0}};
    auto getWeight = [&](const std::string& s) { return weight.at(s); };
    std::string result;
    // The running sums are 0, 3, 4, 4. A draw of 2.99 is still inside "three", while 3.0 already
    // belongs to "one", unlike in the lazy sequence, where a boundary draw takes the earlier item.
    // A draw equal to the total stays on "one" and doesn't reach the weightless "nil".
    for (auto [draw, expected] : {std::pair{0.0, "three"}, {2.99, "three"}, {3.0, "one"}, {4.0, "one"}}) {
        Random::Script({draw});
        EXPECT_TRUE(ListExtender::TryGetRandom(list, getWeight, result)) << draw;
        EXPECT_EQ(result, expected) << draw;
    }
    std::vector<std::string> zeros{"zero", "nil"};
    Random::StartRecording();
    // Without any positive weight there is nothing to draw for: the call reports failure and
    // clears result, which still held "one".
    EXPECT_FALSE(ListExtender::TryGetRandom(zeros, getWeight, result));
    EXPECT_EQ(result, "");
    EXPECT_TRUE(Random::StopRecording().empty());
    // Unlike the weighted sequence, a single weighted pick leaves its item in the list.
    EXPECT_EQ(list.size(), 4u);
}

TEST_F(ListExtenderTest, PlainHelpers) {
    std::vector<int> list{1, 2};
    ListExtender::Resize(list, 5, 9);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 9, 9, 9}));
    // When the list shrinks the tail is cut off and the fill value goes unused.
    ListExtender::Resize(list, 2, 0);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    ListExtender::ResizeWithDefault(list, 3);
    EXPECT_EQ(list.back(), 0);
    // An index below zero or equal to the size gives the default value instead of an error.
    EXPECT_EQ(ListExtender::ElementAtOrDefault(list, -1), 0);
    EXPECT_EQ(ListExtender::ElementAtOrDefault(list, 3), 0);
    EXPECT_EQ(ListExtender::ElementAtOrDefault(list, 1), 2);
    EXPECT_EQ(ListExtender::IndexOf(list, 2), 1);
    EXPECT_EQ(ListExtender::IndexOf(list, 7), -1);
    // The value comes before the count: 4 is added twice, and a count of -1 adds nothing, so 5
    // never appears.
    ListExtender::AddRange(list, 4, 2);
    ListExtender::AddRange(list, 5, -1);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 0, 4, 4}));
    // Passing the list as its own source leaves it empty, so a caller must not expect the content
    // to survive that.
    ListExtender::ReplaceContentWith(list, list);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(ListExtender::IsNullOrEmpty(&list));
    EXPECT_TRUE(ListExtender::IsNullOrEmpty<int>(nullptr));

    // After the first visit three items are left and index 1 is still valid; after the second two
    // are left and index 2 ends the loop.
    std::vector<int> shrinking{1, 2, 3, 4};
    int visits = 0;
    ListExtender::ForEach(shrinking, [&](int) {
        ++visits;
        shrinking.pop_back();
    });
    EXPECT_EQ(visits, 2) << "the count is read at every step";
}

// The virtual destructor makes Base polymorphic, which a run-time cast from Base* to Derived*
// requires.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};
struct Other : Base {};

TEST_F(ListExtenderTest, TryAddAndIdentity) {
    Derived d;
    Other o;
    std::vector<Derived*> list;
    // The arguments are typed as Base*, so acceptance depends on the object's run-time type.
    // Another subclass and a null pointer are both refused without changing the list.
    EXPECT_TRUE(ListExtender::TryAdd(list, static_cast<Base*>(&d)));
    EXPECT_FALSE(ListExtender::TryAdd(list, static_cast<Base*>(&o)));
    EXPECT_FALSE(ListExtender::TryAdd(list, static_cast<Base*>(nullptr)));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(ListExtender::ContainsRef(list, &d));
    // twin has the same content as d but another address, and only the address counts.
    Derived twin;
    EXPECT_FALSE(ListExtender::ContainsRef(list, &twin));
}

TEST_F(ListExtenderTest, RandomPoints) {
    using engine::Vector2;
    using engine::Vector3;
    Random::StartRecording();
    // With both radii at zero the only possible point is the origin, and it is returned without a
    // draw.
    EXPECT_EQ(orvane::RandomUtils::InsideRingXZ(Vector2(0, 0)), Vector3::Zero());
    EXPECT_TRUE(Random::Recorded().empty());

    // The first value is the squared share of the outer radius, drawn from (1/2)^2 = 0.25 up to 1,
    // which spreads the points evenly over the area. The root of 1.0 times 2 gives radius 2, and
    // 0.25 is a quarter of a full turn.
    Random::Script({1.0, 0.25});
    Vector3 p = orvane::RandomUtils::InsideRingXZ(Vector2(1, 2));
    EXPECT_EQ(p, Vector3(2, 0, 0)) << "a quarter turn from forward, on the outer circle";
    const auto& draws = Random::Recorded();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_FLOAT_EQ(float(draws[0].min), 0.25f) << "u from (inner/outer) squared";
    EXPECT_EQ(draws[1].kind, Random::DrawKind::Value);
    for (int i = 0; i < 50; ++i) {
        float r = orvane::RandomUtils::InsideRingXZ(Vector2(3, 3)).Magnitude();
        EXPECT_NEAR(r, 3.f, 1e-4f) << "equal radii give the circle";
    }

    // The second vector is the full size, so the box spans x -1 to 1, y 8 to 12 and z -3 to 3. The
    // first three scripted values form a corner; the flat variant draws only x and z and takes y
    // from the centre, 10.
    engine::Bounds box(Vector3(0, 10, 0), Vector3(2, 4, 6));
    Random::Script({-1, 8, 3, 0.5, -2});
    EXPECT_EQ(orvane::RandomUtils::InsideBounds(box), Vector3(-1, 8, 3));
    EXPECT_EQ(orvane::RandomUtils::InsideBoundsXZ(box), Vector3(0.5f, 10, -2));
}

} // namespace
