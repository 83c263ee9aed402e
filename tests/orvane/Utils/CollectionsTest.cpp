/*
 * Exercises a priority queue, an object pool and three wrappers that pair a value with a has-value
 * switch. Sound is queued by pointer and breaks ties by hash code, while Step is queued by value
 * and keeps the order of adding among equals. CustomCardDrawInfo gives the wrappers a type whose
 * name can become a label and whose field can be read from JSON. Only the tests that use
 * NullableTest run on the engine fixture.
 */
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "orvane/Pooling/SimplePool.h"
#include "orvane/Utils/NullableEngineObject.h"
#include "orvane/Utils/NullableObject.h"
#include "orvane/Utils/NullableValue.h"
#include "orvane/Utils/PriorityQueue.h"
#include "support/EngineTest.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace collections_test {

struct Sound : orvane::IPriorityQueueItemClass<Sound> {
    explicit Sound(int p) : priority(p) {}
    int priority;
    int Priority() const override { return priority; }
};

// Has no virtual method, so it stays an aggregate: in `Step{{}, 3, 0}` the empty braces initialise
// the base, then come priority and tag.
struct Step : orvane::IPriorityQueueItemStruct<Step> {
    int priority;
    int tag;
    int Priority() const { return priority; }
    // Compares the tag as well as the priority, so two steps can rank the same without being
    // equal.
    bool operator==(const Step&) const = default;
};

struct CustomCardDrawInfo {
    int count = 0;
    // The name given here is the key looked up in JSON, as in {"count": 7}.
    static void DeclareFields(engine::FieldSet<CustomCardDrawInfo>& f) {
        f.Add("count", &CustomCardDrawInfo::count);
    }
};

} // namespace collections_test

namespace {

using namespace collections_test;
using orvane::PriorityQueue;

TEST(PriorityQueueTest, KeepsAscendingOrderWithEqualItemsAfterEarlierOnes) {
    PriorityQueue<Step> queue;
    // Priorities 3, 1, 2, 1 carry tags 0 to 3 in the order of adding. Sorted, the two of priority
    // 1 come first with tags 1 and 3, then tag 2, then tag 0.
    for (Step s : {Step{{}, 3, 0}, Step{{}, 1, 1}, Step{{}, 2, 2}, Step{{}, 1, 3}})
        queue.Add(s);
    std::vector<int> tags;
    for (const Step& s : queue)
        tags.push_back(s.tag);
    EXPECT_EQ(tags, (std::vector<int>{1, 3, 2, 0}));
    EXPECT_EQ(queue.First().priority, 1);
    EXPECT_EQ(queue.Last().priority, 3);

    // Contains looks at the priority alone, so tag 99 is found through the stored step of priority
    // 2. Remove needs full equality and refuses the same argument.
    EXPECT_TRUE(queue.Contains(Step{{}, 2, 99})) << "found by comparison";
    EXPECT_FALSE(queue.Contains(Step{{}, 5, 0}));
    EXPECT_FALSE(queue.Remove(Step{{}, 2, 99})) << "removed only by equality";
    EXPECT_TRUE(queue.Remove(Step{{}, 2, 2}));
    EXPECT_EQ(queue.Count(), 3);
    // Tags 1, 3 and 0 are left at this point; dropping the first brings tag 3 to the front.
    queue.RemoveAt(0);
    EXPECT_EQ(queue[0].tag, 3);

    std::array<Step, 3> out{};
    // Two items are left, and from index 2 the array of three has room for just one. From index 1
    // they fit exactly.
    EXPECT_THROW(queue.CopyTo(out, 2), engine::ArgumentException);
    queue.CopyTo(out, 1);
    EXPECT_EQ(out[1].tag, 3);
    EXPECT_EQ(out[2].tag, 0);

    queue.Clear();
    // On an empty queue, reading or removing by position raises, whereas a search simply answers
    // false.
    EXPECT_THROW(queue.First(), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(queue.RemoveAt(0), engine::ArgumentOutOfRangeException);
    EXPECT_FALSE(queue.Contains(Step{{}, 1, 0}));
}

TEST(PriorityQueueTest, ClassItemsTieOnTheirHashCodes) {
    Sound late(1), early(1), high(5);
    PriorityQueue<Sound*> queue;
    queue.Add(&high);
    queue.Add(&late);
    queue.Add(&early);
    // The hash codes are not known beforehand, so the expected order is worked out from them and
    // not from the order of adding.
    const bool lateFirst = late.GetHashCode() < early.GetHashCode();
    EXPECT_EQ(queue[0], lateFirst ? &late : &early);
    EXPECT_EQ(queue[2], &high);
    EXPECT_EQ(high.CompareTo(&high), 0);
    // Any item ranks after null.
    EXPECT_EQ(high.CompareTo(nullptr), 1);
    // The twin has the same priority as `high` but is another object, and Remove goes by identity
    // for pointers.
    Sound twin(5);
    EXPECT_FALSE(queue.Remove(&twin));
    EXPECT_TRUE(queue.Remove(&high));
}

TEST(PriorityQueueTest, ChangingTheQueueDuringAWalkRaises) {
    PriorityQueue<Step> queue;
    queue.Add(Step{{}, 1, 0});
    queue.Add(Step{{}, 2, 1});
    // The whole loop is inside the check, so it passes whether the add or the next step of the
    // walk raises.
    EXPECT_THROW(
        {
            for (const Step& s : queue)
                queue.Add(s);
        },
        engine::InvalidOperationException);
}

TEST(SimplePoolTest, HandsOutTheLastReleasedFirst) {
    orvane::SimplePool<int> pool(64);
    EXPECT_EQ(pool.Count(), 64u);
    std::vector<std::unique_ptr<int>> taken;
    // One more than the pool holds: the 65th Get has to create an object, and the count stays at
    // 0.
    for (int i = 0; i < 65; ++i)
        taken.push_back(pool.Get());
    EXPECT_EQ(pool.Count(), 0u);
    // The address is taken before ownership moves back to the pool, so that it can be compared
    // with what Get returns next.
    int* last = taken.back().get();
    pool.Release(std::move(taken.back()));
    EXPECT_EQ(pool.Get().get(), last);
    orvane::SimplePool<int> empty;
    EXPECT_NE(empty.Get(), nullptr);
}

class NullableTest : public testing_support::EngineTest {};

TEST_F(NullableTest, NullableObjectKeepsItsSwitchApartFromItsValue) {
    orvane::NullableObject<engine::SceneObject*> none(nullptr);
    EXPECT_FALSE(none.HasValue());
    // The switch can be on while the value is null, so callers can't take HasValue as proof of a
    // usable pointer.
    none.SetHasValue(true);
    EXPECT_EQ(none.Value(), nullptr);
    orvane::NullableObject<CustomCardDrawInfo> info(CustomCardDrawInfo{3});
    EXPECT_TRUE(info.HasValue());
    info.SetHasValue(false);
    EXPECT_EQ(info.Value().count, 3) << "the switch off keeps the value";
    // The label is the type name split at its capitals. Pointers, shared_ptr and Ref are peeled
    // off first, and the namespace is dropped.
    EXPECT_EQ(orvane::NullableObject<CustomCardDrawInfo>::ToggleLabel(), "Custom Card Draw Info");
    EXPECT_EQ(orvane::NullableObject<CustomCardDrawInfo*>::ToggleLabel(), "Custom Card Draw Info");
    EXPECT_EQ(orvane::NullableObject<std::shared_ptr<CustomCardDrawInfo>>::ToggleLabel(),
              "Custom Card Draw Info");
    EXPECT_EQ(orvane::NullableObject<engine::Ref<engine::SceneObject>>::ToggleLabel(), "Scene Object");

    engine::FromJson(engine::Json::parse(R"({"_hasValue": true, "_value": {"count": 7}})"), info);
    EXPECT_TRUE(info.HasValue());
    EXPECT_EQ(info.Value().count, 7);
}

TEST_F(NullableTest, NullableEngineObjectCachesTheAliveTest) {
    auto* object = engine::SceneObject::Create("Target");
    orvane::NullableEngineObject<engine::SceneObject> target(object);
    EXPECT_TRUE(target.HasValue());
    engine::Object::DestroyImmediate(object);
    EXPECT_TRUE(target.HasValue()) << "cached until the value is written again";
    // Value looks at the object as it is now and gives null, while HasValue still repeats the
    // answer stored when the value was set.
    EXPECT_EQ(target.Value(), nullptr);
    target.SetValue(nullptr);
    EXPECT_FALSE(target.HasValue());

    auto* gone = engine::SceneObject::Create("Gone");
    engine::Object::DestroyImmediate(gone);
    // The alive test runs when the value is taken in, so an object destroyed beforehand counts as
    // no value from the start.
    EXPECT_FALSE(orvane::NullableEngineObject<engine::SceneObject>(gone).HasValue());

    orvane::NullableEngineObject<engine::SceneObject> loaded;
    EXPECT_FALSE(loaded.HasValue());
}

TEST(NullableValueTest, ConvertsToAndFromOptional) {
    orvane::NullableValue<int> off;
    off.Value = 5;
    // The conversion follows the switch: the stored 5 is ignored while HasValue is false.
    EXPECT_EQ(std::optional<int>(off), std::nullopt);
    orvane::NullableValue<int> back = std::optional<int>();
    EXPECT_FALSE(back.HasValue);
    // An empty optional leaves the default value behind, not an indeterminate one.
    EXPECT_EQ(back.Value, 0);
    orvane::NullableValue<int> on = std::optional<int>(4);
    EXPECT_TRUE(on.HasValue);
    EXPECT_EQ(std::optional<int>(on), 4);
    engine::FromJson(engine::Json::parse(R"({"HasValue": true, "Value": 3})"), back);
    EXPECT_EQ(std::optional<int>(back), 3);
}

} // namespace
