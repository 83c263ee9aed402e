/*
 * Checks the containers that save game data as ids and turn them back into assets: a set, a table
 * of rows keyed by asset, a table of counts and a single reference. The tests fill them from saved
 * JSON or from assets of the loaded registry, then compare the contents, the JSON written back and
 * the tagged log lines. Ids are resolved late: loading keeps the rows as saved, and the first use
 * drops those whose id is unknown. A walk over a set or count table fails at its next step if the
 * table has changed.
 */
#include "game/GameData/DataTable.h"

#include "GameDataTestSupport.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/JsonUtility.h"
#include "game/Characters/UnitData.h"
#include "game/GameData/DataCountTable.h"
#include "game/GameData/DataIdReference.h"
#include "game/GameData/GameResources.h"
#include "game/Player/MetaCard.h"

#include <gtest/gtest.h>

namespace data_table_test {

using engine::JsonUtility;
using game::DataIdReference;
using game::UnitData;
using Units = game::DataTable<UnitData>;
using Cards = game::DataTable<UnitData, game::MetaCard>;
using Counts = game::DataCountTable<UnitData>;

class DataTableTest : public game_testing::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // The registry has to be loaded before the lookups below, which ask it for the assets.
        Load("Registry");
        archer = Unit("UNIT.Archer");
        hero = Unit("Hero01");
        knight = Unit("UNIT.Knight");
    }
    static UnitData* Unit(const char* id) { return game::GameResources::Instance()->GetData<UnitData>(id); }
    std::size_t Notices(std::string_view tag) const { return TaggedLines(tag).size(); }
    template <class TItem>
    static std::vector<TItem> Walk(game::DataEnumerator<TItem>& enumerator) {
        // Enumerate is relied on to dispose the enumerator, as a second walk over the same table
        // would otherwise be refused.
        std::vector<TItem> items;
        game::Enumerate(enumerator, [&](TItem item) { items.push_back(item); });
        return items;
    }

    UnitData* archer = nullptr;
    UnitData* hero = nullptr;
    UnitData* knight = nullptr;
};

TEST_F(DataTableTest, AnIdThatNoLongerResolvesIsDroppedOnFirstUse) {
    Units units;
    JsonUtility::FromJsonOverwrite(R"({"_list":[{"_dataId":"UNIT.Archer"},{"_dataId":"UNIT.Gone"}]})", units);
    // List shows the rows as loaded and has to be checked first: Count already is a use and
    // removes the unknown id.
    EXPECT_EQ(units.List().size(), 2u) << "nothing resolves before the first use";
    EXPECT_EQ(units.Count(), 1);
    EXPECT_EQ(TaggedLines("DataTable"),
              std::vector<std::string>{"<color=orange>Remove row invalid data id 'UNIT.Gone'</color>"});
    EXPECT_EQ(Notices("GameResources"), 1u);
    EXPECT_EQ(JsonUtility::ToJson(units), R"({"_list":[{"_dataId":"UNIT.Archer"}]})");
}

TEST_F(DataTableTest, TheSetKeepsOrderAndRefusesRepeats) {
    Units units;
    JsonUtility::FromJsonOverwrite(R"({"_list":[{"_dataId":"UNIT.Archer"},{"_dataId":"UNIT.Archer"}]})",
                                   units);
    EXPECT_EQ(units.Count(), 2) << "a repeated id saved twice stays twice";
    EXPECT_TRUE(units.Contains(archer));
    EXPECT_FALSE(units.Add(archer));
    EXPECT_TRUE(units.Add(knight));
    // The knight is already in the set, so this changes nothing and it stays last. The hero is new
    // and goes to the front, which gives hero, archer, archer, knight.
    units.Insert(0, knight);
    units.Insert(0, hero);
    EXPECT_EQ(Walk(units.GetEnumerator()), (std::vector<UnitData*>{hero, archer, archer, knight}));
    // Takes away only the first of the two archers. RemoveAt then drops the hero, leaving archer
    // and knight.
    EXPECT_TRUE(units.Remove(archer));
    EXPECT_FALSE(units.Remove(nullptr));
    units.RemoveAt(0);
    EXPECT_EQ(Walk(units.GetEnumerator()), (std::vector<UnitData*>{archer, knight}));
    EXPECT_THROW(units.At(5), engine::ArgumentOutOfRangeException);
}

TEST_F(DataTableTest, TheTableEnumeratorRunsOneWalkAtATime) {
    // Built from a list, the set drops the repeated archer at once, unlike one loaded from JSON.
    Units units(std::vector<UnitData*>{archer, hero, archer});
    EXPECT_EQ(units.Count(), 2);
    auto& outer = units.GetEnumerator();
    ASSERT_TRUE(outer.MoveNext());
    try {
        units.GetEnumerator();
        ADD_FAILURE();
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Enumerator is already running.");
    }
    // Runs to the end without disposing, which must still leave the enumerator taken.
    while (outer.MoveNext()) {
    }
    EXPECT_THROW(units.GetEnumerator(), engine::InvalidOperationException) << "finishing is not disposing";
    outer.Dispose();
    auto& again = units.GetEnumerator();
    ASSERT_TRUE(again.MoveNext());
    units.Clear();
    try {
        again.MoveNext();
        ADD_FAILURE();
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "DataTable changed during enumeration.");
    }
}

TEST_F(DataTableTest, TheKeyedTableFindsRowsByAsset) {
    Cards cards;
    JsonUtility::FromJsonOverwrite(R"({"_rows":[{"_data":{"_dataId":"UNIT.Archer"},"_level":4},
        {"_data":{"_dataId":"UNIT.Gone"},"_level":2},{"_data":{"_dataId":"Hero01"},"_level":0}]})",
                                   cards);
    EXPECT_EQ(cards.Count(), 2);
    EXPECT_EQ(cards.Row(archer)->Level(), 4);
    // The hero was saved third; dropping the unknown row before it moves it to index 1.
    EXPECT_EQ(cards.Keys().At(1), hero);
    EXPECT_TRUE(cards.Keys().Contains(hero));
    EXPECT_THROW(cards.Row(knight), engine::KeyNotFoundException);
    // A null key is an error here, whereas the set above just answers false when asked to remove
    // null.
    EXPECT_THROW(cards.ContainsData(nullptr), engine::ArgumentNullException);
    game::MetaCard* row = nullptr;
    EXPECT_FALSE(cards.TryGetRow(knight, row));
    // Add reports a key that is already present by throwing, TryAdd by returning false. Neither
    // replaces the row: the archer is still at level 4 in the JSON below, not at a new card's
    // level 1.
    EXPECT_THROW(cards.Add(std::make_unique<game::MetaCard>(archer)), engine::ArgumentException);
    EXPECT_FALSE(cards.TryAdd(std::make_unique<game::MetaCard>(archer)));
    EXPECT_TRUE(cards.TryAdd(std::make_unique<game::MetaCard>(knight)));
    EXPECT_EQ(cards.Row(knight)->Level(), 1) << "a card made by code starts at level 1";
    EXPECT_TRUE(cards.Remove(hero));
    EXPECT_FALSE(cards.Remove(hero));
    EXPECT_EQ(
        JsonUtility::ToJson(cards),
        R"({"_rows":[{"_data":{"_dataId":"UNIT.Archer"},"_level":4},{"_data":{"_dataId":"UNIT.Knight"},"_level":1}]})");
}

TEST_F(DataTableTest, SavedRowsOfOneAssetKeepTheFirstRow) {
    Cards cards;
    JsonUtility::FromJsonOverwrite(R"({"_rows":[{"_data":{"_dataId":"UNIT.Archer"},"_level":7},
        {"_data":{"_dataId":"UNIT.Archer"},"_level":2}]})",
                                   cards);
    EXPECT_EQ(cards.Count(), 1) << "not a duplicate-key error at every start";
    EXPECT_EQ(cards.Row(archer)->Level(), 7);
    EXPECT_EQ(TaggedLines("DataTable"),
              std::vector<std::string>{"<color=orange>Remove row duplicate data id 'UNIT.Archer'</color>"});
}

TEST_F(DataTableTest, TheCountTableMergesRowsAndCountsWhatItHolds) {
    Counts counts;
    JsonUtility::FromJsonOverwrite(R"({"_slots":[{"_data":{"_dataId":"UNIT.Archer"},"_count":2},
        {"_data":{"_dataId":"UNIT.Archer"},"_count":3},{"_data":{"_dataId":"UNIT.Gone"},"_count":9}]})",
                                   counts);
    // Count is the number of rows and TotalDataCount the sum of their counts. The two archer rows
    // become one with 2 + 3 = 5, and the 9 of the unknown id are lost with its row.
    EXPECT_EQ(counts.Count(), 1);
    EXPECT_EQ(counts.TotalDataCount(), 5);
    EXPECT_EQ(counts.GetDataCount(archer), 5);
    // The unknown row is reported before the merge, although it was saved last.
    EXPECT_EQ(TaggedLines("DataCountTable"),
              (std::vector<std::string>{
                  "<color=orange>Remove row invalid data id 'UNIT.Gone' of type 'UnitData'</color>",
                  "<color=orange>Duplicate data id 'UNIT.Archer' of type 'UnitData, merging count with "
                  "existing'</color>"}));
    EXPECT_EQ(counts.Add(hero, 0), 0);
    EXPECT_EQ(counts.Add(hero, 4), 4);
    EXPECT_EQ(counts.TotalDataCount(), 9);
    // The result is the amount really taken: 4 of the 10 asked for. For the knight, which has no
    // row, it is 0.
    EXPECT_EQ(counts.Remove(hero, 10), 4);
    EXPECT_EQ(counts.Count(), 1) << "a row at 0 goes";
    EXPECT_EQ(counts.Remove(knight, 1), 0);
    EXPECT_EQ(counts.TotalDataCount(), 5);
    auto& walk = counts.GetEnumerator();
    ASSERT_TRUE(walk.MoveNext());
    // The knight has no row at this point, so this adds one during the walk.
    counts.Add(knight, 1);
    EXPECT_THROW(walk.MoveNext(), engine::InvalidOperationException) << "adding to a count table is seen";
}

TEST_F(DataTableTest, AReferenceKeepsOnlyItsIdAndResolvesItOnce) {
    DataIdReference<UnitData> empty(static_cast<UnitData*>(nullptr));
    EXPECT_EQ(empty.Id(), "");
    EXPECT_FALSE(empty.IsIdValid());
    DataIdReference<UnitData> ghost("UNIT.Ghost");
    EXPECT_FALSE(ghost.IsIdValid());
    // The failed lookup is remembered as well, so asking again adds no second notice.
    EXPECT_EQ(ghost.Data(), nullptr);
    EXPECT_EQ(ghost.Data(), nullptr);
    EXPECT_EQ(Notices("GameResources"), 1u) << "a reference resolves at most once";
    const DataIdReference<UnitData> stored("UNIT.Ghost");
    // Each conversion of the const reference looks the id up again, so two of them raise the
    // notices from 1 to 3.
    EXPECT_EQ(static_cast<UnitData*>(stored), nullptr);
    EXPECT_EQ(static_cast<UnitData*>(stored), nullptr);
    EXPECT_EQ(Notices("GameResources"), 3u) << "a copy that never resolved asks again";
    DataIdReference<UnitData> fromAsset(archer);
    EXPECT_EQ(fromAsset.Id(), "UNIT.Archer");
    // A reference made from an asset equals one made from its id alone.
    EXPECT_TRUE(fromAsset == DataIdReference<UnitData>("UNIT.Archer"));
    EXPECT_EQ(JsonUtility::ToJson(fromAsset), R"({"_dataId":"UNIT.Archer"})");
}

} // namespace data_table_test
